/*
 * Plays a timed break as the rewarded video and tells the listeners how it went. Show starts two
 * scheduler jobs, one that moves the bar every frame and one that calls Finish when the time is
 * up. playing_ is set from Show to Finish, and Is_ready reads it to refuse a second start.
 */
#include "platform/Advert_service.h"

#include <algorithm>

void Advert_service::Add_listener(Advert_listener* l) {
    if (l && std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end())
        listeners_.push_back(l);
}

void Advert_service::Remove_listener(Advert_listener* l) { std::erase(listeners_, l); }

void Advert_service::Each_listener(const std::function<void(Advert_listener&)>& f) {
    // A copy: a listener that goes away in its callback must not upset the loop.
    auto ls = listeners_;
    // The second search skips a listener removed by an earlier callback of the same round, whose
    // pointer may no longer be valid. One added meanwhile waits for the next event.
    for (Advert_listener* l : ls)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) f(*l);
}

Local_advert_service::Local_advert_service(Scheduler& sched, double break_seconds)
    : sched_(sched), break_seconds_(break_seconds) {
    break_panel.diamond.kind = "diamond";
}

Local_advert_service::~Local_advert_service() {
    // The scheduler outlives the scene that owns this service.
    sched_.Cancel(frame_id_);
    sched_.Cancel(timer_id_);
}

void Local_advert_service::Initialise(const std::string& game_id, bool /*test_mode*/) {
    ++init_count_;
    game_id_ = game_id;
    if (initialised_) return;
    initialised_ = true;
    Each_listener([](Advert_listener& l) { l.On_ready(kRewarded); });
}

bool Local_advert_service::Is_ready(const std::string& placement) const {
    return initialised_ && !playing_ && placement == kRewarded;
}

void Local_advert_service::Show(const std::string& placement) {
    if (!Is_ready(placement)) {
        const std::string why = !initialised_      ? "not initialised"
                                : playing_         ? "a video is already playing"
                                                   : "unknown placement " + placement;
        // A refused Show still ends in On_finish, so a caller waiting for the end gets one.
        Each_listener([&](Advert_listener& l) {
            l.On_error(why);
            l.On_finish(placement, Show_result::Failed);
        });
        return;
    }
    playing_ = true;
    started_at_ = sched_.Now();
    break_panel.progress.fill = 0;
    break_panel.Show();
    frame_id_ = sched_.Every_frame([this] {
        // Two seconds into a five-second break give 0.4; a break of no length counts as full,
        // which avoids dividing by zero.
        double f = break_seconds_ > 0 ? (sched_.Now() - started_at_) / break_seconds_ : 1.0;
        break_panel.progress.fill = static_cast<float>(std::clamp(f, 0.0, 1.0));
    });
    timer_id_ = sched_.After(break_seconds_, [this] { Finish(); });
    Each_listener([&](Advert_listener& l) { l.On_start(placement); });
}

void Local_advert_service::Finish() {
    sched_.Cancel(frame_id_);
    frame_id_ = timer_id_ = 0;
    // Cleared before the listeners are called, so that one of them can start the next video from
    // its On_finish.
    playing_ = false;
    break_panel.progress.fill = 1;
    break_panel.Hide();
    Each_listener([](Advert_listener& l) { l.On_finish(kRewarded, Show_result::Finished); });
}
