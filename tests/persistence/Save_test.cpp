// The save document, its two copies, and continuing a game from it.
#include <pugixml.hpp>

#include "core/Variables_fields.h"
#include "persistence/Loader.h"
#include "persistence/Saver.h"
#include "platform/Files.h"
#include "platform/Xml.h"
#include "support/Game_fixture.h"

namespace {

// Every saved and read value of a record in its save text, one line each:
// equal dumps mean equal records, floats to their 7 significant digits.
std::vector<std::string> Dump(const Variables& v) {
    std::vector<std::string> out;
    for (const Field& f : Variables_fields()) {
        // Fields that are not saved or not read cannot match after a continue, so they stay out of
        // the dump and tests check them one by one. Companies are skipped here because their
        // members come from a table of their own, below.
        if (!f.saved || !f.read || f.shape == Field_shape::Companies) continue;
        // A graph is walked by its fixed rows and columns. The other shapes have one column and as
        // many entries as the record holds at this moment.
        size_t n = f.shape == Field_shape::Graph ? f.rows : f.size(v);
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < (f.shape == Field_shape::Graph ? f.cols : 1); ++j)
                out.push_back(f.name + "[" + std::to_string(i) + "][" + std::to_string(j) +
                              "] = " + f.get(v, i, j));
        // An empty list adds no element line, so this size line is its one trace in the dump.
        out.push_back(f.name + ".size = " + std::to_string(f.size(v)));
    }
    // The company's index is part of each line, so a value that lands in the wrong company shows
    // as a difference.
    for (size_t c = 0; c < v.bus_data.size(); ++c)
        for (const Bus_field& f : Bus_fields())
            for (size_t i = 0; i < f.size(v.bus_data[c]); ++i)
                out.push_back("bus_data[" + std::to_string(c) + "]." + f.name + "[" +
                              std::to_string(i) + "] = " + f.get(v.bus_data[c], i, 0));
    out.push_back("bus_data.size = " + std::to_string(v.bus_data.size()));
    return out;
}

// Builds a company whose name, money and flags follow from its number, so that mixed-up companies
// can be told apart, with as many price points as history asks for. Company(2, 3) is "Firm 2 &
// <Sons>" with balance -1002 and prices 0.5, 1.6 and 2.7.
Bus_data Company(int i, size_t history) {
    Bus_data b;
    b.bus_name = "Firm " + std::to_string(i) + " & <Sons>";
    b.balance = -1000 - i;
    b.type = i % 5;
    b.bus_size = i % 7;
    b.you_ceo = i % 2 == 0;
    b.salary = 700 + i;
    b.pay_salary = true;
    b.strategy = 2;
    b.oborot = 961000 + i;
    b.ob_delta = 0.035f;
    b.comp_effort = 0.8125f;
    // This has more digits than the save text keeps: it is written as -0.01234568, which reads
    // back as a slightly different float. Tests must therefore compare with the value parsed from
    // the text and not with this literal.
    b.effort_delta = -0.0123456789f;
    b.rentabeln = -0.5f;
    b.addit_wages = 42;
    b.balance_delta = -33;
    b.your_share = 0.15f;
    for (size_t k = 0; k < history; ++k) b.price_hist.push_back(0.5f + float(k) * 1.1f);
    // Seven digits do not reach the units here, so the document holds 1.234568E+07. This is the
    // case that shows the exponent form for large floats.
    b.stock_price = 12345678.9f;
    b.stocks_av = 850000;
    b.your_stocks = 150000;
    b.forecast = -1;
    b.cnt = 260;
    b.obj_price = 3.3e-6f;
    // Five thousand million does not fit in 32 bits, so a step that narrows the value on its way
    // through the save would change it.
    b.loan_sum = 5000000000LL;
    b.loan_percent = 123;
    return b;
}

// A record that uses every kind of field with values that show the faults:
// negative money, large and tiny floats, texts that need escaping, bonds,
// properties, holdings, news, three companies (one without history).
void Rich(Variables& v) {
    v.player_name = "Zoë \"Z\" O'Neil & <co>";
    v.year = 2031;
    v.week = 3;
    v.month = 10;
    v.act_points = 7;
    v.money = -1234567890123LL;
    v.health = 0.5f;
    v.happines = 99.99999f;
    v.country = 2;
    v.age = 64;
    v.till_age_turns = 1;
    v.in_points = 2147483647;
    // The lowest 32-bit value is written as a subtraction because 2147483648 by itself does not
    // fit an int literal. The lowest 64-bit value below is formed in the same way.
    v.renown = -2147483647 - 1;
    v.loan_sum = 9223372036854775807LL;
    v.b_rating_cnt = -9223372036854775807LL - 1;
    v.lend_count = 3;
    v.estate_sizes = {0, 4};
    v.estate_bought_prices = {180000, 12000000};
    v.estate_rates = {900, 60000};
    v.estate_prices = {1, 2, 3, 4, 5};
    v.obl_countries = {1, 2, 0};
    v.obl_terms_cnt = {52, 1, 104};
    v.obl_risks = {0.1f, 0.333333343f, 1e-7f};
    v.obl_sums = {1000, 2000, 3000};
    v.obl_interests = {0.05f, 0.125f, 0.0000123f};
    v.obl_incomes = {50, 250, 0};
    v.insurance = true;
    v.car = 10;
    v.house = 9;
    v.skill_progress = {1, 2, 3, 4, 5, 6, 7};
    v.promotion_chns = 0.0625f;
    v.crypto_hold.assign(kCrypto, 0);
    v.crypto_hold[6] = 123456789012LL;
    v.commod_hold.assign(kCommod, 5);
    v.stocks_hold.assign(kStocks, 0);
    v.crypto_bought_pr_av.assign(kCrypto, 28123.45f);
    v.crypto_earned.assign(kCrypto, -17);
    v.stocks_earned.clear();  // empty until the portfolio first needs it
    // With seven coins the news values run from -3 to 3 and the sold flags alternate from False to
    // True, which is the pattern the document test looks for.
    for (int i = 0; i < kCrypto; ++i) {
        v.crypto_news[size_t(i)] = i - 3;
        v.sold_crypto[size_t(i)] = i % 2;
        // Each cell gets a value of its own, because a row has fewer than 100 points: row 6, point
        // 24 holds 624.25. Swapped or shifted indexes would therefore show. The quarter is exact
        // in binary and adds no rounding.
        for (int k = 0; k < kGraphPoints; ++k)
            v.crpyto_graph[size_t(i)][size_t(k)] = float(i * 100 + k) + 0.25f;
    }
    for (int i = 0; i < kStocks; ++i) {
        v.sold_stocks[size_t(i)] = i % 3 == 0;
        v.bought_stocks[size_t(i)] = i % 4 == 0;
        // Sevenths have no finite binary or decimal form, so nearly each of these values has to be
        // rounded to its seven-digit text.
        v.tr_cnt_stocks[size_t(i)] = float(i) / 7.0f;
        // Floats near 1.5e10 are 1024 apart, so the 24 added in row 24 rounds away and the text is
        // 1.5E+10.
        v.stocks_graph[size_t(i)][24] = 1.5e10f + float(i);
    }
    v.commod_graph[12][0] = 1e-30f;
    // The last title is empty on purpose of the round trip: an empty text must come back as an
    // element of the list, or titles and colours would no longer have the same count.
    v.news_cont = {"Stocks rise", "Crisis! \"panic\" & <sell>", ""};
    v.news_colors = {1, -1, 0};
    v.economy_analysed = true;
    v.party1rules = false;
    v.goverment_relations = -12.75f;
    v.peace_achieved = true;
    v.total_score = 987654321;
    v.bus_sw = 2;
    v.bus_exp = 6;
    // The company without history stands between two that have one, so prices that slip into a
    // neighbour would be noticed.
    v.bus_data = {Company(0, 25), Company(1, 0), Company(2, 3)};
    v.compet_prod = 2;
}

}  // namespace

// Tests reach the loader in two ways. Run drives the game as the console does, so a continue
// passes the menu's check and the loading delay, while Restore hands a text straight to the loader
// at once.
class Save_load : public Game_fixture {
protected:
    std::string Saved() { return app->prefs.Get_string("Saved"); }
    std::vector<std::string> Notices() {
        std::vector<std::string> out;
        for (auto& n : G().msg.notices) out.push_back(n->msg_txt.text);
        return out;
    }
    // Reads a text as a continue would, onto the scene's record as it is.
    void Restore(const std::string& doc) {
        // Old notices are closed first, so that what Notices returns afterwards belongs to this
        // text alone, even when a test restores several texts in a row.
        G().msg.Close_all_notices();
        V().bus_data.clear();  // a scene starts without companies
        G().loader.Restore(doc);
    }
    bool Loaded() {
        auto& log = app->debug_log;
        return std::find(log.begin(), log.end(), "game_loaded") != log.end();
    }
};

TEST_F(Save_load, ContinueRestoresARichRecordFieldForField) {
    New_game();
    // The loader ignores a diamonds element, so these 12 have to reach the next session by another
    // way than the save document. That is why they are compared apart from the dump.
    V().Increase_diamonds(12);
    Rich(V());
    // As after any turn, the page opens with the economy's ten lines, which
    // the continue writes anew from the restored economy.
    V().news_cont.insert(V().news_cont.begin(), 10, "temp");
    // The colours take ten entries at the front just as the titles did, which keeps the two lists
    // in step: "Stocks rise" moves from index 0 to index 10 in both.
    V().news_colors.insert(V().news_colors.begin(), 10, 0);
    G().news_calc.Change_e_data();
    // A continue rebuilds the portfolio's gains from the prices; save a
    // record whose gains already agree with them.
    G().asset_manager.Check_earns();
    G().asset_manager.Calculate_earns();
    V().bus_man_ap = 3;  // not saved: comes back as the scene's value
    // The dump is made of text copies, so it outlives the record that Boot and the continue
    // replace. It has to come after the gains are worked out, or it would describe another state
    // than the one saved.
    const auto before = Dump(V());
    G().saver.Save();

    Boot();
    // A continue reads the save only after its cover has been up for a second, so checks made
    // without this wait would see the scene's starting record.
    Run("continue\nwait 1.2");
    ASSERT_EQ(app->Scene_index(), App::kGame);
    EXPECT_TRUE(Notices().empty()) << Notices()[0];
    EXPECT_TRUE(Loaded());
    const auto after = Dump(V());
    // The loop below indexes both dumps with the length of the first, so a difference in length
    // has to end the test here.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]);
    EXPECT_EQ(V().diamonds, 12);
    EXPECT_EQ(V().bus_man_ap, 8);
    // Floats come back as their 7-digit text reads.
    float f;
    ASSERT_TRUE(num::Parse_float(num::Float(Company(0, 0).effort_delta), f));
    EXPECT_EQ(V().bus_data[0].effort_delta, f);
    EXPECT_EQ(V().bus_data[2].price_hist.size(), 3u);
    EXPECT_EQ(V().player_name, "Zoë \"Z\" O'Neil & <co>");
}

TEST_F(Save_load, TheDocumentKeepsItsNamesOrderAndTextForms) {
    New_game();
    Rich(V());
    // Companies 0 to 2 stay as Rich made them, and 3 to 12 are copies of company 9. This is why
    // the element bus_data12bus_name is expected to hold "Firm 9".
    V().bus_data.resize(13, Company(9, 1));
    // Without the game's limits, so that a company number of two digits shows.
    const std::string raw = Saver::Raw_text(V());
    // The pieces stand in document order and are matched letter for letter, odd spellings
    // included. The loader finds values by element name, so a renamed element would leave that
    // value of an existing save unread.
    const std::string expected[] = {
        "<GameSettings><player_name value=\"Zo\xC3\xAB &quot;Z&quot; O'Neil &amp; &lt;co>\"/><year "
        "value=\"2031\"/>",
        "<money value=\"-1234567890123\"/><health value=\"0.5\"/><happines value=\"99.99999\"/>",
        "<obl_risks_node><obl_risks value=\"0.1\"/><obl_risks value=\"0.3333333\"/><obl_risks "
        "value=\"1E-07\"/></obl_risks_node>",
        "<insurance value=\"True\"/><maids value=\"False\"/>",
        "<stocks_earned_node/>",
        "<rypto_bought_pr_av_node><crypto_bought_pr_av value=\"28123.45\"/>",
        "<crpyto_graph_node><crpyto_graph0a0 value=\"0.25\"/><crpyto_graph0a1 value=\"1.25\"/>",
        "<crpyto_graph6a24 value=\"624.25\"/></crpyto_graph_node>",
        "<commod_graph12a0 value=\"1E-30\"/>",
        "<stocks_graph24a24 value=\"1.5E+10\"/>",
        "<sold_crypto_node><sold_crypto0 value=\"False\"/><sold_crypto1 value=\"True\"/>",
        "</sold_crypto_node><sold_crypto_node><sold_stocks0 value=\"True\"/>",
        "<bus_data_count value=\"13\"/><bus_data_node><bus_data0bus_name value=\"Firm 0 &amp; "
        "&lt;Sons>\"/>",
        "<bus_data0your_share value=\"0.15\"/><bus_data0his_count "
        "value=\"25\"/><bus_data0price_hist value=\"0.5\"/>"
        "<bus_data0price_hist value=\"1.6\"/>",
        "<bus_data0stock_price value=\"1.234568E+07\"/>",
        "<bus_data1your_share value=\"0.15\"/><bus_data1his_count "
        "value=\"0\"/><bus_data1stock_price",
        "<bus_data12bus_name value=\"Firm 9",
        "<bus_data12loan_percent value=\"123\"/></bus_data_node><compet_agro",
        "<compet_prod value=\"2\"/></GameSettings>",
    };
    size_t at = 0;
    for (const std::string& piece : expected) {
        // Each search starts where the previous piece was found, so a piece that appears only
        // earlier in the text fails. This is what checks the order as well as the wording.
        size_t p = raw.find(piece, at);
        ASSERT_NE(p, std::string::npos) << piece;
        at = p;
    }
    // The closing piece is 24 + 15 = 39 characters long, so a last match at size - 39 means the
    // text ends right there, without even a line break after the root.
    EXPECT_EQ(raw.rfind("<compet_prod value=\"2\"/></GameSettings>"), raw.size() - 39);
    // These are plain substring searches, so a name listed here may not appear as part of a longer
    // element name either.
    for (const char* absent :
         {"bus_man_ap", "bus_stock_lim", "acc_bonus", "man_bonus", "\n", "<?xml"})
        EXPECT_EQ(raw.find(absent), std::string::npos) << absent;
}

TEST(Save_fields, EachFieldWritesOnlyItsOwnMember) {
    // A value set through one field shows in no other field: no two names
    // share a member of the record.
    const Variables base;
    auto texts = [](const Field& g, const Variables& v) {
        std::string out;
        size_t n = g.shape == Field_shape::Graph ? g.rows : g.size(v);
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < (g.shape == Field_shape::Graph ? g.cols : 1); ++j)
                out += g.get(v, i, j) + ",";
        return out;
    };
    for (const Field& f : Variables_fields()) {
        if (f.shape == Field_shape::Companies) continue;
        SCOPED_TRACE(f.name);
        Variables v;
        // The value must differ from what a new record holds, or setting it would change no text.
        // Flags are written as words, so they need "True" where the other kinds take "1".
        const char* one = f.kind == Field_kind::Bool ? "True" : "1";
        if (f.shape == Field_shape::List)
            ASSERT_TRUE(f.append(v, one));
        else
            ASSERT_TRUE(f.set(v, f.rows - 1, f.cols - 1, one));
        // Without this check a field whose setter does nothing would pass, since it would leave
        // the other fields unchanged too.
        EXPECT_NE(texts(f, v), texts(f, base));
        // Fields are told apart by address, which works only as long as Variables_fields hands out
        // the same table on each call.
        for (const Field& g : Variables_fields())
            if (&g != &f && g.shape != Field_shape::Companies) {
                EXPECT_EQ(texts(g, v), texts(g, base)) << g.name;
            }
    }
}

TEST_F(Save_load, EachTurnAndTheMenuButtonWriteBothCopies) {
    New_game();
    // Starting a game writes nothing; the first copy appears with the first turn.
    EXPECT_FALSE(app->prefs.Has_key("Saved"));
    Run("next");
    ASSERT_TRUE(app->prefs.Has_key("Saved"));
    EXPECT_EQ(Saved(), *G().saver.Document());
    auto file = files::Read_all(dir / "Save.xml");
    ASSERT_TRUE(file);
    pugi::xml_document doc;
    ASSERT_TRUE(xml::Parse(doc, *file));
    // The file is parsed and written out again in raw form before comparing, so its layout does
    // not count, only its content.
    EXPECT_EQ(xml::To_string_raw(doc), Saved()) << "the file copy holds the same document";

    // The money changes between turns, so the menu button has to save the state of this moment.
    // Repeating the text of the last turn would fail the comparison.
    V().money = 777;
    // The document is taken before the button is pressed, because leaving the game ends the scene
    // whose record it describes.
    std::string state = *G().saver.Document();
    Run("menu");
    EXPECT_EQ(Saved(), state);
    ASSERT_TRUE(xml::Parse(doc, *files::Read_all(dir / "Save.xml")));
    EXPECT_EQ(xml::To_string_raw(doc), state);

    // A new game removes both copies, so its scene has nothing to load.
    Run("new 1 0 Bob");
    EXPECT_FALSE(app->prefs.Has_key("Saved"));
    EXPECT_FALSE(files::Exists(dir / "Save.xml"));
    EXPECT_FALSE(G().loader.load_screen.shown);
    // The wait goes past the moment at which a continue would read its save, so a load started by
    // mistake would have replaced Bob by now.
    Run("wait 1.2");
    EXPECT_EQ(V().player_name, "Bob");
}

TEST_F(Save_load, ConsoleContinueAfterThreeTurns) {
    // The same commands run before and after the continue and their whole output is compared,
    // which covers single values, graph points and list sizes in one check.
    const std::string look =
        "print state\nget week\nget money\nget crpyto_graph[3][24]\n"
        "get stocks_cur_prices[7]\nget bus_data.size\nget news_cont.size\n";
    Run("new 2 3 \"Ann Lee\"\nnext\nnext\nnext");
    const std::string before = Run(look);
    Run("menu\ncontinue");
    // The cover, its bar growing 0.025 a frame and stopping at 0.9.
    EXPECT_EQ(Run("print panel Load_screen"),
              "load_msg: " + G().text.load_screen + "\nred_bar: 0\n");
    EXPECT_NE(Run("print panels").find("Load_screen\n"), std::string::npos);
    EXPECT_EQ(Run("wait 0.9\nprint panel Load_screen"),
              "load_msg: " + G().text.load_screen + "\nred_bar: 0.9\n");
    EXPECT_NE(V().player_name, "Ann Lee") << "nothing is read before the second is up";
    // Together with the 0.9 above this makes 1.2 seconds, which is past the second after which the
    // save is read and the cover taken away.
    Run("wait 0.3");
    EXPECT_EQ(Run("print panels").find("Load_screen\n"), std::string::npos) << "the cover is gone";
    EXPECT_EQ(Run(look), before);
    // Two equal error texts would also have satisfied the comparison above. Finding week 3 proves
    // that the commands answered with real values.
    EXPECT_NE(before.find("week = 3\n"), std::string::npos) << before;
    EXPECT_FALSE(con->had_error);
}

TEST_F(Save_load, ContinueKeepsTheTradingGainsThatWereSaved) {
    // Prices with more digits than a save keeps, on large holdings: gains
    // worked out again from the rounded prices would differ by thousands.
    Run("new 0 4 Rich\nnext");
    V().stocks_hold[3] = 123456789;
    // The save keeps this price as 1234.568. A difference of about 0.0002 on 123456789 units comes
    // to more than 20,000, so gains worked out again after loading could not match the saved ones.
    V().stocks_cur_prices[3] = 1234.5678f;
    V().stocks_bought_pr_av[3] = 1000.1234f;
    V().crypto_hold[1] = 98765432;
    V().crypto_cur_prices[1] = 27123.457f;
    V().crypto_bought_pr_av[1] = 25000.001f;
    G().asset_manager.Calculate_earns();
    const int64_t total = V().total_earned_trade;
    const int64_t stock = V().stocks_earned[3], coin = V().crypto_earned[1];
    // A gain of zero would make the comparisons below pass even if nothing had been kept.
    ASSERT_NE(stock, 0);
    const std::string before = Run("print state");
    Run("menu\ncontinue\nwait 1.2");
    EXPECT_EQ(V().total_earned_trade, total);
    EXPECT_EQ(V().stocks_earned[3], stock);
    EXPECT_EQ(V().crypto_earned[1], coin);
    EXPECT_EQ(Run("print state"), before);

    // A save without its gains still gets them worked out.
    std::string text = Saved();
    size_t a = text.find("<stocks_earned_node>"), b = text.find("</stocks_earned_node>");
    ASSERT_NE(b, std::string::npos);
    text.erase(a, b - a + std::string("</stocks_earned_node>").size());
    app->prefs.Set_string("Saved", text);
    Run("menu\ncontinue\nwait 1.2");
    EXPECT_EQ(V().stocks_earned.size(), size_t(kStocks));
    EXPECT_NE(V().stocks_earned[3], 0);
}

TEST_F(Save_load, ContinueKeepsTheNewsPageAsSaved) {
    // The week's line on an industry stays what the week's news said, though
    // the industry has changed since (as helping it in politics does).
    Run("new 0 0 Ann\nnext");
    const int it = V().ind_c_it;
    // The new value differs from the old one in each case: 1 becomes -1, and -1 or 0 becomes 1. A
    // page written again from the current state would therefore not match.
    Run("set ind_c_it " + std::to_string(it == 1 ? -1 : 1));
    const std::string page = Run("print news");
    Run("menu\ncontinue\nwait 1.2");
    EXPECT_EQ(Run("print news"), page);

    // A game saved before its first turn has no economy lines: they are
    // written from the restored economy.
    Run("menu\nnew 0 0 Bo\nmenu\ncontinue\nwait 1.2");
    ASSERT_EQ(V().news_cont.size(), 10u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the line begins with this text.
    EXPECT_EQ(V().news_cont[0].rfind("economy_state: ", 0), 0u) << V().news_cont[0];
}

TEST_F(Save_load, EmptyListsAndAMissingCountReadNoCompany) {
    New_game();
    Variables empty;
    empty.till_age_turns = 52;  // the one field a game never leaves at zero
    const std::string doc = Saver::Raw_text(empty);
    EXPECT_NE(doc.find("<estate_sizes_node/>"), std::string::npos);
    EXPECT_NE(doc.find("<bus_data_count value=\"0\"/><bus_data_node/>"), std::string::npos);
    Restore(doc);
    EXPECT_TRUE(V().estate_prices.empty());
    EXPECT_TRUE(V().crypto_cur_prices.empty());
    EXPECT_TRUE(V().bus_data.empty());
    EXPECT_TRUE(Notices().empty());

    // Company elements without their count: nothing is read.
    Variables one;
    one.bus_data = {Company(0, 2)};
    std::string text = Saver::Raw_text(one);
    size_t c = text.find("<bus_data_count value=\"1\"/>");
    ASSERT_NE(c, std::string::npos);
    text.erase(c, std::string("<bus_data_count value=\"1\"/>").size());
    Restore(text);
    EXPECT_TRUE(V().bus_data.empty());
}

TEST_F(Save_load, CompanyOneNeverTakesCompanyTensElements) {
    New_game();
    Variables v = V();
    for (int i = 0; i < 12; ++i) {
        v.bus_data.push_back(Company(i, size_t(i)));
        // The balance identifies its company: number 1 has 107, 10 has 1007 and 11 has 1107. The
        // history lengths do the same, for if company 1 also took the prices of 10 and 11 it would
        // hold 1 + 10 + 11 = 22 points.
        v.bus_data.back().balance = i * 100 + 7;
    }
    Restore(Saver::Raw_text(v));
    // A game holds six; the first six are read, each with its own elements
    // only, though "bus_data1" begins the names of companies 10 and 11.
    ASSERT_EQ(V().bus_data.size(), 6u);
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_NE(Notices()[0].find("the 6 past that were left out"), std::string::npos)
        << Notices()[0];
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(V().bus_data[size_t(i)].balance, i * 100 + 7);
        EXPECT_EQ(V().bus_data[size_t(i)].price_hist.size(), size_t(i));
        EXPECT_EQ(V().bus_data[size_t(i)].bus_name, "Firm " + std::to_string(i) + " & <Sons>");
    }
}

TEST_F(Save_load, ReadingRulesOnOddDocuments) {
    // Each body is placed inside a root element and restored onto a new game. The check then
    // receives a copy of the record from before the load, so it can tell a field that was left
    // alone from one that was read.
    struct Case {
        const char* what;
        std::string body;
        size_t notices;
        std::function<void(const Variables&, const Variables&)> check;  // (scene start, loaded)
    };
    const Case cases[] = {
        {"missing value: whole numbers and flags read as 0 / false, texts as empty, floats fail",
         "<year/><money/><insurance/><player_name/><health/><estate_sizes_node><estate_sizes/></"
         "estate_sizes_node>"
         "<obl_risks_node><obl_risks/></obl_risks_node><skill_progress_node><skill_progress3/></"
         "skill_progress_node>",
         2,
         [](const Variables& s, const Variables& v) {
             EXPECT_EQ(v.year, 0);
             EXPECT_EQ(v.money, 0);
             EXPECT_FALSE(v.insurance);
             EXPECT_EQ(v.player_name, "");
             // Only the floats complain about a missing value, which makes the two notices: health
             // keeps its number and obl_risks gains no element. The empty estate_sizes element, by
             // contrast, quietly adds a 0.
             EXPECT_EQ(v.health, s.health);
             EXPECT_EQ(v.estate_sizes, std::vector<int32_t>{0});
             EXPECT_TRUE(v.obl_risks.empty());
         }},
        {"an element that does not convert is skipped, the next one read",
         "<money value=\"12a\"/><year value=\"3\"/><health value=\"\"/><maids value=\"yes\"/>", 3,
         [](const Variables& s, const Variables& v) {
             // The three notices are for "12a", for the empty health and for "yes", which is not a
             // flag.
             EXPECT_EQ(v.money, s.money);
             EXPECT_EQ(v.year, 3);
             EXPECT_EQ(v.health, s.health);
         }},
        {"bools in any case, numbers with blanks and signs",
         "<insurance value=\"TRUE\"/><maids value=\"tRuE\"/><peace_achieved value=\"false\"/>"
         "<year value=\" +12 \"/><health value=\"-1.5e+1\"/>",
         0,
         [](const Variables&, const Variables& v) {
             EXPECT_TRUE(v.insurance);
             EXPECT_TRUE(v.maids);
             EXPECT_FALSE(v.peace_achieved);
             EXPECT_EQ(v.year, 12);
             EXPECT_EQ(v.health, -15.0f);
         }},
        {"names alone decide: nesting is ignored, lists follow file order, the last scalar wins",
         "<x><estate_sizes value=\"2\"/><deep><year value=\"1\"/></deep></x>"
         "<estate_sizes_node><estate_sizes value=\"1\"/></estate_sizes_node><year value=\"5\"/>",
         0,
         [](const Variables&, const Variables& v) {
             // The 2 comes first because its element stands first in the file, although it lies
             // outside the list's own node. The year is read twice, and the later 5 replaces the
             // 1.
             EXPECT_EQ(v.estate_sizes, (std::vector<int32_t>{2, 1}));
             EXPECT_EQ(v.year, 5);
         }},
        {"a missing element leaves its field; lists are cleared and stay short",
         "<year value=\"3\"/><crypto_cur_prices_node><crypto_cur_prices "
         "value=\"2\"/></crypto_cur_prices_node>",
         0,
         [](const Variables& s, const Variables& v) {
             EXPECT_EQ(v.money, s.money);
             // A graph without elements keeps its values, unlike a list, which is emptied before
             // the load fills it. The two kinds must not be treated alike.
             EXPECT_EQ(v.stocks_graph, s.stocks_graph);
             EXPECT_EQ(v.crypto_cur_prices, std::vector<float>{2});
             EXPECT_TRUE(v.stocks_cur_prices.empty());
         }},
        {"indexes past an array or a graph, and names with extra text, match nothing",
         "<crypto_news7 value=\"1\"/><crpyto_graph7a0 value=\"1\"/><crpyto_graph0a25 value=\"1\"/>"
         "<crypto_news01 value=\"1\"/><money2 value=\"1\"/><Money value=\"1\"/><crypto_news6 "
         "value=\"-4\"/>",
         0,
         [](const Variables& s, const Variables& v) {
             EXPECT_EQ(v.crpyto_graph, s.crpyto_graph);
             EXPECT_EQ(v.money, s.money);
             // An index with a leading zero is not taken as 1, so a value has one spelling of its
             // name only.
             EXPECT_EQ(v.crypto_news[1], s.crypto_news[1]);
             EXPECT_EQ(v.crypto_news[6], -4);
         }},
        {"the saved diamonds are not read", "<diamonds value=\"999\"/>", 0,
         [](const Variables& s, const Variables& v) { EXPECT_EQ(v.diamonds, s.diamonds); }},
        {"a company that fails is left out with a notice; the others stay",
         "<bus_data_count value=\"3\"/><bus_data_node>"
         "<bus_data0bus_name value=\"A\"/><bus_data0ob_delta/>"
         "<bus_data1bus_name "
         "value=\"B\"/><bus_data1balance/><bus_data1you_ceo/><bus_data1price_hist value=\"2\"/>"
         "<bus_data2bus_name value=\"C\"/><bus_data2oborot value=\"1x\"/><bus_data2bus_size "
         "value=\"4\"/>"
         "</bus_data_node>",
         2,
         [](const Variables&, const Variables& v) {
             // Companies 0 and 2 fail on a float without a value and on "1x", with one notice
             // each. Company 1 stays, because a missing whole number or flag reads as 0 or false,
             // and it moves up to index 0.
             ASSERT_EQ(v.bus_data.size(), 1u);
             EXPECT_EQ(v.bus_data[0].bus_name, "B");
             EXPECT_EQ(v.bus_data[0].price_hist, std::vector<float>{2});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new session for each case keeps values and notices of one document out of the next.
        Boot();
        New_game();
        const Variables start = V();
        Restore("<GameSettings>" + c.body + "</GameSettings>");
        EXPECT_EQ(Notices().size(), c.notices) << (Notices().empty() ? "" : Notices()[0]);
        c.check(start, V());
    }
}

TEST_F(Save_load, ANoticeNamesTheElementAndWhatIsWrong) {
    New_game();
    Restore(
        "<GameSettings><money value=\"12a\"/><health/><year value=\"99999999999\"/>"
        "<bus_data_count value=\"1\"/><bus_data0salary value=\"x\"/></GameSettings>");
    auto n = Notices();
    // The entries are read by index below, so a different count must stop the test. The notices
    // are expected in the order of the elements in the text.
    ASSERT_EQ(n.size(), 4u);
    EXPECT_NE(n[0].find("\"money\""), std::string::npos) << n[0];
    EXPECT_NE(n[0].find("\"12a\" is not a whole number"), std::string::npos) << n[0];
    EXPECT_NE(n[1].find("\"health\""), std::string::npos) << n[1];
    EXPECT_NE(n[1].find("no value"), std::string::npos) << n[1];
    // The year is a well-formed number that exceeds 32 bits, so its notice speaks of the size and
    // not of something that is no whole number.
    EXPECT_NE(n[2].find("too large or too small"), std::string::npos) << n[2];
    EXPECT_NE(n[3].find("\"bus_data0salary\""), std::string::npos) << n[3];
    EXPECT_NE(n[3].find("left out"), std::string::npos) << n[3];
}

TEST_F(Save_load, ADamagedSaveIsKeptAsideAndThePlayerToldBeforeAnythingLoads) {
    Run("new 0 0 Ann\nnext\nset money 424242\nmenu");
    const std::string good = Saved();
    // The day is fixed because it becomes part of the file names expected below.
    app->opt.today = "2031-05-06";
    // Cut short, garbage, two roots, nothing, only the root, a NUL inside:
    // none of them is a save a continue can read.
    std::string nul = good;
    // A std::string carries the zero byte along with the text behind it, so the damaged save has
    // its full length and must be kept with it.
    nul[100] = '\0';
    const std::vector<std::string> bad = {good.substr(0, good.size() / 2),
                                          "not xml at all",
                                          good + "<extra/>",
                                          "",
                                          "<GameSettings/>",
                                          nul,
                                          "<GameSettings>"};
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        app->prefs.Set_string("Saved", bad[i]);
        Run("continue");
        ASSERT_EQ(app->Scene_index(), App::kMenu) << "no nameless starting game";
        // The first copy of a day has no number and the next ones count from 2, so i = 0 gives no
        // suffix and i = 6 gives "-7".
        const auto kept = dir / ("Save-damaged-2031-05-06" +
                                 (i > 0 ? "-" + std::to_string(i + 1) : std::string()) + ".xml");
        EXPECT_EQ(Run("print panel save_damaged"),
                  "message: save_damaged (" + kept.string() +
                      ")\nnew_game_btn: new_game\nclose_btn: close\n");
        ASSERT_TRUE(files::Read_all(kept)) << "kept, never written over";
        // The content is compared inside the loop, while this copy is still among the newest five
        // and has not been removed.
        EXPECT_EQ(*files::Read_all(kept), bad[i]);
        EXPECT_FALSE(app->prefs.Has_key("Saved"));
        Run("continue");
        // The second continue finds no saved key and so adds only no_saves. The save_damaged panel
        // is still open from the first, and both are hidden before the next text is tried.
        EXPECT_EQ(Run("print panels"), "Menu\nno_saves\nsave_damaged\n");
        Run("hide no_saves\nhide save_damaged");
    }
    // The newest five are kept.
    size_t kept = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        kept += e.path().filename().string().rfind("Save-damaged-", 0) == 0;
    // Seven damaged texts were set aside, so the two oldest, without a number and with 2, have
    // made room.
    EXPECT_EQ(kept, 5u);
    EXPECT_FALSE(files::Exists(dir / "Save-damaged-2031-05-06.xml"));
    EXPECT_FALSE(files::Exists(dir / "Save-damaged-2031-05-06-2.xml"));
    EXPECT_TRUE(files::Exists(dir / "Save-damaged-2031-05-06-7.xml"));

    // And the player starts anew, with no overwrite warning for a save that is gone.
    app->prefs.Set_string("Saved", "<oops");
    Run("continue\npress save_damaged.new_game_btn");
    EXPECT_EQ(Run("print panels"), "Menu\nNew_game_tbl\n");
    Run("new 1 2 Bob");
    ASSERT_EQ(app->Scene_index(), App::kGame);

    // The loader itself keeps its silence about such a text: only the
    // menu's check stands between a damaged save and a continue.
    Variables start;
    G().config.Apply_start(start);
    Restore("not xml at all");
    EXPECT_TRUE(Notices().empty());
    // A text that cannot be parsed must leave the lists alone too; clearing them before parsing
    // would empty this one.
    EXPECT_EQ(V().estate_prices, start.estate_prices);
}

TEST_F(Save_load, HostileSavesStayBoundedAndNeverCrash) {
    New_game();
    const Variables start = V();

    // A count of two billion reads the companies that are there.
    Variables two;
    two.bus_data = {Company(0, 1), Company(1, 1)};
    std::string text = Saver::Raw_text(two);
    size_t c = text.find("<bus_data_count value=\"2\"/>");
    ASSERT_NE(c, std::string::npos);
    // The 27 is the exact length of the count element being replaced. The number of companies in
    // the text stays at two.
    text.replace(c, 27, "<bus_data_count value=\"2000000000\"/>");
    Restore(text);
    EXPECT_EQ(V().bus_data.size(), 2u);
    Restore(
        "<GameSettings><bus_data_count value=\"2147483647\"/>"
        "<bus_data2147483646bus_name value=\"far\"/><bus_data01bus_name value=\"zero-led\"/>"
        "<bus_data2147483648bus_name value=\"past int\"/></GameSettings>");
    ASSERT_EQ(V().bus_data.size(), 1u);
    // Index 2147483646 is the last one that a count of 2147483647 allows, so it is read, and its
    // company lands at index 0. The name with a leading zero and the one past the int range match
    // nothing.
    EXPECT_EQ(V().bus_data[0].bus_name, "far");

    // Numbers beyond their type are elements that do not convert.
    V() = start;
    Restore(
        "<GameSettings><year value=\"2147483648\"/><age value=\"-2147483649\"/>"
        "<money value=\"9223372036854775808\"/><health value=\"1e39\"/><happines value=\"-1e-50\"/>"
        "<loan_sum value=\"-9223372036854775808\"/><crypto_hold "
        "value=\"99999999999999999999\"/></GameSettings>");
    // Seven numbers give five notices. The tiny -1e-50 is accepted as zero, and the lowest 64-bit
    // value still fits its type.
    EXPECT_EQ(Notices().size(), 5u);
    EXPECT_EQ(V().year, start.year);
    EXPECT_EQ(V().age, start.age);
    EXPECT_EQ(V().money, start.money);
    EXPECT_EQ(V().health, start.health);
    EXPECT_EQ(V().happines, 0.0f);
    EXPECT_EQ(V().loan_sum, INT64_MIN);
    EXPECT_TRUE(V().crypto_hold.empty());

    // Overlong texts are cut to a sane length, never inside a character.
    std::string e_acute(300, 'x');
    // The 300 bytes become 150 characters of two bytes each. The single x put before them in the
    // name shifts them all to odd positions, so a cut at 256 bytes would split one. The name
    // therefore ends at 1 + 2 * 127 = 255 bytes.
    for (size_t i = 1; i < e_acute.size(); i += 2) e_acute.replace(i - 1, 2, "\xC3\xA9");
    Restore("<GameSettings><player_name value=\"x" + e_acute + "\"/><news_cont value=\"" +
            std::string(1 << 20, 'n') +
            "\"/><bus_data_count value=\"1\"/><bus_data0bus_name value=\"" +
            std::string(100000, 'b') + "\"/></GameSettings>");
    EXPECT_EQ(V().player_name.size(), 255u);
    EXPECT_EQ(V().player_name.back(), '\xA9');
    ASSERT_EQ(V().news_cont.size(), 1u);
    EXPECT_EQ(V().news_cont[0].size(), size_t(1024));
    ASSERT_EQ(V().bus_data.size(), 1u);
    // One-byte characters can be cut at any place, so this name reaches the full 256.
    EXPECT_EQ(V().bus_data[0].bus_name.size(), size_t(256));

    // Ten thousand bad elements: twenty notices and one that counts the rest.
    std::string many = "<GameSettings>";
    for (int i = 0; i < 10000; ++i) many += "<money value=\"x\"/>";
    many += "<year value=\"7\"/></GameSettings>";
    Restore(many);
    // Of the 10000 problems 20 are shown singly, which leaves 9980 for the closing notice. The
    // year behind them is still read, so the limit holds back notices and not the reading.
    ASSERT_EQ(Notices().size(), size_t(Loader::max_notices) + 1);
    EXPECT_EQ(Notices().back(), "...and 9980 more problems in the saved game.");
    EXPECT_EQ(V().year, 7);

    // A million: more elements than any save of the game has, so the text
    // is not parsed at all; one notice says so.
    many = "<GameSettings>";
    for (int i = 0; i < 1000000; ++i) many += "<a/>";
    many += "<year value=\"8\"/></GameSettings>";
    Restore(many);
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_NE(Notices()[0].find("larger than any this game writes"), std::string::npos);
    // The 7 is left from the document before; an 8 would mean that the refused text had been read
    // after all.
    EXPECT_EQ(V().year, 7);

    // Thousands of levels of nesting: the walk is not recursive.
    std::string deep = "<GameSettings>";
    for (int i = 0; i < 5000; ++i) deep += "<a>";
    deep += "<year value=\"9\"/>";
    for (int i = 0; i < 5000; ++i) deep += "</a>";
    deep += "</GameSettings>";
    Restore(deep);
    // The year lies inside all 5000 levels, so reading it proves that the walk went to the bottom
    // and did not stop at some depth.
    EXPECT_EQ(V().year, 9);
    EXPECT_TRUE(Notices().empty());
}
