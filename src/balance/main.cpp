// weekly-fortune-balance: bots play many whole lives with different
// strategies and report how the lives end, for whoever tunes the game's
// configuration. The lives run in worker processes on every core.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "balance/Net_worth_chart.h"
#include "balance/Report.h"
#include "balance/Runner.h"
#include "balance/Strategy.h"
#include "core/Life_rules.h"
#include "core/Scenario.h"
#include "platform/Files.h"
#include "platform/Game_data.h"

namespace {

// A failure is reported here and returned as false, which lets the caller chain writes and stop at
// the first that fails.
bool Write_file(const std::filesystem::path& p, const std::string& text) {
    if (files::Write_atomic(p, text)) return true;
    std::cerr << "cannot write " << p << "\n";
    return false;
}

// The load averages over 1, 5 and 15 minutes, to three significant digits, or a question mark when
// the system gives none. They go into the report because other work on the machine affects the
// timing printed beside them.
std::string Load_text() {
    double l[3] = {0, 0, 0};
    if (::getloadavg(l, 3) < 1) return "?";
    std::ostringstream o;
    o.precision(3);
    o << l[0] << " " << l[1] << " " << l[2];
    return o.str();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{
        "Bots play whole lives of Weekly Fortune with several strategies and report "
        "how they end: a tool for tuning the game's configuration."};
    // hardware_concurrency may return 0 when the number of cores is unknown; the max turns that
    // into one worker.
    int lives = 60, weeks = 2600, jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    uint64_t seed = 1;
    std::string out = "balance-report", strategies, config, resources;
    bool quiet = false;
    std::string trace;
    cli.add_option("LIVES", lives, "Lives in all, shared evenly by the strategies")
        ->check(CLI::Range(1, 1000000));
    cli.add_option("--weeks", weeks, "Most weeks a life may play (a whole life is about 2,450)")
        ->check(CLI::Range(1, 100000));
    cli.add_option("--jobs", jobs, "Lives played at once (default: every core)")
        ->check(CLI::Range(1, 4096));
    cli.add_option("--seed", seed, "Seed of the first life of each strategy; the others follow");
    cli.add_option("--strategies", strategies, "Comma-separated strategies (default: all)");
    cli.add_option("--out", out, "Folder for the report, the CSV files and the chart");
    cli.add_option("--config", config, "The game screen's configuration file to try");
    cli.add_option("--resources", resources, "Folder holding Lang/EN.xml");
    cli.add_flag("--quiet", quiet, "No progress on standard error");
    std::vector<std::string> challenges;
    std::string scenario;
    cli.add_option("--challenge", challenges,
                   "Play every life with this challenge (thin_markets, costly_goals, "
                   "wear_and_tear, hard_start); may be given more than once or comma-separated")
        ->delimiter(',');
    cli.add_option("--scenario", scenario, "Start every life from this scenario (its file's name)");
    cli.add_option("--trace", trace,
                   "Play one life, STRATEGY:SEED[:COUNTRY:BIOGRAPHY], here and print its weeks");
    // The macro returns from main by itself on a bad option or a request for help, so the code
    // below sees values that passed their range checks.
    CLI11_PARSE(cli, argc, argv);

    std::vector<std::string> names;
    if (strategies.empty()) {
        names = Strategy::Names();
    } else {
        std::stringstream in(strategies);
        for (std::string s; std::getline(in, s, ',');) {
            try {
                // The strategy is built and thrown away just to test the name, so a typing error
                // ends the run here with status 2 and not in the middle of the lives.
                Strategy::Make(s);
            } catch (const std::exception& e) {
                std::cerr << e.what() << "; known: ";
                for (auto& n : Strategy::Names()) std::cerr << n << " ";
                std::cerr << "\n";
                return 2;
            }
            // The names keep the order they were typed in, and the report groups its rows in that
            // order.
            names.push_back(s);
        }
    }

    // The texts and configuration the game itself would find.
    auto game_files = game_data::Locate(resources, config, std::cerr);
    if (!game_files) return 2;

    // The game setting every life is played in, in the words of `new`.
    std::vector<std::string> rules;
    // The rules are what each life is given; this string is the same choice in words for the
    // heading of the report.
    std::string setting;
    for (const std::string& c : challenges) {
        Life_rules::Challenge ch;
        // The parsed challenge is not used further: the call serves to check the word, and the
        // word itself is passed on.
        if (!Life_rules::From_word(c, ch)) {
            std::cerr << "no challenge " << c
                      << "; known: thin_markets costly_goals wear_and_tear hard_start\n";
            return 2;
        }
        rules.push_back(c);
        setting += (setting.empty() ? "" : ", ") + c;
    }
    // The name must match one of the scenarios found beside the configuration. When it does not,
    // the refused ones are listed with their reasons too, since the one wanted may be among them.
    if (!scenario.empty()) {
        auto found =
            Scenario::Find({Scenario::Shipped_dir(game_files->config)}, game_files->config);
        bool known = false;
        for (const Scenario& x : found.found) known = known || x.name == scenario;
        if (!known) {
            std::cerr << "no scenario " << scenario << "; known:";
            for (const Scenario& x : found.found) std::cerr << " " << x.name;
            std::cerr << "\n";
            for (const std::string& why : found.refused) std::cerr << "refused: " << why << "\n";
            return 2;
        }
        rules.push_back("scenario=" + scenario);
        setting += (setting.empty() ? "scenario " : "; scenario ") + scenario;
    }
    if (setting.empty()) setting = "the standard game";

    // Every strategy plays the same seeds, countries and biographies, so
    // their lives compare pair by pair.
    std::vector<Life_plan> plans;
    // The remainder goes to the first strategies, one life each. With 60 lives and 8 strategies,
    // per is 7 and extra is 4, so the first four play 8 lives and the others 7. With fewer lives
    // than strategies, the last ones play none.
    const int per = lives / int(names.size()), extra = lives % int(names.size());
    const int most = per + (extra > 0 ? 1 : 0);
    // The outer loop runs over the lives and the inner one over the strategies, so the plans
    // alternate between strategies instead of finishing one before the next.
    for (int i = 0; i < most; ++i)
        for (int k = 0; k < int(names.size()); ++k) {
            if (i >= per + (k < extra ? 1 : 0)) continue;
            Life_plan s;
            s.strategy = names[size_t(k)];
            s.seed = seed + uint64_t(i);
            // The country changes with every life and the biography with every third, so all 18
            // pairs come up in 18 lives before they repeat. Life 10 gets country 1 and biography
            // 3.
            s.country = i % 3;
            s.biogr = (i / 3) % 6;
            s.max_weeks = weeks;
            s.resources = game_files->resources;
            s.config = game_files->config;
            s.rules = rules;
            plans.push_back(std::move(s));
        }

    if (!trace.empty()) {
        // There is at least one plan, because LIVES is 1 or more and the first strategy is served
        // first. Copying it brings along the weeks, files and rules from the command line; the
        // parts of the trace text then replace the rest. With founder:7 the seed is 7, and country
        // and biography stay 0.
        Life_plan s = plans.front();
        std::stringstream in(trace);
        std::string part;
        std::getline(in, s.strategy, ':');
        if (std::getline(in, part, ':')) s.seed = std::stoull(part);
        if (std::getline(in, part, ':')) s.country = std::stoi(part);
        if (std::getline(in, part, ':')) s.biogr = std::stoi(part);
        s.trace = true;
        s.data_dir = Default_scratch();
        std::filesystem::create_directories(s.data_dir);
        // A traced life is played in this process and not in a worker, and the batch run and its
        // report files are skipped.
        Life_result r = Play_life(s);
        std::filesystem::remove_all(s.data_dir);
        std::cout << r.Line() << "\n";
        return r.end == Life_result::Crashed || r.end == Life_result::Jammed ? 1 : 0;
    }

    // Taken before the workers start, so that it shows the load from other work; the second
    // reading, after the run, includes their own.
    const std::string load_before = Load_text();
    auto t0 = std::chrono::steady_clock::now();
    Run_options opt;
    opt.jobs = jobs;
    opt.scratch = Default_scratch();
    // The total is kept now because the plans are moved away when the run starts.
    size_t total = plans.size(), last_shown = 0;
    opt.on_result = [&](const Life_result&, size_t done) {
        if (quiet) return;
        // About twenty progress lines in all: 60 lives give one every 3, and fewer than 20 lives
        // give one each. The last life is always reported, even when it falls short of a full
        // step.
        if (done == total || done - last_shown >= std::max<size_t>(1, total / 20)) {
            last_shown = done;
            auto s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            std::cerr << "lives played: " << done << "/" << total << " (" << int(s) << " s)\n";
        }
    };
    std::vector<Life_result> results;
    try {
        // A life that fails comes back as a result with its own end; what is caught here is a
        // failure of the run as a whole, and then no report is written.
        results = Run_lives(std::move(plans), opt);
    } catch (const std::exception& e) {
        std::cerr << "balance run failed: " << e.what() << "\n";
        return 2;
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    int64_t weeks_played = 0;
    // Adds up the weeks actually played, which can be far fewer than lives times the limit when
    // lives end early.
    for (auto& r : results) weeks_played += r.weeks;

    auto summary = Report::Summarise(results, names);
    std::ostringstream head;
    head.precision(3);
    head << results.size() << " lives, " << weeks_played << " weeks, in " << secs << " s on "
         << jobs << " workers (load average before: " << load_before << "; after: " << Load_text()
         << ")\n";
    std::string table = "Game setting: " + setting + "\n" + Report::Text(summary);
    std::string problems = Report::Problems(results);
    std::cout << table << head.str() << problems;

    std::filesystem::path dir(out);
    // The text file holds what was printed, the problems included. The writes stop at the first
    // failure, and the chart is drawn only when all three files are in place.
    bool ok = Write_file(dir / "balance.txt", table + head.str() + problems) &&
              Write_file(dir / "balance.csv", Report::Csv(summary)) &&
              Write_file(dir / "lives.csv", Report::Lives_csv(results));
    if (ok && !Net_worth_chart::Write(summary, dir / "networth.png")) {
        std::cerr << "cannot write " << (dir / "networth.png") << "\n";
        ok = false;
    }
    // The exit status puts a failed write first: 2 for that even if there are problems as well, 1
    // for problems with all files written, and 0 otherwise.
    if (ok) std::cout << "report, CSV and chart in " << dir.string() << "/\n";
    // A life that jammed or crashed is a fault of the game (or a bot) to
    // look into: the run says so in its status.
    return !ok ? 2 : problems.empty() ? 0 : 1;
}
