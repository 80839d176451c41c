#pragma once
// The headless console: plays the game from commands, one per line, and
// prints what a player would see. Its words are fixed (see the console guide
// in the docs) because tests, bots and bug reports depend on them.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

class App;

class Console {
public:
    Console(App& app, std::ostream& out);
    // Runs one line; blank lines and comments do nothing.
    void Run_line(const std::string& line);
    // Runs every line of the stream until it ends or `quit`; returns the exit
    // status: 1 when any command failed, else 0.
    int Run(std::istream& in);

    static std::vector<std::string> Split(const std::string& line, bool& ok);

    // The longest line Run reads: a longer one is one error, and not run.
    static constexpr size_t max_line = 1u << 20;

    bool had_error = false;
    bool quit = false;

private:
    using Words = std::vector<std::string>;
    void Error(const std::string& why);
    // Runs a line by its first word, from the table of words in Exec.
    void Exec(const Words& w);
    // The words, one each: they check their arguments and the scene, then
    // act as the player would.
    void New(const Words& w);
    void Continue(const Words& w);
    void Menu(const Words& w);
    void Next(const Words& w);
    void Call(const Words& w);
    void Press(const Words& w);
    void Put(const Words& w);
    void Show_hide(const Words& w);
    void Rand(const Words& w);
    void Wait(const Words& w);
    void Get(const Words& w);
    void Set(const Words& w);
    void Print(const Words& w);
    void Close(const Words& w);
    // coach on, off, skip, dismiss, again.
    void Coach(const Words& w);
    void Quit(const Words& w);
    // As closing the game and starting it again on the same data folder:
    // the scene ends without saving and the menu starts afresh.
    void Restart(const Words& w);
    // export life N FILE: a past life's card.
    void Export(const Words& w);
    void Print_lives(const Words& w);
    void Print_milestones(const Words& w);
    // get (value null) or set one field of the record.
    void Field_op(const std::string& field, const std::string* value);
    void Settle();
    bool Need_scene(int idx, const char* what);
    // A continued game is still waiting for its save to be read.
    bool Loading_game() const;
    App& app_;
    std::ostream& out_;
};
