/*
 * Reads the XML configuration into a starting game record and the tables beside it, checking the
 * values on the way. The constructor goes through the sections in turn: Section and Rows find the
 * nodes, the typed readers convert attributes, and Fail turns a fault into a Config_error with the
 * file and the place. Shared hands out a kept, read-only configuration, and Apply_start copies its
 * starting record into a running game.
 */
#include "core/Game_config.h"

#include <cstdlib>

#include "core/Variables.h"
#include "platform/Files.h"
#include "platform/Game_data.h"
#include "platform/Kept_file.h"
#include "platform/Number_format.h"
#include "platform/Xml.h"

namespace {
// Builds the place of a node for error messages by walking up to the root. Indexes count earlier
// siblings of the same name from 0, so the fourth asset of the first stocks section ends in
// "stocks[0]/asset[3]". The root carries no index.
std::string Path_of(const pugi::xml_node& n) {
    std::string p;
    for (auto x = n; x && x.type() == pugi::node_element; x = x.parent()) {
        std::string part = x.name();
        if (x.parent() && x.parent().type() == pugi::node_element) {
            int idx = 0;
            for (auto s = x.previous_sibling(x.name()); s; s = s.previous_sibling(x.name())) ++idx;
            part += "[" + std::to_string(idx) + "]";
        }
        p = p.empty() ? part : part + "/" + p;
    }
    return p;
}
}  // namespace

std::filesystem::path Game_config::Default_path() {
    // An empty WF_CONFIG counts as not set. A path given there is returned without a look at
    // whether it exists.
    if (const char* env = std::getenv("WF_CONFIG"); env && *env) return env;
    auto found = game_data::Find(game_data::kConfig);
    // Found nowhere: the bare name, so that reading it fails naming the file.
    return found ? found.dir / game_data::kConfig : game_data::kConfig;
}

// Does not return: the typed readers leave their local value unset on a failed parse and rely on
// this exception to keep it from being used.
void Game_config::Fail(const pugi::xml_node& n, const std::string& what) const {
    throw Config_error(file.string() + ": " + Path_of(n) + ": " + what);
}

// Takes the first child of the root with this name; a missing section is an error even if the
// caller could do without it.
pugi::xml_node Game_config::Section(const char* name) const {
    auto s = doc.document_element().child(name);
    if (!s) throw Config_error(file.string() + ": missing section <" + name + ">");
    return s;
}

// Tells a missing attribute apart from one that does not parse. Range checks are left to the
// constructor, which knows what the value is for.
float Game_config::Float(const pugi::xml_node& n, const char* a) const {
    float v;
    const pugi::xml_attribute at = n.attribute(a);  // one walk of the node's attributes
    if (!at) Fail(n, std::string("missing attribute ") + a);
    if (!num::Parse_float(at.value(), v)) Fail(n, std::string(a) + " is not a number");
    return v;
}

int64_t Game_config::Long(const pugi::xml_node& n, const char* a) const {
    int64_t v;
    const pugi::xml_attribute at = n.attribute(a);  // one walk of the node's attributes
    if (!at) Fail(n, std::string("missing attribute ") + a);
    if (!num::Parse_long(at.value(), v)) Fail(n, std::string(a) + " is not an integer");
    return v;
}

int32_t Game_config::Int(const pugi::xml_node& n, const char* a) const {
    int32_t v;
    const pugi::xml_attribute at = n.attribute(a);  // one walk of the node's attributes
    if (!at) Fail(n, std::string("missing attribute ") + a);
    if (!num::Parse_int(at.value(), v)) Fail(n, std::string(a) + " is not an integer");
    return v;
}

bool Game_config::Bool(const pugi::xml_node& n, const char* a) const {
    bool v;
    const pugi::xml_attribute at = n.attribute(a);
    if (!at) Fail(n, std::string("missing attribute ") + a);
    if (!num::Parse_bool(at.value(), v))
        Fail(n, std::string(a) + " is not True or False");
    return v;
}

std::string Game_config::String(const pugi::xml_node& n, const char* a) const {
    const pugi::xml_attribute at = n.attribute(a);
    if (!at) Fail(n, std::string("missing attribute ") + a);
    return at.value();
}

// Returns the rows in file order and insists on exactly n of them. The constructor's loops depend
// on both: the position becomes the index in the tables, and the fixed arrays are filled without a
// bounds check of their own.
std::vector<pugi::xml_node> Game_config::Rows(const char* section, const char* child,
                                              size_t n) const {
    auto s = Section(section);
    std::vector<pugi::xml_node> rows;
    for (auto c = s.child(child); c; c = c.next_sibling(child)) rows.push_back(c);
    if (rows.size() != n)
        Fail(s, "expected " + std::to_string(n) + " <" + child + "> entries, found " +
                    std::to_string(rows.size()));
    return rows;
}

namespace {

// 8 * 1048576 = 8388608 bytes, the limit for both ways of loading the file.
constexpr size_t kMax_config_bytes = 8u << 20;

[[noreturn]] void Cannot_read(const std::filesystem::path& file) {
    throw Config_error(file.string() + ": cannot read the configuration file");
}

std::string Read_config(const std::filesystem::path& file) {
    auto text = files::Read_all(file, kMax_config_bytes);
    if (!text) Cannot_read(file);
    // The text is moved out of the optional, which spares a copy of the whole file.
    return std::move(*text);
}

}  // namespace

// The file's text is a temporary that lives until the other constructor has finished, which is as
// long as its string_view is needed there.
Game_config::Game_config(const std::filesystem::path& f) : Game_config(f, Read_config(f)) {}

// The result is const and shared among its holders, so per-game changes belong in a Variables
// filled by Apply_start. A null from the kept file becomes the same Config_error as a direct read
// gives.
std::shared_ptr<const Game_config> Game_config::Shared(const std::filesystem::path& f) {
    static Kept_file<Game_config> kept;
    auto config = kept.Read(f, kMax_config_bytes, [&f](std::string_view t) {
        return std::make_shared<const Game_config>(f, t);
    });
    if (!config) Cannot_read(f);
    return config;
}

// Every failed check throws, so no half-filled configuration reaches a caller; that is why values
// may be stored first and checked afterwards.
Game_config::Game_config(const std::filesystem::path& f, std::string_view text) : file(f) {
    static uint64_t count = 0;
    // Gives each configuration built in this run its own number, starting at 1.
    serial = ++count;
    if (!xml::Parse(doc, text)) throw Config_error(file.string() + ": not well-formed XML");

    // V refers to the member `start`, so the assignments below fill the record that Apply_start
    // later copies.
    Variables& V = start;
    auto s = Section("start");
    V.money = Long(s, "money");
    V.health = Float(s, "health");
    V.happines = Float(s, "happines");
    V.act_points = Int(s, "act_points");
    V.age = Int(s, "age");
    V.till_age_turns = Int(s, "till_age_turns");
    V.year = Int(s, "year");
    V.month = Int(s, "month");
    V.week = Int(s, "week");
    V.credit_score = Int(s, "credit_score");
    V.in_points = Int(s, "in_points");
    V.renown = Int(s, "renown");
    V.e_index = Int(s, "e_index");
    V.e_index_count = Int(s, "e_index_count");
    V.div_pay_cnt = Int(s, "div_pay_cnt");
    V.food = Int(s, "food");
    V.party_1_relations = Float(s, "party_1_relations");
    V.party_2_relations = Float(s, "party_2_relations");
    V.elect_cnt = Int(s, "elect_cnt");
    V.party1rules = Bool(s, "party1rules");
    V.goverment_relations = Float(s, "goverment_relations");
    V.gov_rating = Float(s, "gov_rating");
    V.compet_agro = Int(s, "compet_agro");
    V.compet_it = Int(s, "compet_it");
    V.compet_bio = Int(s, "compet_bio");
    V.compet_fin = Int(s, "compet_fin");
    V.compet_prod = Int(s, "compet_prod");
    // A debt to start with (a scenario's); older files have none.
    if (s.attribute("loan")) V.loan_sum = Long(s, "loan");
    if (V.loan_sum < 0) Fail(s, "loan must not be negative");
    if (V.age < 0 || V.age > 64) Fail(s, "age must be 0..64");
    // Matches Charecter_man::Age_check, which restarts the countdown at 52; a value of 1 brings
    // the birthday in the first week played.
    if (V.till_age_turns < 1 || V.till_age_turns > 52) Fail(s, "till_age_turns must be 1..52");
    if (V.week < 0 || V.week > 3) Fail(s, "week must be 0..3");
    if (V.month < 0 || V.month > 10) Fail(s, "month must be 0..10");
    if (V.health < 0 || V.health > 100 || V.happines < 0 || V.happines > 100)
        Fail(s, "health and happines must be 0..100");
    if (V.credit_score < 0 || V.credit_score > 4) Fail(s, "credit_score must be 0..4");
    if (V.e_index < -2 || V.e_index > 2) Fail(s, "e_index must be -2..2");

    auto sc = Section("scene");
    diamond_reward = Int(sc, "diamond_reward");
    store_url = String(sc, "store_url");
    dev_url = String(sc, "dev_url");

    // A row fills several parallel lists, so one index means the same asset in each of them. Keep
    // one push_back per list and row.
    for (auto& r : Rows("crypto", "asset", kCrypto)) {
        float p = Float(r, "price"), fl = Float(r, "floor");
        int64_t of = Long(r, "offer"), de = Long(r, "demand");
        if (p <= 0) Fail(r, "price must be positive");
        if (fl <= 0) Fail(r, "floor must be positive");
        // The floor must be strictly lower: with price 10, a floor of 10 is refused and 9 is
        // accepted.
        if (fl >= p) Fail(r, "floor must lie below the starting price");
        if (of < 0 || de < 0) Fail(r, "offer and demand must not be negative");
        crypto_names.push_back(String(r, "name"));
        V.crypto_cur_prices.push_back(p);
        lower_crypto_lims.push_back(fl);
        V.crypto_offers.push_back(of);
        V.crypto_demands.push_back(de);
    }
    // Unlike crypto, a commodity has limits on both sides, and its starting price must lie
    // strictly between them: floor 10, price 20, ceiling 30 passes, price 30 does not.
    for (auto& r : Rows("commodities", "asset", kCommod)) {
        float p = Float(r, "price"), fl = Float(r, "floor"), ce = Float(r, "ceiling");
        int32_t ind = Int(r, "industry");
        if (p <= 0) Fail(r, "price must be positive");
        if (fl <= 0) Fail(r, "floor must be positive");
        if (fl >= p) Fail(r, "floor must lie below the starting price");
        if (ce <= p) Fail(r, "ceiling must lie above the starting price");
        if (ind < 0 || ind > 2) Fail(r, "industry must be 0..2");
        V.commod_cur_prices.push_back(p);
        lower_commod_lims.push_back(fl);
        upper_commod_lims.push_back(ce);
        V.commod_inds_num.push_back(ind);
    }
    for (auto& r : Rows("stocks", "asset", kStocks)) {
        float p = Float(r, "price"), d = Float(r, "dividend");
        int32_t ind = Int(r, "industry");
        // The lower end is included and the upper is not: 50 is accepted, 10000 is refused.
        if (p < 50 || p >= 10000)
            Fail(r, "price must lie between the bankruptcy line of 50 and the ceiling of 10000");
        if (ind < 0 || ind > 4) Fail(r, "industry must be 0..4");
        if (d < 0) Fail(r, "dividend must not be negative");
        int64_t of = Long(r, "offer"), de = Long(r, "demand");
        if (of < 0 || de < 0) Fail(r, "offer and demand must not be negative");
        V.stocks_offers.push_back(of);
        V.stocks_demands.push_back(de);
        stock_names.push_back(String(r, "name"));
        V.stocks_cur_prices.push_back(p);
        V.stocks_inds_num.push_back(ind);
        V.didvidends_nums.push_back(d);
    }
    // Last month's prices start equal to the current ones, so a first comparison shows no change.
    // This has to come after the three loops that fill the current prices.
    V.crypto_last_m_price = V.crypto_cur_prices;
    V.commod_last_m_price = V.commod_cur_prices;
    V.stocks_last_m_price = V.stocks_cur_prices;
    // Holdings, average purchase prices and earnings start at zero, sized by the same constants as
    // the rows above so that the asset indexes agree.
    V.crypto_hold.assign(kCrypto, 0);
    V.commod_hold.assign(kCommod, 0);
    V.stocks_hold.assign(kStocks, 0);
    V.crypto_bought_pr_av.assign(kCrypto, 0);
    V.commod_bought_pr_av.assign(kCommod, 0);
    V.stocks_bought_pr_av.assign(kStocks, 0);
    V.crypto_earned.assign(kCrypto, 0);
    V.commod_earned.assign(kCommod, 0);
    V.stocks_earned.assign(kStocks, 0);

    // The lowest starting price for each kind of estate, by its row: a second row at 800000 is
    // refused because its floor is 850000. Changing the order of the rows changes which floor
    // applies.
    static const int64_t floors[5] = {150000, 850000, 2000000, 7010000, 10000000};
    int k = 0;
    for (auto& r : Rows("estate_prices", "kind", 5)) {
        int64_t p = Long(r, "price");
        if (p < floors[k])
            Fail(r, "price lies below the crisis floor " + std::to_string(floors[k]));
        V.estate_prices.push_back(p);
        ++k;
    }
    k = 0;
    // Six rows for levels 0 to 5, the row's position being the level. The `man` effect is a whole
    // number with no upper limit here, while the other four are fractions.
    for (auto& r : Rows("staff", "level", 6)) {
        V.acc_bonus[k] = Float(r, "acc");
        V.law_bonus[k] = Float(r, "law");
        V.man_bonus[k] = Int(r, "man");
        V.PR_bonus[k] = Float(r, "PR");
        V.sec_bonus[k] = Float(r, "sec");
        if (V.man_bonus[k] < 0) Fail(r, "man must not be negative");
        for (float f : {V.acc_bonus[k], V.law_bonus[k], V.PR_bonus[k], V.sec_bonus[k]})
            if (f < 0 || f > 1) Fail(r, "effects are fractions 0..1");
        // Level 0 stands for an empty post, so a value here would give the player an effect
        // without hiring anyone.
        if (k == 0 && (V.acc_bonus[0] != 0 || V.law_bonus[0] != 0 || V.man_bonus[0] != 0 ||
                       V.PR_bonus[0] != 0 || V.sec_bonus[0] != 0))
            Fail(r, "level 0 (nobody hired) must have no effect");
        ++k;
    }
    k = 0;
    for (auto& r : Rows("dividend_taxes", "country", 3)) {
        // The rate is stored by position, so the written index serves as a check: rows in the
        // order 0, 2, 1 stop at the second one instead of swapping two countries' taxes.
        if (Int(r, "index") != k) Fail(r, "countries must be listed in order 0, 1, 2");
        float rate = Float(r, "rate");
        if (rate < 0 || rate > 1) Fail(r, "rate is a fraction 0..1");
        dividend_taxes[size_t(k)] = rate;
        ++k;
    }
}

// Everything else in the passed record is overwritten, including progress and holdings.
void Game_config::Apply_start(Variables& V) const {
    // Copy every field of the starting record, but keep what belongs to the
    // running scene (the preference store link, the diamonds).
    int32_t d = V.diamonds;
    Pref_store* p = V.prefs();
    // Replaces the whole record, so the link and the diamonds must be read before this line and
    // put back after it. A new field that should outlive a restart needs the same treatment.
    V = start;
    V.Set_prefs(p);
    V.diamonds = d;
}
