#pragma once
// The advert service: rewarded videos and the callbacks that say how they
// ended. The game is a desktop game without an advert network, so the service
// it ships is a local one: its "video" is a short in-game break that always
// runs to the end and never talks to a network. Tests put fakes behind the
// same interface to play out failed and skipped videos.
#include <functional>
#include <string>
#include <vector>

#include "platform/Scheduler.h"
#include "platform/Ui_model.h"

// How a video ended; the numbers are the service's own.
enum class Show_result { Failed = 0, Skipped = 1, Finished = 2 };

class Advert_listener {
public:
    virtual ~Advert_listener() = default;
    virtual void On_ready(const std::string& placement) = 0;
    virtual void On_error(const std::string& message) = 0;
    virtual void On_start(const std::string& placement) = 0;
    virtual void On_finish(const std::string& placement, Show_result result) = 0;
};

class Advert_service {
public:
    virtual ~Advert_service() = default;
    // Whether adverts can be shown on this device at all.
    virtual bool Supported() const = 0;
    // May be called again at any time; a second call with the same id keeps
    // whatever is loaded or playing.
    virtual void Initialise(const std::string& game_id, bool test_mode) = 0;
    virtual bool Is_ready(const std::string& placement) const = 0;
    // Starts the placement's video; the end arrives through On_finish.
    virtual void Show(const std::string& placement) = 0;

    void Add_listener(Advert_listener* l);
    void Remove_listener(Advert_listener* l);

protected:
    // Calls every listener; a listener may remove itself while being called.
    void Each_listener(const std::function<void(Advert_listener&)>& f);

private:
    std::vector<Advert_listener*> listeners_;
};

// The shipped service. Once initialised it has the rewarded placement ready;
// showing it opens the break panel for `break_seconds` of real time (the
// scheduler's), then reports the video as finished. While a break runs the
// placement is not ready, so it cannot be started twice.
class Local_advert_service : public Advert_service {
public:
    static constexpr const char* kRewarded = "rewardedVideo";

    explicit Local_advert_service(Scheduler& sched, double break_seconds = 5.0);
    ~Local_advert_service() override;
    Local_advert_service(const Local_advert_service&) = delete;
    Local_advert_service& operator=(const Local_advert_service&) = delete;

    bool Supported() const override { return true; }
    void Initialise(const std::string& game_id, bool test_mode) override;
    bool Is_ready(const std::string& placement) const override;
    void Show(const std::string& placement) override;

    bool Initialised() const { return initialised_; }
    bool Playing() const { return playing_; }
    const std::string& Game_id() const { return game_id_; }
    int Initialise_count() const { return init_count_; }

    // What the player sees during the break: a diamond and a bar that fills.
    struct Break_panel : Panel {
        Break_panel() : Panel("ad_break") {}
        Image diamond{this, "diamond"};
        Progress_bar progress{this, "progress"};
    } break_panel;

private:
    void Finish();

    Scheduler& sched_;
    double break_seconds_;
    std::string game_id_;
    bool initialised_ = false;
    bool playing_ = false;
    int init_count_ = 0;
    double started_at_ = 0;
    Scheduler::Id frame_id_ = 0, timer_id_ = 0;
};
