// The save reader on arbitrary text, with no scene around it: it must never
// crash, hang or grow without bound, what it reads must stay within the
// limits of a game, and it must save and read back to the same document (a
// save is a fixed point of load-then-save).
//
// Only the reader, the field table and the writer run: no scene is built, and
// a text that is no document costs no more than its parsing.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game_config.h"
#include "core/Variables_fields.h"
#include "persistence/Save_reader.h"
#include "persistence/Saver.h"
#include "platform/Xml.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = "") {
    std::fprintf(stderr, "%s %s\n", what, detail.c_str());
    std::abort();
}

// Reads text into a copy of the starting record; false when it is no document.
bool Read(const Save_limits& limits, const Variables& start, std::string_view text, Variables& v,
          size_t& notices) {
    notices = 0;
    Save_reader reader(limits, [&notices](const std::string&) { ++notices; });
    v = start;
    return reader.Read(text, v);
}

// Saves v, reads it back and checks that the same record comes back: then
// the same document would be written again. Floats read from more digits
// than a save keeps come back rounded, and then their texts decide.
void Round_trip(const Save_limits& limits, const Variables& start, const Variables& v) {
    const std::string once = Saver::Raw_text(v, limits);
    Variables again;
    size_t notices = 0;
    if (!Read(limits, start, once, again, notices) || notices != 0)
        Fail("a saved game did not read back");
    if (!(again == v) && Saver::Raw_text(again, limits) != once)
        Fail("a saved game did not read back as it was written");
}

struct Harness {
    Game_config config{Game_config::Default_path()};
    Save_limits limits = Save_limits::Of_game(config);
    // A fresh scene's record, as a continue starts from.
    Variables start;
    Harness() {
        config.Apply_start(start);
        Round_trip(limits, start, start);
    }
};

// What the reader leaves must be a state the game can hold.
void Check_bounds(const Variables& v, const Save_limits& lim) {
    for (const Field& f : Variables_fields()) {
        if (f.shape == Field_shape::List && f.size(v) > lim.Of(f))
            Fail("a list past its limit:", f.name);
        if (f.kind == Field_kind::Int && f.shape == Field_shape::Scalar) {
            int64_t n = 0;
            if (!num::Parse_long(f.get(v, 0, 0), n) || n < f.lo || n > f.hi)
                Fail("a value outside its range:", f.name);
        }
    }
    bool finite = true;
    auto all = [&finite](const auto& list) {
        for (float x : list) finite = finite && std::isfinite(x);
    };
    for (float x : {v.health, v.happines, v.promotion_chns, v.party_1_relations,
                    v.party_2_relations, v.goverment_relations, v.gov_rating})
        finite = finite && std::isfinite(x);
    for (const auto* l : {&v.obl_risks, &v.obl_interests, &v.crypto_bought_pr_av,
                          &v.commod_bought_pr_av, &v.stocks_bought_pr_av, &v.crypto_cur_prices,
                          &v.commod_cur_prices, &v.stocks_cur_prices, &v.crypto_last_m_price,
                          &v.commod_last_m_price, &v.stocks_last_m_price, &v.didvidends_nums})
        all(*l);
    all(v.tr_cnt_crypto);
    all(v.tr_cnt_commod);
    all(v.tr_cnt_stocks);
    for (const auto& row : v.crpyto_graph) all(row);
    for (const auto& row : v.commod_graph) all(row);
    for (const auto& row : v.stocks_graph) all(row);
    if (v.bus_data.size() > lim.companies) Fail("more companies than a game holds");
    for (const Bus_data& b : v.bus_data) {
        if (b.price_hist.size() > lim.price_hist) Fail("a share-price history past its limit");
        all(b.price_hist);
        for (float x : {b.ob_delta, b.comp_effort, b.effort_delta, b.rentabeln, b.your_share,
                        b.stock_price, b.obj_price})
            finite = finite && std::isfinite(x);
    }
    if (!finite) Fail("a float that is not finite");
}

// A text the reader takes without pugixml must read exactly as pugixml
// reads it: the same elements, names and values, in the same order. True
// when the text is in the writer's form.
bool Check_scan(std::string_view text) {
    std::vector<xml::Element> scanned, listed;
    size_t tags = 0;
    if (xml::Scan_raw(text, scanned, 1u << 20, tags) != xml::Scan::Raw) return false;
    pugi::xml_document doc;
    if (!xml::Parse(doc, text)) Fail("a text read without pugixml is not well-formed");
    xml::List_elements(doc, listed);
    if (scanned.size() != listed.size()) Fail("a text read without pugixml has other elements");
    std::string scratch;
    for (size_t i = 0; i < listed.size(); ++i)
        if (scanned[i].name != listed[i].name || scanned[i].has_value != listed[i].has_value ||
            xml::Value_of(scanned[i], scratch) != listed[i].value)
            Fail("a text read without pugixml reads otherwise:", std::string(listed[i].name));
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness h;
    Variables v;
    size_t notices = 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool raw = Check_scan(text);
    const bool read = Read(h.limits, h.start, text, v, notices);
    if (raw) {
        // The same document with a newline after it is read through pugixml:
        // the record and its notices must come out the same.
        Variables other;
        size_t other_notices = 0;
        const bool other_read =
            Read(h.limits, h.start, std::string(text) + "\n", other, other_notices);
        if (other_read != read || other_notices != notices || !(other == v))
            Fail("a save read without pugixml reads otherwise than through it");
    }
    if (notices > size_t(Save_reader::max_notices) + 1) Fail("too many notices");
    // A text that is no document leaves the starting record as it was.
    if (!read) return 0;
    Check_bounds(v, h.limits);
    Round_trip(h.limits, h.start, v);
    return 0;
}
