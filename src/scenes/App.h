#pragma once
// The application: the services every scene shares (preference store, random
// source, clock, sound, shell) and the current scene. Scene changes asked for
// during an operation happen after it returns, at the next Pump.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Pref_store.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/Shell.h"
#include "scenes/Scene.h"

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
};

class App {
public:
    enum Scene_id { kMenu = 0, kGame = 1, kTutorial = 2 };

    App(App_options opt, Shell& shell, Audio& audio);
    ~App();

    // Loads a scene at the next Pump (synchronous load).
    void Load_scene(int n);
    // Loads a scene in the background: Load_progress() runs 0..1 over a few
    // frames and the switch happens when it is complete.
    void Load_scene_async(int n);
    bool Loading() const { return pending_ >= 0; }
    float Load_progress() const { return progress_; }
    // Finishes a pending scene change; returns true when the scene changed.
    bool Pump();
    // One frame of real time.
    void Frame(double dt);

    Scene& Current() { return *scene_; }
    int Scene_index() const { return scene_ ? scene_->Index() : -1; }
    void Debug_log(const std::string& line);

    App_options opt;
    Shell& shell;
    Audio& audio;
    Pref_store prefs;
    Random rnd;
    Scheduler sched;
    std::vector<std::string> debug_log;
    bool echo_debug_log = false;

private:
    void Switch(int n);
    std::unique_ptr<Scene> scene_;
    int pending_ = -1;
    bool pending_async_ = false;
    float progress_ = 0;
};
