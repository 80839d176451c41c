// The configuration (game.xml) on arbitrary text: it is refused with a
// Config_error or taken whole, never a crash. One that is taken gives a
// starting record whose save reads back to the same save, and a game scene
// that starts on it and plays two weeks.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "core/Game_config.h"
#include "core/Life_history.h"
#include "persistence/Params.h"
#include "persistence/Save_limits.h"
#include "persistence/Save_reader.h"
#include "persistence/Saver.h"
#include "platform/Game_data.h"
#include "platform/Number_format.h"
#include "scenes/App.h"

namespace {

const std::filesystem::path& Dir() {
    static const std::filesystem::path dir = [] {
        std::string tmpl = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/wf-fuzz-config-XXXXXX"
                                                                     : "/tmp/wf-fuzz-config-XXXXXX";
        if (!mkdtemp(tmpl.data())) std::abort();
        static std::filesystem::path made = tmpl;
        std::atexit([] { std::filesystem::remove_all(made); });
        return made;
    }();
    return dir;
}

void Play(const Game_config& cfg, const std::filesystem::path& file, std::string_view text) {
    // The starting record saves and reads back to the same save.
    Variables start;
    cfg.Apply_start(start);
    const Save_limits limits = Save_limits::Of_game(cfg);
    const std::string saved = Saver::Raw_text(start, limits);
    Variables back;
    cfg.Apply_start(back);
    Save_reader reader(limits, [](const std::string&) {});
    if (!reader.Read(saved, back)) std::abort();
    if (Saver::Raw_text(back, limits) != saved) std::abort();

    // A game starts on it and plays: scenes read their own sections.
    {
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        f.write(text.data(), std::streamsize(text.size()));
    }
    const auto data_dir = Dir() / "data";
    std::filesystem::remove_all(data_dir);
    Params::Reset_class_values();
    Life_history::last_ended.reset();
    num::Use_language("EN");
    App_options opt;
    opt.data_dir = data_dir;
    opt.resources = game_data::Find(game_data::kTexts).dir;
    opt.config = file;
    opt.prefs_in_memory = true;
    opt.today = "2030-01-02";
    Recording_shell shell;
    Audio audio;
    App app(opt, shell, audio);
    std::ostringstream out;
    Console console(app, out);
    std::istringstream script("new 1 4 \"Ann Lee\"\nnext\nnext\nmenu\ncontinue\nwait 1.2\nnext\n");
    console.Run(script);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto file = Dir() / "game.xml";
    std::unique_ptr<Game_config> cfg;
    try {
        cfg = std::make_unique<Game_config>(file, text);
    } catch (const Config_error&) {
        return 0;  // refused, with the reason: what a player sees
    }

    // The tables a subsystem reads are checked when it first reads them:
    // a Config_error from any of them is a refusal too.
    try {
        Play(*cfg, file, text);
    } catch (const Config_error&) {
    }
    return 0;
}
