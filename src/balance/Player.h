#pragma once
// A bot's hands on one game: presses the operations a player reaches, by the
// names the console's `call` uses, and the console's scene-level words (new
// game, next move). It reads the record and the panels to decide; it never
// sets a field.
#include <charconv>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Commands.h"

class App;
class Game_scene;
class Variables;

class Player {
public:
    explicit Player(App& app) : app_(app) {}

    bool In_game() const;
    Game_scene& G();
    const Variables& V();

    // Runs a registered operation with its arguments, as `call` would, then
    // lets a scene change it asked for happen. Closes the notices it raised
    // and returns how many there were: a refusal shows one.
    template <class... A>
    int Call(const std::string& op, A... a) {
        Commands::Args args;
        args.reserve(sizeof...(A));
        (args.push_back(Text(a)), ...);
        return Run(op, args);
    }
    void Show(const std::string& panel);
    void Hide(const std::string& panel);
    // The panel itself is open (its tab need not be).
    bool Shown(const std::string& panel);

    // The console's `new`: the new-game panel's choices and its button;
    // `rules` as `new` takes them (challenges, scenario=NAME).
    void New_game(int country, int biogr, const std::string& name,
                  const std::vector<std::string>& rules = {});
    // The next-move button; true when a turn was played.
    bool Next();
    int Turns();
    // Texts of the notices raised by the last operation, oldest first.
    const std::vector<std::string>& Notices() const { return notices_; }

private:
    int Run(const std::string& op, const Commands::Args& args);
    void Settle();
    int Take_notices();

    template <class T>
    static std::string Text(T v) {
        if constexpr (std::is_same_v<T, bool>) {
            return v ? "true" : "false";
        } else if constexpr (std::is_floating_point_v<T>) {
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, float(v));
            return std::string(buf, r.ptr);
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(v);
        } else {
            return std::string(v);
        }
    }

    App& app_;
    std::vector<std::string> notices_;
};
