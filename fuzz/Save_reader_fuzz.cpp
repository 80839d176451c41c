// The save reader on arbitrary text: it must never crash, hang or grow
// without bound, and what it reads must save and read back to the same
// document (a save is a fixed point of load-then-save).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Game_config.h"
#include "persistence/Params.h"
#include "persistence/Saver.h"
#include "platform/Audio.h"
#include "platform/Shell.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"

namespace {

struct Harness {
    Recording_shell shell;
    Audio audio;
    std::unique_ptr<App> app;
    Harness() {
        char tmpl[] = "/tmp/wf-fuzz-save-XXXXXX";
        if (!mkdtemp(tmpl)) std::abort();
        static std::filesystem::path made = tmpl;
        std::atexit([] { std::filesystem::remove_all(made); });
        App_options opt;
        opt.data_dir = tmpl;
        opt.resources = WF_SOURCE_ASSETS;
        opt.config = Game_config::Default_path();
        app = std::make_unique<App>(opt, shell, audio);
        Params::Reset_class_values();
        app->Load_scene(App::kGame);
        app->Pump();
    }
    Game_scene& G() { return static_cast<Game_scene&>(app->Current()); }
    // A fresh scene's record, as a continue starts from.
    void Reset() {
        Game_scene& g = G();
        g.config.Apply_start(g.V);
        g.msg.Close_all_notices();
        app->debug_log.clear();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness h;
    Game_scene& g = h.G();
    h.Reset();
    g.loader.Restore(std::string(reinterpret_cast<const char*>(data), size));
    if (g.msg.notices.size() > size_t(Loader::max_notices) + 1) std::abort();

    const std::string once = Saver::Raw_text(g.V);
    h.Reset();
    g.loader.Restore(once);
    const std::string twice = Saver::Raw_text(g.V);
    if (once != twice || !g.msg.notices.empty()) {
        std::fprintf(stderr, "a saved game did not read back as it was written\n");
        std::abort();
    }
    return 0;
}
