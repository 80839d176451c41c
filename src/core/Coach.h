#pragma once
// The coach: a first life taught in the real game, one thing at a time. A
// short card beside the page names what to do next and points at the control
// that does it; it moves on when the player has done it or skips it. Where
// the player seems stuck for weeks, a one-line hint offers what might help.
// The coach only reads the record: it never changes the game, draws nothing
// from the random source and writes only its own keys of the preference
// store. Its steps and hints are data (coach.xml).
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Controller.h"
#include "core/Record_condition.h"
#include "text/Coach_text.h"

// One thing to learn: the text to show, the control that does it (named as
// the window's probe names it) and the controls on the way there, nearest
// first (a tab, then the line of a list), when it may come (`when`) and what
// ends it (`done`; without one, the player's "Got it").
struct Coach_step {
    std::string id, text, control;
    std::vector<std::string> via;
    Record_condition when, done;
};

// A condition that, held at the start of `weeks` weeks in a row, shows
// the hint's one line, once.
struct Coach_hint {
    std::string id, text, control;
    Record_condition holds;
    int weeks = 1;
};

// What assets/coach.xml holds.
struct Coach_book {
    std::vector<Coach_step> steps;
    std::vector<Coach_hint> hints;
    // The file's steps and hints; throws std::runtime_error naming the file,
    // the step or hint and what is wrong with it.
    static Coach_book Read(const std::filesystem::path& file, const Condition_names& names = {});
    static Coach_book Parse(std::string_view text, const std::string& file,
                            const Condition_names& names = {});
    // Every text key the book names.
    std::vector<std::string> Keys() const;
};

class Coach : public Controller {
public:
    explicit Coach(Game_context& g);

    // Set by the scene: the facts its conditions read, the names they may
    // use, and whether a control (by the probe's name) is on screen.
    Condition_scene scene;
    Condition_names names;
    std::function<bool(std::string_view control)> on_screen;
    // Where the data file is; set by the scene before Start.
    std::filesystem::path book_file;

    // Scene start: the book, its texts and what this player has seen.
    void Start();
    // After every move of the player: ends what is done, picks what comes.
    void Update();
    // A week is about to be played: the hints count their weeks on the
    // record as the player leaves it.
    void Week_starts();

    // The card's buttons and the console's coach words.
    void Skip();     // "Got it" or "Skip": the step is done
    void Dismiss();  // the hint goes, for good
    void Stop();     // the tour ends; the settings bring the coach back
    void Set_on(bool on);
    void Again();  // every step and hint comes back

    bool On() const { return on_; }
    // The step on the card, or null; its text; the control to point at now.
    const Coach_step* Step() const;
    std::string Step_text() const;
    const std::string& Showing() const { return showing_; }
    const Coach_hint* Hint() const;
    std::string Hint_text() const;
    // `print coach`: the state, one item a line.
    std::vector<std::string> Print() const;

    Coach_book book;
    Coach_text texts;
    std::string error;  // why the book could not be read; the coach then rests

private:
    void Load_progress();
    bool Available(const Coach_step& s, std::string* showing) const;
    void Choose();

    bool on_ = false;
    int step_ = -1, hint_ = -1;
    std::string showing_;
    std::set<std::string> done_steps_, shown_hints_;
    std::vector<int> streaks_;
};
