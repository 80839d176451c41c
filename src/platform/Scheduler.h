#pragma once
// Real time as the game sees it: a clock that the window or the console
// advances frame by frame, every-frame callbacks, and routines that wait a
// span of real time before they go on.
#include <cstdint>
#include <functional>
#include <limits>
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
    // that fell due, in the order they fall due. True when anything ran.
    bool Advance(double dt);
    double Now() const { return now_; }
    // Something is waiting or runs every frame.
    bool Busy() const { return !timers_.empty() || !frames_.empty(); }
    // Something runs every frame: the window has to keep drawing.
    bool Animating() const { return !frames_.empty(); }
    // Seconds from now until the next wait falls due (0 when one is due
    // already), infinity when none waits: a window can sleep that long.
    double Until_next() const;
    static constexpr double never = std::numeric_limits<double>::infinity();

private:
    struct Timer { Id id; double due; std::function<void()> f; };
    struct Frame { Id id; std::function<void()> f; };
    double now_ = 0;
    Id next_ = 1;
    std::vector<Timer> timers_;
    std::vector<Frame> frames_;
};
