// Weekly Fortune: the window by default, the headless console with --headless.
#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>

#include "console/Console.h"
#include "console/Verify.h"
#include "core/Game_config.h"
#include "persistence/Hall_of_fame.h"
#include "platform/Files.h"
#include "platform/Game_data.h"
#include "scenes/App.h"

#ifdef WF_HAVE_UI
#include "core/Card_face.h"
#include "ui/Life_card.h"
#include "ui/Window.h"
#endif

namespace {
// A command-line error: said on standard error, exit status 1.
int Refuse(const std::string& why) {
    // Printing and returning the status together lets main end with a single return Refuse(...).
    std::cerr << "weekly-fortune: " << why << "\n";
    return 1;
}

// Decimal digits only, within 0..2^64-1: no sign, no wrapping.
bool Parse_seed(const std::string& s, uint64_t& out) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
    // from_chars reports a number that is too large instead of wrapping it: 18446744073709551615
    // is accepted, 18446744073709551616 is not. Leading zeros are allowed, so 007 is 7.
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The local date, for the hall of fame's "played on".
std::string Today() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    // If the local time cannot be worked out, the date is left empty.
    if (!localtime_r(&t, &tm)) return {};
    // A date such as 2000-01-31 takes 10 characters and the terminator one more, so 16 is enough.
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
    return buf;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Weekly Fortune: a life and business simulation, one week per turn."};
    cli.set_version_flag("--version", std::string("weekly-fortune ") + WF_VERSION);
    bool headless = false;
    std::string data_dir, resources, config, script, seed_text;
    uint64_t seed = 0;
    cli.add_flag("--headless", headless, "Play without a window, driven by console commands");
    cli.add_option("--data-dir", data_dir, "Folder of the preferences, settings and save");
    cli.add_option("--resources", resources, "Folder holding Lang/EN.xml and the other texts");
    cli.add_option("--config", config, "The game screen's configuration file");
    auto* seed_opt = cli.add_option("--seed", seed_text,
                                    "Seed of the random source (0 to 18446744073709551615)");
    std::string today;
    cli.add_option("--today", today, "Today's date for the hall of fame, YYYY-MM-DD (default: the clock)")
        ->check([](const std::string& d) {
            return Hall_of_fame::Is_date(d)
                       ? std::string()
                       : std::string("takes a day of the calendar, written YYYY-MM-DD");
        });
    std::string verify;
    auto* verify_opt = cli.add_option("--verify", verify,
                                      "Check a weekly challenge's card: replay its recording and "
                                      "say whether it gives the result the card claims");
    cli.add_option("SCRIPT", script, "Console commands to run (default: standard input)");
#ifdef WF_HAVE_UI
    Window_options wopt;
    Add_window_options(cli, wopt);
#endif
    if (auto* h = cli.get_option_no_throw("--headless")) verify_opt->needs(h);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end here too, with status 0.
        return cli.exit(e) == 0 ? 0 : 1;
    }
    // An unset shell variable gives an empty path: taken as "not given", a
    // scripted new game would delete the save in the player's own folder.
    for (const char* name : {"--data-dir", "--resources", "--config", "--record", "--font"}) {
        const CLI::Option* o = cli.get_option_no_throw(name);
        if (o == nullptr || o->count() == 0) continue;
        for (const std::string& v : o->results())
            if (v.find_first_not_of(" \t\r\n") == std::string::npos)
                return Refuse(std::string(name) + " needs a path, not an empty text");
    }
    if (seed_opt->count() && !Parse_seed(seed_text, seed))
        return Refuse("--seed takes a whole number from 0 to 18446744073709551615, not " +
                      seed_text);
    std::error_code ec;
    if (!script.empty() && std::filesystem::is_directory(script, ec))
        return Refuse("the script " + script + " is a folder, not a file of commands");

    App_options opt;
    opt.data_dir = data_dir.empty() ? files::Default_data_dir() : std::filesystem::path(data_dir);
    auto game_files = game_data::Locate(resources, config, std::cerr);
    if (!game_files) return 1;
    opt.resources = game_files->resources;
    opt.config = game_files->config;
    if (!seed_opt->count())
        seed = uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    opt.seed = seed;
    opt.today = today.empty() ? Today() : today;

    // Two games on one folder would save over each other every week. The
    // second one says so and leaves before it reads or writes anything there.
    files::Folder_lock lock(opt.data_dir);
    if (lock.state == files::Folder_lock::State::Busy) {
        std::cerr << "weekly-fortune: the data folder " << opt.data_dir.string()
                  << " is in use by another Weekly Fortune"
                  << (lock.holder > 0 ? " (process " + std::to_string(lock.holder) + ")" : "")
                  << "; close that one first, or give another folder with --data-dir\n";
#ifdef WF_HAVE_UI
        if (!headless && wopt.screenshot.empty()) Tell_folder_in_use(opt, wopt.font);
#endif
        return 1;
    }

#ifdef WF_HAVE_UI
    // Cards are drawn as pictures in the window and in the console alike.
    Card_face::Paint() = ui::Paint_life_card;
#endif
    try {
#ifdef WF_HAVE_UI
        if (!headless) {
            // A screenshot can be set up by console commands first.
            if (!script.empty() && !wopt.screenshot.empty())
                wopt.prepare = [&script](App& app) {
                    std::ifstream in(script);
                    if (!in) {
                        std::cerr << "weekly-fortune: cannot open the script " << script << "\n";
                        return;
                    }
                    Console console(app, std::cout);
                    console.Run(in);
                };
            return Run_window(opt, wopt);
        }
#endif
        if (verify_opt->count()) {
            if (!script.empty())
                return Refuse("--verify replays the card's own recording, not a script");
            return Verify_card(verify, opt, std::cout);
        }
        std::cout << "seed: " << seed << "\n";
        Recording_shell shell;
        Audio audio;
        App app(opt, shell, audio);
        Console console(app, std::cout);
        if (script.empty()) return console.Run(std::cin);
        std::ifstream in(script);
        if (!in) return Refuse("cannot open the script " + script);
        return console.Run(in);
    } catch (const Config_error& e) {
        std::cerr << "configuration error: " << e.what() << "\n";
        return 2;
    }
}
