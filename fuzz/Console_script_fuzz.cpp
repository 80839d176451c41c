// Console scripts and the window's recordings (which are console scripts)
// run against a live game on arbitrary lines: every command either acts or
// is one error line, the game never crashes, and no line makes it run for
// long. Waits, turns and the sizes a script may set are bounded here, as a
// script of a fuzzer's making would otherwise ask for hours of play.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "core/Game_config.h"
#include "core/Life_history.h"
#include "persistence/Params.h"
#include "platform/Files.h"
#include "platform/Game_data.h"
#include "platform/Number_format.h"
#include "scenes/App.h"

namespace {

const std::filesystem::path& Dir() {
    static const std::filesystem::path dir = [] {
        std::string tmpl = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/wf-fuzz-console-XXXXXX"
                                                                     : "/tmp/wf-fuzz-console-XXXXXX";
        if (!mkdtemp(tmpl.data())) std::abort();
        static std::filesystem::path made = tmpl;
        std::atexit([] { std::filesystem::remove_all(made); });
        return made;
    }();
    return dir;
}

// The line as the fuzzed script may run it, or "" to skip it.
std::string Bounded(const std::string& line, int& turns) {
    bool ok = true;
    const auto w = Console::Split(line, ok);
    if (!ok || w.empty()) return line;
    const std::string& cmd = w[0];
    if (cmd == "wait" && w.size() == 2) {
        float s = 0;
        return num::Parse_float(w[1], s) && s >= 0 && s <= 3 ? line : "wait 3";
    }
    // Weeks in a row (next N, next until, Play on's own buttons) count
    // every week they may play.
    int weeks = 0;
    if (cmd == "next") {
        int64_t n = 1;
        if (w.size() == 2 && (!num::Parse_long(w[1], n) || n < 1 || n > 5)) return "";
        weeks = int(n);
    } else if (cmd == "call" && w.size() >= 2) {
        if (w[1].rfind("Play_on.", 0) == 0 && w[1] != "Play_on.Set_stop") return "";
        if (w[1] == "Scene_manager.Next_m_btn" || w[1] == "Scene_manager.Next_move" ||
            w[1] == "Goals_next_move.End_game")
            weeks = 1;
    } else if (cmd == "press" && w.size() >= 2 && w[1].rfind("Play_on.", 0) == 0) {
        return "";
    }
    if (weeks > 0 && (turns += weeks) > 40) return "";
    if (cmd == "set" && w.size() == 3) {
        // Sizes and the figures that count turns to come stay in a life's range.
        int64_t v = 0;
        const bool number = num::Parse_long(w[2], v);
        const std::string& f = w[1];
        if (f.size() > 5 && f.compare(f.size() - 5, 5, ".size") == 0 && (!number || v > 64))
            return "";
        if ((f == "age" || f == "till_age_turns") && (!number || v < 0 || v > 4000)) return "";
    }
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path resources = game_data::Find(game_data::kTexts).dir;
    static const std::filesystem::path config = game_data::Find(game_data::kConfig).dir / game_data::kConfig;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string script;
    int turns = 0, lines = 0;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line) && lines < 200; ++lines) {
        std::string kept = Bounded(line, turns);
        if (!kept.empty()) script += kept + "\n";
    }

    const auto data_dir = Dir() / "data";
    std::filesystem::remove_all(data_dir);
    Params::Reset_class_values();
    Life_history::last_ended.reset();
    files::Inject_write_failure(0);
    num::Use_language("EN");
    App_options opt;
    opt.data_dir = data_dir;
    opt.resources = resources;
    opt.config = config;
    opt.seed = 7;
    opt.today = "2030-01-02";
    Recording_shell shell;
    Audio audio;
    App app(opt, shell, audio);
    std::ostringstream out;
    Console console(app, out);
    std::istringstream run(script);
    console.Run(run);
    return 0;
}
