// Saves made by hand to break the game (tests/data/hostile): values no game
// can hold are refused with a notice, lists are cut to what a game can hold,
// and the game never writes a save it would not read back whole.
#include <cmath>
#include <fstream>
#include <sstream>

#include "core/Variables_fields.h"
#include "persistence/Loader.h"
#include "persistence/Save_limits.h"
#include "persistence/Saver.h"
#include "support/Game_fixture.h"

namespace {

std::string Hostile(const std::string& name) {
    std::ifstream in(std::filesystem::path(WF_TEST_DATA) / "hostile" / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

size_t Count(const std::vector<std::string>& notices, const std::string& part) {
    size_t n = 0;
    for (const auto& t : notices) n += t.find(part) != std::string::npos;
    return n;
}

}  // namespace

class Hostile_save : public Game_fixture {
protected:
    void SetUp() override {
        Game_fixture::SetUp();
        New_game();
        start = V();
    }
    std::vector<std::string> Notices() {
        std::vector<std::string> out;
        for (auto& n : G().msg.notices) out.push_back(n->msg_txt.text);
        return out;
    }
    // Reads a text as a continue would, onto the scene's starting record.
    void Restore(const std::string& doc) {
        G().msg.Close_all_notices();
        V() = start;
        G().loader.Restore(doc);
    }
    Save_limits Limits() { return Save_limits::Of_game(G().config); }
    Variables start;
};

TEST_F(Hostile_save, NonFiniteFloatsAreRefusedAndKeepTheScenesValues) {
    Restore(Hostile("nan.xml"));
    const auto n = Notices();
    // Seven values, five list, array and graph entries, two companies.
    EXPECT_EQ(n.size(), 14u);
    EXPECT_EQ(Count(n, "is not a finite number."), 14u);
    EXPECT_EQ(Count(n, "The company is left out."), 2u);
    EXPECT_EQ(V().player_name, "Nan") << "the rest of the save is read";
    EXPECT_EQ(V().health, start.health);
    EXPECT_EQ(V().happines, start.happines);
    EXPECT_EQ(V().promotion_chns, start.promotion_chns);
    EXPECT_EQ(V().party_1_relations, start.party_1_relations);
    EXPECT_EQ(V().party_2_relations, start.party_2_relations);
    EXPECT_EQ(V().goverment_relations, start.goverment_relations);
    EXPECT_EQ(V().gov_rating, start.gov_rating);
    EXPECT_EQ(V().crypto_cur_prices, std::vector<float>{2.5f});
    EXPECT_TRUE(V().stocks_bought_pr_av.empty());
    EXPECT_TRUE(V().obl_risks.empty());
    EXPECT_EQ(V().tr_cnt_crypto[3], start.tr_cnt_crypto[3]);
    EXPECT_EQ(V().crpyto_graph[2][5], start.crpyto_graph[2][5]);
    ASSERT_EQ(V().bus_data.size(), 1u);
    EXPECT_EQ(V().bus_data[0].bus_name, "C");
}

TEST_F(Hostile_save, CalendarValuesOutsideTheirRangeAreRefused) {
    for (const char* file : {"calendar.xml", "calendar_high.xml"}) {
        SCOPED_TRACE(file);
        Restore(Hostile(file));
        const auto n = Notices();
        EXPECT_EQ(n.size(), 5u);
        EXPECT_EQ(Count(n, " is outside "), 5u);
        EXPECT_EQ(Count(n, "\"month\" cannot be read: \""), 1u);
        EXPECT_EQ(Count(n, "is outside 0..10."), 1u);
        EXPECT_EQ(V().year, start.year);
        EXPECT_EQ(V().week, start.week);
        EXPECT_EQ(V().month, start.month);
        EXPECT_EQ(V().till_age_turns, start.till_age_turns);
        EXPECT_EQ(V().age, start.age);
    }
    // The console's set takes the same ranges.
    Run("set month -7\nset age 66\nset week 3");
    EXPECT_TRUE(con->had_error);
    EXPECT_EQ(V().month, start.month);
    EXPECT_EQ(V().week, 3);
}

TEST_F(Hostile_save, AnOverfullSaveLoadsWhatAGameCanHold) {
    const Save_limits lim = Limits();
    ASSERT_EQ(lim.companies, 6u);
    Restore(Hostile("overfull.xml"));
    const auto n = Notices();
    // One notice for each list cut: six bond lists, three property lists, the
    // property prices, the crypto prices, both news lists, the companies and
    // the first company's share prices.
    EXPECT_EQ(n.size(), 15u);
    EXPECT_EQ(Count(n, "past that were left out."), 15u);
    EXPECT_EQ(
        Count(n, "\"bus_data\" has more entries than a game can hold (at most 6): the 14 past"),
        1u);
    EXPECT_EQ(V().obl_countries.size(), lim.bonds);
    EXPECT_EQ(V().obl_incomes.size(), lim.bonds);
    EXPECT_EQ(V().estate_sizes.size(), lim.properties);
    EXPECT_EQ(V().estate_prices.size(), kProperty_kinds);
    EXPECT_EQ(V().crypto_cur_prices.size(), size_t(kCrypto));
    EXPECT_EQ(V().crypto_cur_prices[6], 7.5f) << "the first entries are kept, in file order";
    EXPECT_EQ(V().news_cont.size(), lim.news_lines);
    ASSERT_EQ(V().bus_data.size(), 6u);
    EXPECT_EQ(V().bus_data[5].bus_name, "Firm 5");
    EXPECT_EQ(V().bus_data[0].price_hist.size(), 25u);

    // A turn plays, and its save reads back whole.
    G().msg.Close_all_notices();
    Run("next");
    ASSERT_FALSE(con->had_error);
    const std::string saved = app->prefs.Get_string("Saved");
    Restore(saved);
    EXPECT_TRUE(Notices().empty()) << Notices()[0];
    EXPECT_EQ(*G().saver.Document(), saved);
}

TEST_F(Hostile_save, HugeSavesLoadBoundedOrNotAtAll) {
    auto companies = [](int n) {
        std::string t = "<GameSettings><money value=\"77\"/><bus_data_count value=\"" +
                        std::to_string(n) + "\"/><bus_data_node>";
        for (int i = 0; i < n; ++i)
            t += "<bus_data" + std::to_string(i) + "bus_name value=\"Firm " + std::to_string(i) +
                 "\"/>";
        return t + "</bus_data_node></GameSettings>";
    };
    // Ten thousand companies fit in a document of a size the game writes:
    // six are read, the others told in one notice.
    Restore(companies(10000));
    EXPECT_EQ(V().bus_data.size(), 6u);
    EXPECT_EQ(Notices().size(), 1u);
    EXPECT_EQ(V().money, 77);
    // A hundred thousand (3.9 MB) is larger than any save of the game: the
    // text is not parsed at all, and the game starts from the scene's values.
    const std::string huge = companies(100000);
    ASSERT_GT(huge.size(), 3'000'000u);
    Restore(huge);
    EXPECT_TRUE(V().bus_data.empty());
    EXPECT_EQ(V().money, start.money);
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_NE(Notices()[0].find("larger than any this game writes"), std::string::npos);
}

TEST_F(Hostile_save, TheGameNeverWritesASaveItWouldNotReadWhole) {
    const Save_limits lim = Limits();
    // A record past every limit (as only the console's set can make one):
    // the save holds what a game can, and reads back without a word.
    Variables& v = V();
    v.bus_data.assign(10, Bus_data{});
    for (auto& b : v.bus_data) b.price_hist.assign(40, 1.5f);
    for (auto* l : {&v.obl_countries, &v.obl_terms_cnt}) l->assign(9, 1);
    v.estate_sizes.assign(30, 1);
    v.crypto_hold.assign(20, 5);
    v.news_cont.assign(400, std::string(3000, 'n'));
    v.news_colors.assign(400, 1);
    v.player_name = std::string(1000, 'p');
    const std::string doc = *G().saver.Document();
    Restore(doc);
    EXPECT_TRUE(Notices().empty()) << Notices()[0];
    EXPECT_EQ(*G().saver.Document(), doc);
    EXPECT_EQ(V().bus_data.size(), lim.companies);
    EXPECT_EQ(V().news_cont.size(), lim.news_lines);
    EXPECT_EQ(V().news_cont[0].size(), lim.news_bytes);
    EXPECT_EQ(V().player_name.size(), lim.name_bytes);

    // The largest save the limits allow, every text made of characters that
    // need escaping, fits the reader's bound on a document with room.
    Variables m = start;
    const std::string worst_name(lim.name_bytes, '"');
    m.player_name = worst_name;
    m.bus_data.assign(lim.companies, Bus_data{});
    for (auto& b : m.bus_data) {
        b.bus_name = worst_name;
        b.price_hist.assign(lim.price_hist, 1.234567e-30f);
    }
    for (const Field& f : Variables_fields()) {
        if (!f.saved || f.shape != Field_shape::List || f.kind == Field_kind::String) continue;
        const char* longest = f.kind == Field_kind::Float  ? "-1.234567E-30"
                              : f.kind == Field_kind::Long ? "-9223372036854775808"
                                                           : "-2147483648";
        while (f.size(m) < lim.Of(f)) ASSERT_TRUE(f.append(m, longest)) << f.name;
    }
    m.news_cont.assign(lim.news_lines, std::string(lim.news_bytes, '"'));
    const std::string big = Saver::Raw_text(m, lim);
    const size_t elements = size_t(std::count(big.begin(), big.end(), '<'));
    EXPECT_LT(big.size() * 3 / 2, lim.text_bytes) << big.size();
    EXPECT_LT(elements * 3, lim.elements) << elements;
    Restore(big);
    EXPECT_TRUE(Notices().empty()) << Notices()[0];
}
