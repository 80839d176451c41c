/*
 * Runs callbacks on a clock moved by Advance: first the per-frame ones, then the timers that have
 * come due, earliest first. Both kinds draw ids from one counter, so Cancel can search both lists
 * with one id.
 */
#include "platform/Scheduler.h"

#include <algorithm>

Scheduler::Id Scheduler::Every_frame(std::function<void()> f) {
    frames_.push_back({next_, std::move(f)});
    return next_++;
}

Scheduler::Id Scheduler::After(double seconds, std::function<void()> f) {
    timers_.push_back({next_, now_ + seconds, std::move(f)});
    return next_++;
}

void Scheduler::Cancel(Id id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
    std::erase_if(frames_, [id](const Frame& t) { return t.id == id; });
}

void Scheduler::Clear() {
    timers_.clear();
    frames_.clear();
}

double Scheduler::Until_next() const {
    double due = never;
    for (const auto& t : timers_) due = std::min(due, t.due);
    return due == never ? never : std::max(0.0, due - now_);
}

bool Scheduler::Advance(double dt) {
    now_ += dt;
    bool ran = !frames_.empty();
    // Callbacks may add or cancel entries: work on copies of the ids.
    std::vector<Id> ids;
    for (auto& f : frames_) ids.push_back(f.id);
    for (Id id : ids) {
        auto it = std::find_if(frames_.begin(), frames_.end(), [id](auto& f) { return f.id == id; });
        if (it != frames_.end()) {
            // Called through a copy, since a callback that cancels itself destroys the stored
            // function while it runs.
            auto fn = it->f;
            fn();
        }
    }
    for (;;) {
        auto it = std::min_element(timers_.begin(), timers_.end(),
                                   [](auto& a, auto& b) { return a.due < b.due; });
        // The slack absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, yet a timer
        // due at 1.0 still fires.
        if (it == timers_.end() || it->due > now_ + 1e-9) break;
        auto fn = std::move(it->f);
        timers_.erase(it);
        // The clock already holds the whole step: After(0.5) called here in a step from 0 to 1
        // comes due at 1.5.
        fn();
        ran = true;
    }
    return ran;
}
