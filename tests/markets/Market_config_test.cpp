/*
 * Checks the market part of the shipped configuration, both as it is and after deliberate damage.
 * The first test loads the file and compares its figures with the limits the market needs. The
 * second applies one edit at a time to a parsed copy, passes the resulting text to the reader and
 * looks for the expected words in the error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <pugixml.hpp>
#include <sstream>

#include "core/Game_config.h"
#include "support/Config_edit.h"

namespace {
// What reading the shipped configuration with one change reports.
std::string Error_of(const std::function<void(pugi::xml_node)>& change) {
    // The shipped text is parsed anew on each call, so one case's damage never reaches the next.
    pugi::xml_document doc;
    // This is an EXPECT because the fatal ASSERT macros only work in functions that return void.
    EXPECT_TRUE(doc.load_string(Shipped_config().c_str()));
    change(doc.document_element());
    std::ostringstream text;
    doc.save(text);
    return Config_error_of(text.str());
}
}  // namespace

TEST(Market_config, ShippedMarketIsConsistent) {
    Game_config cfg(Game_config::Default_path());
    EXPECT_FLOAT_EQ(cfg.dividend_taxes[0], 0.2f);
    EXPECT_FLOAT_EQ(cfg.dividend_taxes[1], 0.25f);
    EXPECT_FLOAT_EQ(cfg.dividend_taxes[2], 0.4f);
    // Trading is open from the first week: offers inside the weekly ranges.
    for (size_t k = 0; k < 25; ++k) {
        EXPECT_GE(cfg.start.stocks_offers[k], 100000);
        EXPECT_LE(cfg.start.stocks_demands[k], 150000);
        // 50 is the bankruptcy line that the reader itself enforces, as the first bad entry below
        // shows.
        EXPECT_GE(cfg.start.stocks_cur_prices[k], 50) << "would go bankrupt at once: " << k;
    }
    EXPECT_EQ(cfg.start.crypto_offers.size(), 7u);
    EXPECT_EQ(cfg.start.crypto_demands[4], 30000000);
}

TEST(Market_config, BadMarketEntriesAreNamed) {
    struct Case {
        const char* what;
        std::function<void(pugi::xml_node)> change;
        const char* expected;
    };
    // Each edit breaks a single rule, so the message can be tied to it; a price of 40, for
    // example, is under the line of 50.
    const Case cases[] = {
        {"stock under the bankruptcy line",
         [](pugi::xml_node r) { r.child("stocks").child("asset").attribute("price") = "40"; },
         "stocks[0]/asset[0]: price must lie between the bankruptcy line of 50"},
        {"coin floor of zero",
         [](pugi::xml_node r) { r.child("crypto").child("asset").attribute("floor") = "0"; },
         "crypto[0]/asset[0]: floor must be positive"},
        {"negative offer",
         [](pugi::xml_node r) { r.child("crypto").child("asset").attribute("offer") = "-1"; },
         "offer and demand must not be negative"},
        {"missing tax row",
         [](pugi::xml_node r) {
             // Dropping the first of three rows leaves the two that the message counts.
             auto t = r.child("dividend_taxes");
             t.remove_child(t.first_child());
         },
         "expected 3 <country> entries, found 2"},
        {"tax rows out of order",
         [](pugi::xml_node r) { r.child("dividend_taxes").child("country").attribute("index") = "2"; },
         "countries must be listed in order"},
        {"tax above 100 %",
         [](pugi::xml_node r) { r.child("dividend_taxes").child("country").attribute("rate") = "1.5"; },
         "rate is a fraction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error = Error_of(c.change);
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}
