#pragma once
// What the application offers every scene and controller: the options it was
// started with, the preference store, the random source, the clock's
// routines, sound, the shell, the debug log and the loading of scenes. The
// application (scenes/App.h) is this plus the scene it runs; controllers see
// only this, so they never depend on the scenes that own them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Pref_store.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/Shell.h"

struct App_options {
    std::filesystem::path data_dir;
    std::filesystem::path resources;  // holds Lang/EN.xml …
    std::filesystem::path config;     // the game screen's configuration file
    uint64_t seed = 1;
    // Today's date, YYYY-MM-DD, for the hall of fame; empty when not known.
    std::string today;
    // Balance runs keep the preference store (and the save's copy in it) in
    // memory; the game itself always writes it through to disk.
    bool prefs_in_memory = false;
    // Balance runs keep the save's file copy (never read back) in memory:
    // the document is built as always, and not written to a file.
    bool save_file_in_memory = false;
};

class App_services {
public:
    enum Scene_id { kMenu = 0, kGame = 1, kTutorial = 2 };

    App_services(App_options o, Shell& sh, Audio& au);
    virtual ~App_services() = default;
    App_services(const App_services&) = delete;
    App_services& operator=(const App_services&) = delete;

    // Loads a scene at the next Pump (synchronous load).
    void Load_scene(int n);
    // Loads a scene in the background: Load_progress() runs 0..1 over a few
    // frames and the switch happens when it is complete.
    void Load_scene_async(int n);
    bool Loading() const { return pending_ >= 0; }
    float Load_progress() const { return progress_; }
    void Debug_log(const std::string& line);

    App_options opt;
    Shell& shell;
    Audio& audio;
    Pref_store prefs;
    Random rnd;
    Scheduler sched;
    std::vector<std::string> debug_log;
    bool echo_debug_log = false;

protected:
    int pending_ = -1;
    bool pending_async_ = false;
    float progress_ = 0;
};
