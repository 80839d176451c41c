// A random player: whole games through the console, pressing whatever the game
// offers with arguments of the right arity but any plausible value, and the
// record's invariants checked after every turn. The bot's own choices come
// from a seeded std::mt19937 so that a failing case can be replayed; the game
// keeps drawing from its own source.
#include <cmath>
#include <random>
#include <sstream>

#include "core/Variables_fields.h"
#include "support/Game_fixture.h"

namespace {

struct Soak_case {
    uint32_t seed;
    int turns;      // turns of play over the whole case (new games included)
    int64_t grant;  // money put in the wallet at each start (0: what the game gives),
                    // so that a case can reach companies, property and bonds
};

template <class T>
bool All_finite(const std::vector<T>& v) {
    for (auto x : v)
        if (!std::isfinite(double(x))) return false;
    return true;
}

}  // namespace

class Soak : public Game_fixture, public ::testing::WithParamInterface<Soak_case> {
protected:
    // Every turn saves with fsync; on a memory file system that costs
    // nothing, and the soak plays a great many turns.
    void SetUp() override {
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec)) {
            static int n = 0;
            dir = std::filesystem::path("/dev/shm") /
                  ("wf-soak-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
            std::filesystem::remove_all(dir, ec);
            std::filesystem::create_directories(dir, ec);
            if (ec) dir.clear();
        }
        Game_fixture::SetUp();
    }

    std::mt19937 bot;
    int64_t last_money = 0;
    std::string trail;  // the last actions, printed with a failure
    int refused = 0;    // turns in a row refused for debt
    int64_t grant = 0;

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(bot); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(bot) < p; }

    void Note(const std::string& s) {
        trail += s + "\n";
        if (trail.size() > 4000) trail.erase(0, trail.size() - 3000);
    }

    // A plausible argument: small ints most often (indexes, counts), then
    // sums, flags and short names.
    std::string Arg() {
        // Now and then a value no control would give: the operations must
        // refuse it, not act on it.
        if (Chance(0.05)) {
            static const char* edge[] = {"-1", "-7", "7", "100", "2147483647", "-2147483648",
                                         "1e12", "-1e6", "3.4e38", "1e-9", "nan", "inf", "-0"};
            return edge[Pick(13)];
        }
        switch (Pick(5)) {
            case 0:
            case 1: return std::to_string(Pick(7));
            case 2: {
                double x = std::uniform_real_distribution<double>(0, 1e6)(bot);
                std::ostringstream s;
                s << x;
                return s.str();
            }
            case 3: return Chance(0.5) ? "true" : "false";
            default: {
                static const char* names[] = {"Acme", "x", "", "Bo Li", "Zed Co"};
                return names[Pick(5)];
            }
        }
    }

    // A scene change asked for by an operation happens as the console
    // would let it, right after the operation.
    void Settle() {
        for (int guard = 0; guard < 8 && app->Loading(); ++guard) app->Pump();
    }

    // Leaving a game and continuing it must bring back exactly the record
    // that was saved: the document the continue read, field for field, and
    // the scene values the save leaves out. The one rewrite a continue makes
    // is the news page's ten economy lines, which come out the same from the
    // same economy; a page saved before they were ever written (a new game
    // before its first turn) gets them, so then the page is left out.
    static std::string Without_news(std::string doc) {
        for (const char* node : {"news_cont_node", "news_colors_node"}) {
            std::string open = std::string("<") + node, close = std::string("</") + node + ">";
            size_t a = doc.find(open);
            if (a == std::string::npos) continue;
            size_t after_name = a + open.size();
            size_t end = doc.compare(after_name, 2, "/>") == 0 ? after_name + 2
                                                               : doc.find(close, a) + close.size();
            doc.erase(a, end - a);
        }
        return doc;
    }
    static size_t News_lines(const std::string& doc) {
        size_t n = 0;
        for (size_t p = doc.find("<news_cont "); p != std::string::npos;
             p = doc.find("<news_cont ", p + 1))
            ++n;
        return n;
    }
    // The fields the save leaves out, as the console prints them.
    std::string Unsaved() {
        std::string out;
        for (const Field& f : Variables_fields()) {
            if (f.saved) continue;
            for (size_t i = 0; i < f.size(V()); ++i) out += f.name + "=" + f.get(V(), i, 0) + ";";
        }
        return out;
    }
    std::string unsaved;  // as after the last turn; they never change in play

    // The document a save would store now.
    std::string State() {
        std::string s = Run("print state");
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }

    void Continue_and_compare(const std::string& note) {
        const std::string saved = app->prefs.Get_string("Saved");
        Note(note);
        Run("continue\nwait 1.2");
        if (!In_game()) return;
        SCOPED_TRACE(trail);
        const std::string restored = State();
        if (News_lines(saved) >= 10)
            EXPECT_TRUE(restored == saved) << "the restored record differs from the save";
        else
            EXPECT_TRUE(Without_news(restored) == Without_news(saved))
                << "the restored record differs from the save";
        if (!unsaved.empty()) {
            EXPECT_EQ(Unsaved(), unsaved);
        }
        EXPECT_EQ(V().diamonds, app->prefs.Get_int("diamonds"));
    }

    bool In_game() { return app->Scene_index() == App::kGame; }

    void Start_game() {
        // Sometimes continue a saved game, otherwise a fresh one.
        if (Chance(0.3) && app->prefs.Has_key("Saved")) Continue_and_compare("continue; wait 1.2");
        if (!In_game()) {
            std::string cmd = "new " + std::to_string(Pick(3)) + " " + std::to_string(Pick(6)) +
                              " \"Bot " + std::to_string(Pick(100)) + "\"";
            Note(cmd);
            Run(cmd);
        }
        Run("close notices");
        ASSERT_TRUE(In_game()) << trail;
        if (grant > 0) V().money += grant;
        last_money = V().money;
    }

    // Operations that end the game at once: picked only now and then, so that
    // games last long enough to reach companies, bonds and old age.
    static bool Ends_game(const std::string& op) {
        for (const char* e : {"Scene_manager.Bankrupt", "Scene_manager.To_menu",
                              "Scene_manager.Activate_win_msg", "Goals_next_move.End_game",
                              "Game_scene.Menu_button", "Bus_bankr_warn.Next_m"})
            if (op == e) return true;
        return false;
    }

    void Run_op(const std::string& name, const Commands::Op& op) {
        Commands::Args a;
        for (size_t i = 0; i < op.arity; ++i) a.push_back(Arg());
        std::string line = "call " + name;
        for (auto& s : a) line += " \"" + s + "\"";
        Note(line);
        // Called directly, not through the console line, so that an exception
        // the console would report as an error line fails the test here.
        try {
            op.run(a);
        } catch (const Command_error&) {
            return;  // a wrong argument type: the console refuses it too
        }
        Settle();
    }

    void Random_op() {
        const auto& ops = G().commands.Ops();
        auto it = ops.begin();
        std::advance(it, Pick(int(ops.size())));
        const std::string name(it->first);
        if (Ends_game(name) && !Chance(0.05)) return;
        Run_op(name, *it->second);
    }

    // Like a player: open a panel, then press a few of its own controls
    // (operations named after the panel's class).
    void Panel_session() {
        const auto& panels = G().commands.Panels();
        auto it = panels.begin();
        std::advance(it, Pick(int(panels.size())));
        Note("show " + it->first);
        it->second->Show();
        std::string prefix = it->first + ".";
        std::vector<std::string> own;
        for (auto& [name, op] : G().commands.Ops())
            if (name.starts_with(prefix) && !Ends_game(std::string(name))) own.emplace_back(name);
        for (int k = 2 + Pick(5); k > 0 && !own.empty() && In_game(); --k) {
            const std::string name = own[size_t(Pick(int(own.size())))];
            const Commands::Op* op = G().commands.Find(name);
            Run_op(name, *op);
        }
    }

    void Random_panel() {
        const auto& panels = G().commands.Panels();
        auto it = panels.begin();
        std::advance(it, Pick(int(panels.size())));
        bool show = Chance(0.6);
        Note((show ? "show " : "hide ") + it->first);
        if (show) it->second->Show();
        else it->second->Hide();
    }

    void Check_invariants() {
        Variables& v = V();
        SCOPED_TRACE(trail);
        EXPECT_TRUE(v.health >= 0 && v.health <= 100) << "health " << v.health;
        EXPECT_TRUE(v.happines >= 0 && v.happines <= 100) << "happines " << v.happines;
        EXPECT_TRUE(v.week >= 0 && v.week <= 3) << "week " << v.week;
        EXPECT_TRUE(v.month >= 0 && v.month <= 10) << "month " << v.month;
        auto lens = [&](size_t want, std::initializer_list<size_t> got, const char* what) {
            for (size_t n : got) EXPECT_EQ(n, want) << what;
        };
        lens(kCrypto,
             {v.crypto_cur_prices.size(), v.crypto_last_m_price.size(), v.crypto_hold.size(),
              v.crypto_bought_pr_av.size(), v.crypto_earned.size(), v.crypto_offers.size(),
              v.crypto_demands.size()},
             "crypto lists");
        lens(kCommod,
             {v.commod_cur_prices.size(), v.commod_last_m_price.size(), v.commod_hold.size(),
              v.commod_bought_pr_av.size(), v.commod_earned.size(), v.commod_inds_num.size()},
             "commodity lists");
        lens(kStocks,
             {v.stocks_cur_prices.size(), v.stocks_last_m_price.size(), v.stocks_hold.size(),
              v.stocks_bought_pr_av.size(), v.stocks_earned.size(), v.stocks_offers.size(),
              v.stocks_demands.size(), v.stocks_inds_num.size(), v.didvidends_nums.size()},
             "stock lists");
        size_t bonds = v.obl_countries.size();
        lens(bonds,
             {v.obl_terms_cnt.size(), v.obl_risks.size(), v.obl_sums.size(),
              v.obl_interests.size(), v.obl_incomes.size()},
             "bond lists");
        size_t props = v.estate_sizes.size();
        lens(props, {v.estate_bought_prices.size(), v.estate_rates.size()}, "property lists");
        EXPECT_EQ(v.estate_prices.size(), 5u) << "one market price per property kind";
        EXPECT_EQ(v.news_cont.size(), v.news_colors.size());
        EXPECT_TRUE(All_finite(v.crypto_cur_prices) && All_finite(v.commod_cur_prices) &&
                    All_finite(v.stocks_cur_prices))
            << "a price is not finite";
        EXPECT_TRUE(All_finite(v.crypto_bought_pr_av) && All_finite(v.commod_bought_pr_av) &&
                    All_finite(v.stocks_bought_pr_av))
            << "an average price is not finite";
        EXPECT_TRUE(std::isfinite(v.promotion_chns) && std::isfinite(v.gov_rating) &&
                    std::isfinite(v.party_1_relations) && std::isfinite(v.party_2_relations) &&
                    std::isfinite(v.goverment_relations));
        for (const Bus_data& b : v.bus_data)
            EXPECT_TRUE(std::isfinite(b.stock_price) && std::isfinite(b.your_share) &&
                        std::isfinite(b.rentabeln) && std::isfinite(b.obj_price))
                << "company " << b.bus_name;
        EXPECT_LT(std::abs(double(v.money) - double(last_money)), 1e15)
            << "money jumped from " << last_money << " to " << v.money;
        last_money = v.money;
    }

    void Play(const Soak_case& c) {
        bot.seed(c.seed);
        grant = c.grant;
        Boot(c.seed);
        Start_game();
        for (int turn = 0; turn < c.turns && !HasFatalFailure(); ++turn) {
            // A few actions between turns.
            for (int k = Pick(8); k > 0 && In_game(); --k) {
                int r = Pick(10);
                if (r < 4) Random_op();
                else if (r < 8) Panel_session();
                else Random_panel();
            }
            if (In_game() && Chance(0.3)) {
                Note("close notices");
                Run("close notices");
            }
            if (In_game() && Chance(0.02)) {
                // Leaving through the menu saves; continuing must bring back
                // exactly the record that was left.
                const std::string before = State();
                Note("menu");
                Run("menu");
                EXPECT_EQ(app->prefs.Get_string("Saved"), before) << "the menu saves the record";
                Continue_and_compare("continue; wait 1.2");
            }
            if (!In_game()) {
                Start_game();
                continue;
            }
            // The turn itself, and a way out of what blocks it.
            Note("next");
            Run("next");
            if (!In_game()) {
                Start_game();
                continue;
            }
            Check_invariants();
            if (HasFailure()) break;
            unsaved = Unsaved();
            auto& sm = G().scene_manager;
            // In debt the bot goes on trying for a while (selling, loans)
            // before it declares bankruptcy.
            refused = V().money < 0 ? refused + 1 : 0;
            bool won = V().age > 64;
            if (refused > 8 || won) {
                refused = 0;
                Note(won ? "won: new game" : "bankrupt: new game");
                if (won) sm.To_menu();
                else sm.Bankrupt();
                Settle();
                Start_game();
            }
        }
    }
};

TEST_P(Soak, RandomPlayerKeepsTheRecordSound) { Play(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Seeds, Soak,
                         ::testing::Values(Soak_case{1, 300, 0}, Soak_case{2, 300, 0},
                                           Soak_case{3, 300, 100'000'000},
                                           Soak_case{4, 300, 5'000'000},
                                           Soak_case{5, 300, 2'000'000'000}),
                         [](const auto& info) { return "seed" + std::to_string(info.param.seed); });
