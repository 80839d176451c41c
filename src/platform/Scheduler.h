#pragma once
// Real time as the game sees it: a clock that the window or the console
// advances frame by frame, every-frame callbacks, and routines that wait a
// span of real time before they go on.
#include <cstdint>
#include <functional>
#include <vector>

class Scheduler {
public:
    using Id = uint64_t;
    static constexpr double frame_seconds = 1.0 / 60.0;

    // Runs f every frame until cancelled.
    Id Every_frame(std::function<void()> f);
    // Runs f once, after `seconds` of real time.
    Id After(double seconds, std::function<void()> f);
    void Cancel(Id id);
    void Clear();

    // One frame of dt seconds: every-frame callbacks first, then the waits
    // that fell due, in the order they fall due.
    void Advance(double dt);
    double Now() const { return now_; }
    // Something is waiting: the window keeps animating instead of sleeping.
    bool Busy() const { return !timers_.empty() || !frames_.empty(); }

private:
    struct Timer { Id id; double due; std::function<void()> f; };
    struct Frame { Id id; std::function<void()> f; };
    double now_ = 0;
    Id next_ = 1;
    std::vector<Timer> timers_;
    std::vector<Frame> frames_;
};
