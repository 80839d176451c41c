#pragma once
// A recording of what the player does in the window, in the console's
// words, so that the headless console plays the same game again:
//
//   weekly-fortune --headless --seed N RECORDING
//
// The controls of the game's panels are written as `press` and `put` by
// their names in the scene, the tabs as `show` and `hide`, the next-move
// and menu buttons as `next` and `menu`, what else the window asks of the
// game as `call`, and the time between them as `wait` (the waits of the
// game itself, a continued game's load or an advert's break, fall at the
// same place). Nothing else goes in: no paths, nothing of the machine.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

class App;

namespace ui {

class Recorder {
public:
    // Starts a recording into a file (made anew); false, with the reason,
    // when it cannot be written. `seed` is the random source's, `saved`
    // whether a saved game was there when the window opened, `lang` the
    // language code chosen then (empty when none was).
    bool Open(const std::filesystem::path& file, uint64_t seed, bool saved, const std::string& lang,
              std::string& why);
    // Or into memory only, for the tests (`lines` holds what is written).
    void Open_in_memory(uint64_t seed);
    // Or to nothing but the tap: the moves of a weekly challenge are kept
    // whether or not the player records the game.
    void Open_tap_only();
    bool Active() const { return active_; }
    // Written somewhere the player asked for: a file (or memory, in tests).
    bool Recording() const { return active_ && (in_memory_ || out_.is_open()); }
    // A write failed since the last look: the recording has stopped.
    bool Take_failure();

    // A command at `now` on the scene's clock; the time since the last one
    // goes before it as a wait.
    void Line(double now, const std::string& line);
    // A control's new value. The next value of the same control, with
    // nothing between, takes its place: a drag or a typed name is one line.
    void Value(double now, const void* control, const std::string& line);
    // A comment, for what cannot be written as a command.
    void Note(const std::string& text);
    // Call once per frame: a new scene starts its clock afresh, as the
    // console loads a scene within the command that asks for it.
    void Follow(App& app);
    // Writes what waits in memory (the window calls this before it sleeps).
    void Flush();
    void Close();

    // A word of a command as the console reads it back: as it is, or in
    // double quotes (a quote inside doubled), control characters as spaces.
    static std::string Word(const std::string& s);
    // A number in its shortest form that reads back to the same float.
    static std::string Number(float v);
    // A recording's file in the data directory, named by the time it
    // started so that a player finds it; at most `keep` of them are kept.
    static std::filesystem::path Next_file(const std::filesystem::path& dir, int keep = 20);

    std::vector<std::string> lines;  // in memory only: what was written
    // Every command line written, as it is written, wherever it goes.
    std::function<void(const std::string&)> tap;

private:
    void Write(const std::string& line);
    void Write_wait(double now);

    bool active_ = false, in_memory_ = false, failed_ = false;
    std::ofstream out_;
    double written_ = 0;  // scene time up to which the waits are written
    const void* scene_ = nullptr;
    std::string pending_;  // a control's value not yet written
    const void* pending_control_ = nullptr;
};

}  // namespace ui
