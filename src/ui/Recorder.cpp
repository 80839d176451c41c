// The window's recording in the console's words.
#include "ui/Recorder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <system_error>

#include "platform/Scheduler.h"
#include "scenes/App.h"

namespace ui {

namespace {

// The console's longest wait, and its clock: waits are whole frames.
constexpr double kLongest_wait = 36000;

// Built from whole milliseconds: 1050 gives "1" and a rest of 50, padded to "050" and trimmed to
// "1.05".
std::string Seconds(int64_t frames) {
    // Three decimals read back to the same count of frames.
    int64_t ms = std::llround(double(frames) * Scheduler::frame_seconds * 1000.0);
    std::string s = std::to_string(ms / 1000);
    // A whole count of seconds skips the trimming, so "10" keeps its zero.
    if (int64_t rest = ms % 1000) {
        std::string d = std::to_string(rest);
        s += "." + std::string(3 - d.size(), '0') + d;
        while (s.back() == '0') s.pop_back();
    }
    return s;
}

}  // namespace

bool Recorder::Open(const std::filesystem::path& file, uint64_t seed, bool saved,
                    const std::string& lang, std::string& why) {
    // A value still held goes to the previous recording before its file is closed.
    Close();
    out_.open(file, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out_) {
        why = "cannot write " + file.string();
        return false;
    }
    active_ = true;
    in_memory_ = false;
    failed_ = false;
    Write("# Weekly Fortune " WF_VERSION
          ", played in the window and recorded as console commands.");
    Write("# Replay it with: weekly-fortune --headless --seed " + std::to_string(seed) +
          " THIS_FILE");
    Write(std::string("# It starts in the menu, ") +
          (saved ? "with a saved game (replay it beside a copy of that save)"
                 : "with no saved game") +
          (lang.empty() ? ", before a language is chosen." : ", in language " + lang + "."));
    // The stream buffers the header, so a write error may show only once it is flushed.
    Flush();
    if (!out_) {
        why = "cannot write " + file.string();
        Close();
        return false;
    }
    return true;
}

void Recorder::Open_in_memory(uint64_t seed) {
    Close();
    active_ = in_memory_ = true;
    // Cleared after Close, which may still add a held value to the previous run's lines.
    lines.clear();
    Write("# seed " + std::to_string(seed));
}

void Recorder::Open_tap_only() {
    Close();
    active_ = true;
    in_memory_ = false;
    failed_ = false;
}

bool Recorder::Take_failure() {
    bool f = failed_;
    failed_ = false;
    return f;
}

void Recorder::Write(const std::string& line) {
    if (!active_) return;
    if (tap) tap(line);
    if (in_memory_) {
        lines.push_back(line);
        return;
    }
    if (!out_.is_open()) return;  // the tap only
    out_ << line << '\n';
    if (!out_) {
        // A full disk or a lost folder: the game goes on unrecorded.
        failed_ = true;
        active_ = false;
        out_.close();
    }
}

// Moves written_ on by the whole frames written, not to `now`, so rounding never adds up. Commands
// 0.4 of a frame apart give 0 frames, then 1 (0.8 rounded), and the next counts from 1.0.
void Recorder::Write_wait(double now) {
    int64_t frames = std::llround((now - written_) / Scheduler::frame_seconds);
    if (frames <= 0) return;
    written_ += double(frames) * Scheduler::frame_seconds;
    const auto most = int64_t(kLongest_wait / Scheduler::frame_seconds);
    // 80000 seconds come out as waits of about 36000, 36000 and 8000.
    while (frames > 0) {
        int64_t n = std::min(frames, most);
        Write("wait " + Seconds(n));
        frames -= n;
    }
}

void Recorder::Line(double now, const std::string& line) {
    if (!active_) return;
    // The held value goes out before the new wait, because its own wait was written when it was
    // first held.
    Flush();
    Write_wait(now);
    Write(line);
}

// The wait is written at the first value and the line only at the flush. A drag from 2 s to 3 s,
// then a command at 5 s, gives the wait up to 2, the last value, a wait of 3 and the command.
void Recorder::Value(double now, const void* control, const std::string& line) {
    if (!active_) return;
    if (!pending_.empty() && pending_control_ == control) {
        pending_ = line;
        return;
    }
    Flush();
    Write_wait(now);
    pending_ = line;
    pending_control_ = control;
}

void Recorder::Note(const std::string& text) {
    if (!active_) return;
    Flush();
    Write("# " + Word(text));
}

void Recorder::Follow(App& app) {
    const void* s = &app.Current();
    if (s == scene_) return;
    // A held value belongs to the old scene, so it is written before the clock changes.
    Flush();
    scene_ = s;
    written_ = app.sched.Now();
}

void Recorder::Flush() {
    if (!pending_.empty()) {
        std::string line = std::move(pending_);
        // Emptied explicitly, since a moved-from string has no guaranteed content and an empty one
        // means nothing is held.
        pending_.clear();
        pending_control_ = nullptr;
        Write(line);
    }
    // On disk before the window rests: a crash later loses nothing of it.
    if (active_ && !in_memory_ && out_.is_open()) {
        out_.flush();
        if (!out_) {
            failed_ = true;
            active_ = false;
            out_.close();
        }
    }
}

void Recorder::Close() {
    // Must come while active_ is still set, or Write would drop the held value.
    Flush();
    if (out_.is_open()) out_.close();
    active_ = false;
    scene_ = nullptr;
    written_ = 0;
}

std::string Recorder::Word(const std::string& s) {
    std::string clean = s;
    for (char& ch : clean)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = ' ';
    // Empty text becomes "" so that it still counts as a word; say "hi" becomes "say ""hi""".
    bool plain = !clean.empty() && clean[0] != '"' && clean.find(' ') == std::string::npos;
    if (plain) return clean;
    std::string out = "\"";
    for (char ch : clean) {
        if (ch == '"') out += '"';
        out += ch;
    }
    return out + "\"";
}

std::string Recorder::Number(float v) {
    char buf[32];
    // to_chars ignores the locale, so the decimal mark stays a point; it adds no terminating zero,
    // hence r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::filesystem::path Recorder::Next_file(const std::filesystem::path& dir, int keep) {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &tm);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The oldest go, so that recordings never fill the disk.
    std::vector<std::filesystem::path> old;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        std::string n = e.path().filename().string();
        if (n.rfind("recording-", 0) == 0 && e.path().extension() == ".txt")
            old.push_back(e.path());
    }
    // The stamp runs from year to second, so name order is age order.
    std::sort(old.begin(), old.end());
    // Leaves room for the new file: with keep 20 and 23 found, four go and 19 stay. Adding to i,
    // rather than subtracting from the size, avoids unsigned wrap when few exist.
    for (size_t i = 0; i + size_t(std::max(keep - 1, 0)) < old.size(); ++i)
        std::filesystem::remove(old[i], ec);
    std::filesystem::path f = dir / ("recording-" + std::string(stamp) + ".txt");
    // A second recording within the same second gets "-2", the next "-3".
    for (int n = 2; std::filesystem::exists(f, ec); ++n)
        f = dir / ("recording-" + std::string(stamp) + "-" + std::to_string(n) + ".txt");
    return f;
}

}  // namespace ui
