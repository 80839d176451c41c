#include "scenes/App.h"

#include "core/Weekly_challenge.h"
#include "persistence/Life_file.h"
#include "platform/Files.h"

#include "scenes/Game_scene.h"
#include "scenes/Menu_scene.h"
#include "scenes/Tutorial_scene.h"

App::App(App_options o, Shell& sh, Audio& au) : App_services(std::move(o), sh, au) {
    files::Remove_stale_temps(opt.data_dir);
    // A life whose end a stop cut short is finished before anything else:
    // its entry in the hall of fame, its files gone.
    if (prefs.Has_key(Life_file::ended_key)) {
        std::string why;
        if (Life_file::Finish_end(opt.data_dir, prefs, nullptr, &why))
            Debug_log("the end of the last life is finished");
        else
            Debug_log("the end of the last life is not finished: " + why);
    }
    // A weekly challenge saved here goes on being recorded, from this start.
    Weekly_challenge::Resume_log(opt.data_dir, prefs.Has_key("Saved"));
    Switch(kMenu);
}

App::~App() {
    scene_.reset();
}

bool App::Pump() {
    if (pending_ < 0) return false;
    Switch(pending_);
    return true;
}

void App::Frame(double dt) {
    sched.Advance(dt);
    if (scene_) scene_->Frame();
    if (pending_ >= 0 && pending_async_) {
        // Building a scene takes no noticeable time; the bar still fills over
        // a quarter of a second so the player sees it move.
        progress_ = std::min(1.0f, progress_ + static_cast<float>(dt * 4.0));
        if (progress_ >= 1.0f) Switch(pending_);
    } else if (pending_ >= 0) {
        Switch(pending_);
    }
}

void App::Switch(int n) {
    pending_ = -1;
    pending_async_ = false;
    progress_ = 0;
    // Routines belong to the scene that started them.
    sched.Clear();
    scene_.reset();
    switch (n) {
        case kGame:
            scene_ = std::make_unique<Game_scene>(*this);
            break;
        case kTutorial:
            scene_ = std::make_unique<Tutorial_scene>(*this);
            break;
        default:
            scene_ = std::make_unique<Menu_scene>(*this);
            break;
    }
    scene_->Start();
}
