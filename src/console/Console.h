#pragma once
// The headless console: plays the game from commands, one per line, and
// prints what a player would see. Its words are fixed (see the console guide
// in the docs) because tests, bots and bug reports depend on them.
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

    bool had_error = false;
    bool quit = false;

private:
    void Error(const std::string& why);
    void Exec(const std::vector<std::string>& w);
    void Print(const std::vector<std::string>& w);
    // get (value null) or set one field of the record.
    void Field_op(const std::string& field, const std::string* value);
    void Settle();
    bool Need_scene(int idx, const char* what);
    App& app_;
    std::ostream& out_;
};
