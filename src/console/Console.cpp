/*
 * Runs a text script against the game: each line is split into words, the first word picks a
 * handler from a table, and the handler acts on the current scene through its named operations,
 * controls, panels or record fields. Run reads the lines, Run_line splits and logs one and passes
 * it to Exec, and Settle then finishes scene loads and lets the coach catch up before the next
 * line. A handler refuses by throwing Command_error, which Run_line turns into an "error:" line,
 * while Need_scene prints its own error and the handler just returns. Errors do not stop the
 * script, but they make Run return 1.
 */
#include "console/Console.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string_view>
#include <utility>

#include "core/Card_face.h"
#include "core/Card_show.h"
#include "core/Coach_prefs.h"
#include "core/History_row.h"
#include "core/Life_history.h"
#include "core/Life_rules.h"
#include "core/Lives_keys.h"
#include "core/Milestone_book.h"
#include "core/Variables_fields.h"
#include "core/Weekly_challenge.h"
#include "menu/New_game_tbl.h"
#include "persistence/Hall_of_fame.h"
#include "persistence/Lives_archive.h"
#include "persistence/Milestone_file.h"
#include "platform/Ui_model.h"
#include "platform/Widget_path.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"
#include "text/Lives_text.h"
#include "text/Story_text.h"

namespace {

// Indexed by the scene number that App gives, so the order must match App's scene constants; a new
// scene needs its name added here and the range test in Print widened.
const char* kSceneNames[] = {"menu", "game", "tutorial"};

// "name[3][4]" -> base "name", indexes {3, 4}; false when malformed.
bool Parse_path(const std::string& s, std::string& base, std::vector<size_t>& idx,
                std::string& rest) {
    // What follows the indexes goes to rest without its dot: "a[3][4].b[1]" gives base "a", idx
    // {3, 4} and rest "b[1]". The caller decides what rest means.
    size_t i = 0;
    while (i < s.size() && s[i] != '[' && s[i] != '.') ++i;
    base = s.substr(0, i);
    idx.clear();
    while (i < s.size() && s[i] == '[') {
        size_t close = s.find(']', i);
        if (close == std::string::npos) return false;
        int64_t v;
        // The sign is tested before the cast below, since a negative number turned into size_t
        // would become a huge index. Empty brackets hold no number and are refused too.
        if (!num::Parse_long(s.substr(i + 1, close - i - 1), v) || v < 0) return false;
        idx.push_back(size_t(v));
        i = close + 1;
    }
    rest = i < s.size() ? s.substr(i) : "";
    // Only a dot may follow the name and its indexes, so "a[3]b" is malformed rather than read as
    // a[3].
    if (!rest.empty() && rest[0] != '.') return false;
    if (!rest.empty()) rest.erase(0, 1);
    return !base.empty();
}

// Reads or writes one entry of a field table; shared by the record and the
// company fields.
template <class R>
bool Access(const Field_desc<R>& f, R& r, const std::vector<size_t>& idx, const std::string& rest,
            const std::string* value, std::string& out, std::string& err) {
    // A null value means read, otherwise write. The size part is settled first because it takes no
    // index, while the checks further down demand the exact number of them. On failure err holds
    // the reason and the result is false; the comma in each such return sets err and then yields
    // false.
    if (rest == "size") {
        if (!idx.empty() || f.shape == Field_shape::Scalar) return err = "no size for this field", false;
        if (value) {
            int64_t n;
            // A field without a resize function has a fixed size. The upper limit keeps a mistyped
            // number from asking for a huge amount of memory.
            if (!f.resize || !num::Parse_long(*value, n) || n < 0 || n > 100000)
                return err = "cannot set this size", false;
            f.resize(r, size_t(n));
        }
        // Read again after a resize, so the answer shows the size the field has now and not the
        // one asked for.
        out = num::Int(int64_t(f.size(r)));
        return true;
    }
    if (!rest.empty()) return err = "unknown part ." + rest, false;
    // A scalar takes no index, a graph takes row and column, and the other shapes take one.
    size_t need = f.shape == Field_shape::Scalar ? 0 : f.shape == Field_shape::Graph ? 2 : 1;
    if (f.shape == Field_shape::Companies) return err = "use bus_data[i].field or bus_data.size", false;
    if (idx.size() != need) return err = "expected " + std::to_string(need) + " index(es)", false;
    size_t i = need ? idx[0] : 0, j = need == 2 ? idx[1] : 0;
    // A graph's bounds are fixed in its description, while a list's bound is its present size.
    // With 3 rows and 4 columns [2][3] is the last entry, and [3][0] or [0][4] is out of range.
    size_t n = f.shape == Field_shape::Graph ? f.rows : f.size(r);
    if (need && (i >= n || (need == 2 && j >= f.cols))) return err = "index out of range", false;
    // The write comes before the read below, so a successful set reports the value as the field
    // now holds it, which may be written differently from what was typed.
    if (value && !f.set(r, i, j, *value)) return err = Field_refusal(f, *value), false;
    out = f.get(r, i, j);
    return true;
}

}  // namespace

Console::Console(App& app, std::ostream& out) : app_(app), out_(out) {}

// Only notes the failure and prints it; the caller has to return by itself.
void Console::Error(const std::string& why) {
    had_error = true;
    out_ << "error: " << why << "\n";
}

// Blanks part the words, and a word in double quotes may hold blanks. A carriage return counts as
// a blank, so lines with Windows endings split the same way. ok turns false only for a quote that
// is never closed, and the words returned then are incomplete.
std::vector<std::string> Console::Split(const std::string& line, bool& ok) {
    std::vector<std::string> w;
    ok = true;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // Blanks at the end of the line lead here; without this test they would add an empty last
        // word and upset the argument counts.
        if (i >= line.size()) break;
        std::string word;
        // A quote matters only at the start of a word: ab"c d" gives the two words ab"c and d". An
        // empty pair "" gives an empty word, which is how an empty argument is written.
        if (line[i] == '"') {
            // Two quotes inside a quoted word stand for one.
            size_t at = i + 1;
            while (true) {
                size_t close = line.find('"', at);
                if (close == std::string::npos) {
                    ok = false;
                    return w;
                }
                word += line.substr(at, close - at);
                // With "a ""b"" c" the first closing quote is followed by another, so one quote is
                // added and the search goes on after both; the word ends up as a "b" c.
                if (close + 1 < line.size() && line[close + 1] == '"') {
                    word += '"';
                    at = close + 2;
                    continue;
                }
                i = close + 1;
                break;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        w.push_back(word);
    }
    return w;
}

namespace {

// The next line of `in` without its end, at most Console::max_line bytes of
// it kept: the rest of a longer line is read and dropped, so that memory
// stays bounded whatever the stream (a script may be /dev/zero). False at
// the end of the stream with nothing read.
bool Read_line(std::istream& in, std::string& line, bool& too_long) {
    line.clear();
    too_long = false;
    // Reads the buffer directly, byte by byte, so the stream's own flags are not kept up to date
    // and the end has to be marked by hand below.
    std::streambuf* sb = in.rdbuf();
    if (sb == nullptr) return false;
    bool any = false;
    for (;;) {
        // Kept as an int, because the end mark lies outside the range of char values; narrowed to
        // char, a byte 0xFF could pass for the end of the stream.
        const int c = sb->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without a newline still counts as a line; the call after it reads
            // nothing and returns false.
            return any;
        }
        any = true;
        if (c == '\n') return true;
        if (line.size() < Console::max_line)
            line.push_back(char(c));
        else
            too_long = true;
    }
}

}  // namespace

int Console::Run(std::istream& in) {
    std::string line;
    bool too_long = false;
    // quit is tested before the read, so nothing after the quit line is taken from the stream. n
    // counts blank and comment lines too, which makes it match the line number in the script.
    for (size_t n = 1; !quit && Read_line(in, line, too_long); ++n) {
        // A line cut short could still be a valid but different command, so it is refused whole.
        // The shift turns bytes into units of 2^20 bytes.
        if (too_long)
            Error("line " + std::to_string(n) + " is longer than " +
                  std::to_string(max_line >> 20) + " MB; it was not run");
        else
            Run_line(line);
    }
    out_.flush();
    // One failed line is enough for a 1, even when all the lines after it went well.
    return had_error ? 1 : 0;
}

void Console::Run_line(const std::string& line) {
    size_t first = line.find_first_not_of(" \t\r");
    // Blank and comment lines leave here, before the weekly log and before Settle, so they have no
    // effect on the game.
    if (first == std::string::npos || line[first] == '#') return;
    bool ok;
    auto w = Split(line, ok);
    if (!ok) return Error("unclosed quote");
    if (w.empty()) return;
    // A weekly challenge keeps what is played in it, line by line.
    if (Weekly_challenge::Logging()) Weekly_challenge::Log(line.substr(first));
    // The line is in the weekly log by now, so one that fails here is kept there too. An exception
    // ends only this line, and Settle still runs after it, because the command may have started a
    // load or changed the game before it failed.
    try {
        Exec(w);
    } catch (const Command_error& e) {
        Error(e.what());
    } catch (const std::exception& e) {
        Error(e.what());
    }
    Settle();
}

// Called after each command and after each frame of a wait. The loop gives up after 8 pumps, so a
// load that does not finish cannot hang the console. The scene is looked up only after the
// pumping, since a finished load may have changed it.
void Console::Settle() {
    // Scene loads finish within the command that started them.
    for (int guard = 0; guard < 8 && app_.Loading(); ++guard) app_.Pump();
    // The coach follows every move, as it does every frame of the window.
    if (app_.Scene_index() == App::kGame) static_cast<Game_scene&>(app_.Current()).After_move();
}

// Reports by itself and returns false instead of throwing, so the caller must only return;
// throwing as well would print a second error. For example, "next" in the menu prints "next needs
// the game scene".
bool Console::Need_scene(int idx, const char* what) {
    if (app_.Scene_index() == idx) return true;
    Error(std::string(what) + " needs the " + kSceneNames[idx] + " scene");
    return false;
}

bool Console::Loading_game() const {
    // The scene number is what makes the cast below valid, so it has to be tested first.
    if (app_.Scene_index() != App::kGame) return false;
    return static_cast<Game_scene&>(app_.Current()).loader.Waiting();
}

void Console::Exec(const Words& w) {
    // Every word a line may start with, and what it does.
    // clang-format off
    static constexpr std::pair<std::string_view, void (Console::*)(const Words&)> kWords[] = {
        {"new", &Console::New},
        {"continue", &Console::Continue},
        {"menu", &Console::Menu},
        {"next", &Console::Next},
        {"call", &Console::Call},
        {"press", &Console::Press},
        {"put", &Console::Put},
        {"show", &Console::Show_hide},
        {"hide", &Console::Show_hide},
        {"rand", &Console::Rand},
        {"wait", &Console::Wait},
        {"get", &Console::Get},
        {"set", &Console::Set},
        {"print", &Console::Print},
        {"close", &Console::Close},
        {"coach", &Console::Coach},
        {"quit", &Console::Quit},
        {"restart", &Console::Restart},
        {"export", &Console::Export},
    };
    // clang-format on
    // The load screen covers the game until the saved game is back, as in
    // the window: a week played before would save the scene's starting
    // record over the player's game.
    static constexpr std::string_view kActs[] = {"menu", "next", "call", "press", "put",
                                                 "show", "hide", "set",  "close"};
    // Words that read or let time pass, such as get, print and wait, stay allowed while the game
    // loads; wait must, as it runs the frames the message asks for. A new word that changes the
    // game belongs in kActs as well as in the table.
    if (Loading_game() && std::find(std::begin(kActs), std::end(kActs), w[0]) != std::end(kActs))
        throw Command_error("the saved game is still loading: " + w[0] + " must wait for it (wait 1)");
    // w[0] is there because Run_line drops empty lines. The match is exact, with case, and the
    // handler gets the command word too, so its arguments start at w[1].
    for (const auto& [word, run] : kWords)
        if (w[0] == word) return (this->*run)(w);
    throw Command_error("unknown command " + w[0]);
}

namespace {

// A word that takes exactly n arguments.
void Need_args(const std::vector<std::string>& w, size_t n) {
    // The command word itself is in w, hence the minus one.
    if (w.size() - 1 != n)
        throw Command_error(w[0] + " takes " + std::to_string(n) + " argument(s)");
}

// Runs an operation of the current scene by name, as its button would.
void Run_op(App& app, const std::string& name, const Commands::Args& a) {
    // Unlike Call, this does not compare the number of arguments with the operation's arity, so
    // the code that uses it must pass the right number.
    const Commands::Op* op = app.Current().commands.Find(name);
    if (!op) throw Command_error("no operation " + name + " in this scene");
    op->run(a);
}

// The control a press or a put names.
Widget& Control(App& app, const std::string& name) {
    // Throws when nothing has that name, so callers can use the reference without a test.
    Widget* x = Find_widget(app.Current().commands, name);
    if (!x) throw Command_error("no control " + name + " in this scene");
    return *x;
}

}  // namespace

void Console::New(const Words& w) {
    // The word "challenge" in the place of the country starts the weekly challenge, whose only
    // argument is an optional name: "new challenge" or "new challenge Ann".
    if (w.size() >= 2 && w[1] == "challenge") {
        if (w.size() > 3) throw Command_error("new challenge takes at most a name");
        if (!Need_scene(App::kMenu, "new")) return;
        if (!app_.Current().commands.Find("Weekly_show.Start"))
            throw Command_error("no weekly challenge in this scene");
        if (w.size() == 3) Run_op(app_, "Weekly_show.Set_name", {w[2]});
        Run_op(app_, "Weekly_show.Start", {});
        // Start gives no answer, so success is read from its effect: still in the menu with no
        // load under way means that nothing began.
        if (app_.Scene_index() == App::kMenu && !app_.Loading())
            throw Command_error("no weekly challenge this week (no date, or no goals)");
        return;
    }
    if (w.size() < 4)
        throw Command_error("new takes COUNTRY BIOGR NAME [CHALLENGE...] [scenario=NAME]");
    if (!Need_scene(App::kMenu, "new")) return;
    int country = Commands::To_int(w[1]), biogr = Commands::To_int(w[2]);
    // The numbers are checked before any operation runs, so a bad country or biography leaves the
    // menu's choices as they were.
    if (country < 0 || country >= New_game_tbl::kCountries || biogr < 0 ||
        biogr >= New_game_tbl::kBiographies)
        throw Command_error("new takes a country 0.." +
                            std::to_string(New_game_tbl::kCountries - 1) + " and a biography 0.." +
                            std::to_string(New_game_tbl::kBiographies - 1));
    // After the name, the rules of the life: challenges by their words and
    // the scenario by its name; without them, the standard game.
    std::vector<std::string> challenges;
    std::string scenario;
    // All the rule words are read before the first one is applied, so an unknown word changes
    // nothing in the menu. If scenario= is given twice the last one counts, and with nothing after
    // the sign it is the same as leaving it out.
    for (size_t i = 4; i < w.size(); ++i) {
        Life_rules::Challenge c;
        if (w[i].rfind("scenario=", 0) == 0)
            scenario = w[i].substr(9);
        else if (Life_rules::From_word(w[i], c))
            challenges.push_back(w[i]);
        else
            throw Command_error("new: " + w[i] +
                                " is neither a challenge (thin_markets, costly_goals, "
                                "wear_and_tear, hard_start) nor scenario=NAME");
    }
    // The reset has to come before the scenario and the challenges, or it would wipe what this
    // line asks for; without it, rules picked earlier in the menu would carry over.
    Run_op(app_, "New_game_tbl.Reset_rules", {});
    if (!scenario.empty()) Run_op(app_, "New_game_tbl.Pick_scenario", {scenario});
    for (const std::string& c : challenges) Run_op(app_, "New_game_tbl.Set_challenge", {c, "true"});
    Run_op(app_, "New_game_tbl.Choose_country", {w[1]});
    Run_op(app_, "New_game_tbl.Choose_bio", {w[2]});
    Run_op(app_, "New_game_tbl.Set_name", {w[3]});
    // Starts the game, so it must come last, after the rules, country, biography and name are in
    // place.
    Run_op(app_, "Game_launcher.New_game", {});
}

void Console::Continue(const Words& w) {
    Need_args(w, 0);
    if (Need_scene(App::kMenu, "continue")) Run_op(app_, "Game_launcher.Continue_game", {});
}

void Console::Menu(const Words& w) {
    Need_args(w, 0);
    if (Need_scene(App::kGame, "menu")) Run_op(app_, "Game_scene.Menu_button", {});
}

void Console::Next(const Words& w) {
    if (w.size() > 2) throw Command_error("next takes nothing, a number of weeks or until");
    if (!Need_scene(App::kGame, "next")) return;
    if (w.size() == 1) return Run_op(app_, "Scene_manager.Next_m_btn", {});
    // Play on: the same weeks, with the same stops as in the window.
    int weeks = 0;
    // A typed number must be at least 1, which leaves 0 free to stand for "until": weeks stays 0
    // and is passed to Play as it is.
    if (w[1] != "until") {
        int64_t n = 0;
        if (!num::Parse_long(w[1], n) || n < 1 || n > Play_on::max_weeks)
            throw Command_error("next takes a number of weeks 1.." +
                                std::to_string(Play_on::max_weeks) + " or until");
        weeks = int(n);
    }
    Play_on& p = static_cast<Game_scene&>(app_.Current()).play_on;
    p.Play(weeks);
    // Step does the work and tells whether to go on, so the loop needs no body.
    while (p.Step()) {
    }
    // The reason for a stop is printed only if there was one, but the number of weeks is printed
    // either way, as it can be lower than what was asked for.
    if (p.stopped != Play_stop::None) out_ << "stopped: " << Play_on::Word(p.stopped) << "\n";
    out_ << "played: " << p.played << "\n";
}

void Console::Call(const Words& w) {
    if (w.size() < 2) throw Command_error("call takes CLASS.OPERATION [ARG...]");
    const Commands::Op* op = app_.Current().commands.Find(w[1]);
    if (!op) throw Command_error("no operation " + w[1] + " in this scene");
    // The operation's arguments begin at the third word: "call A.B 5 x" passes {"5", "x"}. Only
    // their number is checked here.
    Commands::Args a(w.begin() + 2, w.end());
    if (a.size() != op->arity)
        throw Command_error(w[1] + " takes " + std::to_string(op->arity) + " argument(s)");
    op->run(a);
}

void Console::Press(const Words& w) {
    Need_args(w, 1);
    // The cast gives null for a control of another kind, which tells "not a button" apart from "no
    // such control", already refused by Control.
    auto* b = dynamic_cast<Button*>(&Control(app_, w[1]));
    if (!b) throw Command_error(w[1] + " is not a button");
    b->Click();
}

void Console::Put(const Words& w) {
    Need_args(w, 2);
    Widget& x = Control(app_, w[1]);
    // The kind of control decides how the text is read: a number for a slider, an option's index
    // for a dropdown, a yes or no for a toggle, and the text as it stands for a text field.
    // Controls of other kinds are refused.
    if (auto* s = dynamic_cast<Slider*>(&x)) {
        s->Set_value(Commands::To_float(w[2]));
    } else if (auto* d = dynamic_cast<Dropdown*>(&x)) {
        int32_t v = Commands::To_int(w[2]);
        // Options count from 0, so a dropdown with three takes 0 to 2. The sign is tested first
        // because the cast would turn -1 into a very large number.
        if (v < 0 || size_t(v) >= d->options.size())
            throw Command_error(w[1] + " has no option " + w[2]);
        d->Set_value(v);
    } else if (auto* t = dynamic_cast<Toggle*>(&x)) {
        t->Set_on(Commands::To_bool(w[2]));
    } else if (auto* f = dynamic_cast<Text_field*>(&x)) {
        f->Set_text(w[2]);
    } else {
        throw Command_error(w[1] + " takes no value");
    }
}

void Console::Show_hide(const Words& w) {
    Need_args(w, 1);
    Panel* p = app_.Current().commands.Find_panel(w[1]);
    if (!p) throw Command_error("no panel " + w[1] + " in this scene");
    if (w[0] == "show")
        p->Show();
    else
        p->Hide();
}

void Console::Rand(const Words& w) {
    if (w.size() < 2) throw Command_error("rand takes at least one value");
    // Every value is read before any is queued: a bad one queues nothing.
    std::vector<float> vals;
    for (size_t i = 1; i < w.size(); ++i) vals.push_back(Commands::To_float(w[i]));
    for (float v : vals) app_.rnd.Queue(v);
}

void Console::Wait(const Words& w) {
    Need_args(w, 1);
    float s = Commands::To_float(w[1]);
    // Written as a negation so that NaN, for which every comparison is false, is refused along
    // with negative times.
    if (!(s >= 0) || s > 36000) throw Command_error("wait takes 0..36000 seconds");
    // Rounded to the nearest whole frame, so a quotient that falls just under a whole number does
    // not lose one. With frames of 0.02 seconds, a wait of 1 would run 50 of them, and a wait of 0
    // runs none.
    int frames = int(std::lround(double(s) / Scheduler::frame_seconds));
    for (int i = 0; i < frames; ++i) {
        app_.Frame(Scheduler::frame_seconds);
        // Settling after each frame lets a load started in the middle of the wait finish, and the
        // coach follow, before the next frame runs.
        Settle();
    }
}

void Console::Get(const Words& w) {
    Need_args(w, 1);
    // The null pointer tells Field_op to read only; Set passes the address of its text instead.
    Field_op(w[1], nullptr);
}

void Console::Set(const Words& w) {
    Need_args(w, 2);
    Field_op(w[1], &w[2]);
}

void Console::Close(const Words& w) {
    if (w.size() != 2 || w[1] != "notices") throw Command_error("close takes: notices");
    if (!Need_scene(App::kGame, "close notices")) return;
    // The loop below takes the front notice until none is left, so it relies on Destroy_tbl
    // removing the notice from this list. Walking the list with an iterator would break as entries
    // vanish.
    auto& m = static_cast<Game_scene&>(app_.Current()).msg;
    while (!m.notices.empty()) m.notices.front()->Destroy_tbl();
}

void Console::Coach(const Words& w) {
    Need_args(w, 1);
    // Null outside the game. Then on, off and again go straight to the preferences, while in the
    // game they go through its coach object.
    auto* g =
        app_.Scene_index() == App::kGame ? &static_cast<Game_scene&>(app_.Current()) : nullptr;
    const std::string& word = w[1];
    if (word == "on" || word == "off") {
        if (g)
            g->coach.Set_on(word == "on");
        else
            coach_prefs::Set_on(app_.prefs, word == "on");
    } else if (word == "again") {
        if (g)
            g->coach.Again();
        else
            coach_prefs::Again(app_.prefs);
    } else if (word == "skip" || word == "dismiss") {
        // Need_scene makes the same test that set g, so g is not null past this line.
        if (!Need_scene(App::kGame, "coach skip and dismiss")) return;
        if (word == "skip")
            g->coach.Skip();
        else
            g->coach.Dismiss();
    } else {
        throw Command_error("coach takes on, off, skip, dismiss or again");
    }
}

void Console::Quit(const Words& w) {
    Need_args(w, 0);
    // Only raises the flag: this line still settles as usual, and Run stops before it reads
    // another.
    quit = true;
}

namespace {

// A name as one quoted word on one line, whatever was typed.
std::string Quoted(std::string s) {
    // Quotes and control characters, line breaks among them, become spaces, so a name cannot split
    // a row of output: A"B is printed as "A B". The cast to unsigned matters where char is signed,
    // as the bytes of non-English letters would be negative there and be blanked too.
    for (char& ch : s)
        if (ch == '"' || static_cast<unsigned char>(ch) < 0x20) ch = ' ';
    return "\"" + s + "\"";
}

// The rules a life was played by, as `new` takes them after the name:
// " thin_markets scenario=late_starter"; "" for the standard game.
std::string Rules_words(const Fame_entry& e) {
    Life_rules r;
    r.challenges = e.challenges;
    // The result starts with a space when it is not empty, so it can be put straight after the
    // last column of a row. Code that prints it alone has to cut that space off.
    std::string out = r.Words().empty() ? std::string() : " " + r.Words();
    if (!e.scenario.empty()) out += " scenario=" + e.scenario;
    return out;
}

}  // namespace

void Console::Restart(const Words& w) {
    Need_args(w, 0);
    // What a new process would start with: the class-wide values at their
    // first, nothing carried over from the scene that ends.
    Params::Reset_class_values();
    Life_history::last_ended.reset();
    Weekly_challenge::Chosen().reset();
    Life_rules::Chosen() = Life_rules{};
    // The values above are reset before the load, so the new menu scene is built on the fresh ones
    // and not on those of the game that ended.
    app_.Load_scene(App::kMenu);
    Settle();
    // Comes after the menu has settled; the second argument tells the challenge log whether a
    // saved game exists.
    Weekly_challenge::Resume_log(app_.opt.data_dir, app_.prefs.Has_key("Saved"));
}

void Console::Export(const Words& w) {
    if (w.size() != 4 || w[1] != "life") throw Command_error("export takes: life N FILE");
    int64_t n = 0;
    if (!num::Parse_long(w[2], n) || n <= 0)
        throw Command_error("export life takes a life's number, not " + w[2]);
    auto l = Lives_archive::Load(app_.opt.data_dir, n,
                                 [this](const std::string& s) { app_.Debug_log(s); });
    if (!l) throw Command_error("no past life " + w[2]);
    Story_text story;
    Lives_text texts;
    // The card is written in the language set now, not in one stored with the life.
    story.Load(app_.opt.resources, Params::lang);
    texts.Load(app_.opt.resources, Params::lang, Lives_text_keys(app_.opt.resources));
    life_card::Files out;
    std::string why;
    if (!life_card::Write(*l, Card_face::Of(*l, story, texts), w[3], out, why))
        throw Command_error("the card could not be written: " + why);
    // The picture and the recording are listed only if they were made, but the text file is listed
    // after any successful write. A missing picture is not an error, just a note at the end.
    if (out.drawn) out_ << "written: " << out.picture.string() << "\n";
    out_ << "written: " << out.text.string() << "\n";
    if (!out.recording.empty()) out_ << "written: " << out.recording.string() << "\n";
    if (!out.drawn) out_ << "no picture: this build has no window to draw it\n";
}

void Console::Print_milestones(const Words& w) {
    if (w.size() != 2) throw Command_error("print milestones takes no argument");
    std::string error, why;
    const Milestone_book& book = Milestone_book::Shipped(app_.opt.resources, &error);
    // Without the list of milestones there is nothing to print, so this is an error; trouble with
    // the player's own file below only goes to the debug log, and the table is printed from what
    // Read returned.
    if (!error.empty()) throw Command_error(error);
    Milestone_file f = Milestone_file::Read(app_.opt.data_dir / Milestone_file::filename, &why);
    if (!why.empty()) app_.Debug_log("milestones: " + why);
    // The life being played counts as the file says only while it is that life.
    const Life_progress* mine = &f.current;
    Life_progress none;
    if (app_.Scene_index() == App::kGame)
        mine = &static_cast<Game_scene&>(app_.Current()).milestones.file.current;
    else if (!app_.prefs.Has_key("Saved"))
        mine = &none;
    out_ << "milestone earned lives first_life name age year date this_life\n";
    for (const Milestone_def& m : book.milestones) {
        const Milestone_earned* e = f.Find(m.key);
        const bool here =
            std::find(mine->earned.begin(), mine->earned.end(), m.key) != mine->earned.end();
        // A milestone not yet earned still fills all nine columns, with 0 and dashes, so a reader
        // can split each row in the same way. It can say "yes" at the end, when this life has it
        // but no record of it is in the file.
        if (!e || e->lives <= 0) {
            out_ << m.key << " no 0 - - - - - " << (here ? "yes" : "no") << "\n";
            continue;
        }
        out_ << m.key << " yes " << e->lives << " " << e->life << " " << Quoted(e->name) << " "
             << e->age << " " << e->year << " " << (e->date.empty() ? "-" : e->date) << " "
             << (here ? "yes" : "no") << "\n";
    }
}

void Console::Print_lives(const Words& w) {
    const auto& dir = app_.opt.data_dir;
    auto log = [this](const std::string& s) { app_.Debug_log(s); };
    // Print calls this only for "lives" and "life", so w[1] exists and one of the two branches
    // runs.
    if (w[1] == "lives") {
        if (w.size() != 2) throw Command_error("print lives takes no argument");
        out_ << "life name country biography age ending ribbon peak final score weeks date\n";
        // One row per life; its rules come after the date without a column of their own, so a life
        // played by the standard rules ends at the date.
        for (const Past_life& p : Lives_archive::List(dir, log)) {
            const Fame_entry& e = p.life;
            out_ << p.number << " " << Quoted(e.name) << " " << num::Int(e.country) << " "
                 << num::Int(e.biography) << " " << num::Int(e.age) << " "
                 << Hall_of_fame::Ending_name(e.ending) << " "
                 << (e.ribbon.empty() ? "-" : e.ribbon) << " " << num::Int(e.peak) << " "
                 << num::Int(p.final_worth) << " " << num::Int(e.score) << " " << p.weeks << " "
                 << (e.date.empty() ? "-" : e.date) << Rules_words(e) << "\n";
        }
        return;
    }
    if (w[1] == "life") {
        if (w.size() != 3) throw Command_error("print life takes a life's number");
        int64_t n = 0;
        if (!num::Parse_long(w[2], n) || n <= 0)
            throw Command_error("print life takes a life's number, not " + w[2]);
        auto l = Lives_archive::Load(dir, n, log);
        if (!l) throw Command_error("no past life " + w[2]);
        const Past_life& p = l->life;
        const Fame_entry& e = p.life;
        // One "key = value" per line, for a single life. The weeks line gives both the weeks lived
        // and the weekly rows still kept, with the archive's reason when it has one.
        out_ << "life = " << p.number << "\n"
             << "name = " << Quoted(e.name) << "\n"
             << "country = " << e.country << "\n"
             << "biography = " << e.biography << "\n"
             << "age = " << e.age << "\n"
             << "ending = " << Hall_of_fame::Ending_name(e.ending) << "\n"
             << "ribbon = " << (e.ribbon.empty() ? "-" : e.ribbon) << "\n"
             << "peak = " << e.peak << " (age " << e.peak_age << ", year " << e.peak_year << ")\n"
             << "final = " << p.final_worth << "\n"
             << "score = " << e.score << "\n"
             << "founded = " << e.founded << "\n"
             << "goals = " << num::Bool(e.warm_stopped) << " " << num::Bool(e.peace_achieved)
             << "\n"
             << "weeks = " << p.weeks << " (" << l->rows.size() << " kept"
             << (l->why.empty() ? "" : "; " + l->why) << ")\n"
             << "date = " << (e.date.empty() ? "-" : e.date) << "\n";
        const std::string rules = Rules_words(e);
        // The leading space from Rules_words is cut here because " = " already brings one; the
        // emptiness test must come first, as substr(1) on an empty string throws.
        out_ << "rules = " << (rules.empty() ? "-" : rules.substr(1)) << "\n";
        out_ << "milestones =";
        for (const std::string& k : p.milestones) out_ << " " << k;
        out_ << "\n";
        const Weekly_claim& c = p.weekly;
        // An empty week means the life was not a weekly challenge, and the line is left out. A
        // challenge without a result still gets its line, with a dash for the result.
        if (!c.week.empty())
            out_ << "weekly = " << c.week << " " << c.goal << " seed " << c.seed << " result "
                 << (c.has_result ? num::Int(c.result) : std::string("-")) << " checksum "
                 << (c.checksum.empty() ? "-" : c.checksum) << "\n";
        return;
    }
}

void Console::Field_op(const std::string& field, const std::string* value) {
    if (!Need_scene(App::kGame, value ? "set" : "get")) return;
    Variables& V = static_cast<Game_scene&>(app_.Current()).V;
    std::string base, rest, out, err;
    std::vector<size_t> idx;
    // For a company field this is the first of two passes: "bus_data[2].x[1]" gives base
    // "bus_data", idx {2} and rest "x[1]". The second pass below splits rest into "x" and {1}.
    if (!Parse_path(field, base, idx, rest)) throw Command_error("cannot read field " + field);
    bool ok;
    if (base == "bus_data") {
        // The number of companies is handled here, ahead of the index check that would refuse a
        // path without one.
        if (idx.empty() && rest == "size") {
            if (value) {
                int64_t n;
                if (!num::Parse_long(*value, n) || n < 0 || n > 1000)
                    throw Command_error("cannot set bus_data.size to " + *value);
                V.bus_data.resize(size_t(n));
            }
            out_ << field << " = " << V.bus_data.size() << "\n";
            return;
        }
        // Exactly one index is needed, and it must be below the present number of companies, or
        // the access further down would read past the end.
        if (idx.size() != 1 || idx[0] >= V.bus_data.size())
            throw Command_error("no company " + field);
        std::string fbase, frest;
        std::vector<size_t> fidx;
        if (!Parse_path(rest, fbase, fidx, frest)) throw Command_error("cannot read field " + field);
        const Bus_field* bf = Find_bus_field(fbase);
        if (!bf) throw Command_error("no company field " + fbase);
        ok = Access(*bf, V.bus_data[idx[0]], fidx, frest, value, out, err);
    } else {
        const Field* f = Find_field(base);
        if (!f) throw Command_error("no field " + base);
        ok = Access(*f, V, idx, rest, value, out, err);
    }
    if (!ok) throw Command_error(field + ": " + err);
    // Printed for get and set alike. After a set, out has been read back from the record, so it
    // shows what was really stored.
    out_ << field << " = " << out << "\n";
}

void Console::Print(const Words& w) {
    if (w.size() < 2) throw Command_error("print takes what to print");
    const std::string& what = w[1];
    // The scene is checked only when an item calls this, so items that do not need a game can be
    // printed from the menu too.
    auto game = [&]() -> Game_scene& {
        if (app_.Scene_index() != App::kGame)
            throw Command_error("print " + what + " needs the game scene");
        return static_cast<Game_scene&>(app_.Current());
    };
    if (what == "panel") {
        if (w.size() != 3) throw Command_error("print panel takes a panel name");
        Panel* p = app_.Current().commands.Find_panel(w[2]);
        if (!p) throw Command_error("no panel " + w[2] + " in this scene");
        // Texts out of sight are written when someone reads them.
        p->Refresh();
        std::vector<std::string> lines;
        p->Print(lines);
        for (auto& l : lines) out_ << l << "\n";
        return;
    }
    if (what == "lives" || what == "life") return Print_lives(w);
    if (what == "milestones") return Print_milestones(w);
    if (what == "history") {
        if (w.size() > 3) throw Command_error("print history takes at most a number of weeks");
        const auto& rows = game().life_history.rows;
        size_t n = rows.size();
        if (w.size() == 3) {
            int64_t k;
            if (!num::Parse_long(w[2], k) || k < 0)
                throw Command_error("print history takes a number of weeks, not " + w[2]);
            // Compared as 64-bit numbers first, so a huge request is cut to the number of rows
            // before it is turned into a size_t.
            n = std::min(n, size_t(std::min<int64_t>(k, int64_t(rows.size()))));
        }
        out_ << "n " << History_row::Names() << "\n";
        // Prints the last n rows under their place in the whole history: with 10 rows and "print
        // history 3", i runs from 7 to 9 and the rows are numbered 8 to 10.
        for (size_t i = rows.size() - n; i < rows.size(); ++i)
            out_ << (i + 1) << " " << rows[i].Values() << "\n";
        return;
    }
    // The items handled above check their own arguments; those below take none, so a single test
    // serves them all.
    if (w.size() != 2) throw Command_error("print " + what + " takes no argument");
    if (what == "state") {
        auto doc = game().saver.Document();
        if (!doc) throw Command_error("the save writer is not available yet");
        out_ << *doc << "\n";
    } else if (what == "saved") {
        out_ << (app_.prefs.Has_key("Saved") ? app_.prefs.Get_string("Saved") : "none") << "\n";
    } else if (what == "prefs") {
        // The saved game is a whole document, so its length is printed in place of its text;
        // "print saved" gives the text itself.
        for (auto& [k, v] : app_.prefs.All())
            out_ << k << " = " << (k == "Saved" ? std::to_string(v.size()) : v) << "\n";
    } else if (what == "settings") {
        out_ << "lang = " << Params::lang << "\n"
             << "s_vol = " << num::Float(Params::s_vol) << "\n"
             << "m_vol = " << num::Float(Params::m_vol) << "\n"
             << "local_save_warned = " << num::Bool(Params::local_save_warned) << "\n"
             << "early_end_offered = " << num::Bool(Params::early_end_offered) << "\n"
             << "r_a = " << num::Bool(Params::rate_asked) << "\n";
    } else if (what == "log") {
        for (auto& l : game().msg.log) out_ << "log: " << l << "\n";
    } else if (what == "notices") {
        auto& m = game().msg;
        for (auto& n : m.notices) out_ << "notice: " << n->msg_txt.text << "\n";
        if (m.no_diam_tbl.shown) out_ << "no_diamonds\n";
    } else if (what == "news") {
        auto& V = game().V;
        // The colours are a separate list that may be shorter than the news, so a line without one
        // is shown with 0 instead of reading past the end.
        for (size_t i = 0; i < V.news_cont.size(); ++i)
            out_ << "news[" << (i < V.news_colors.size() ? V.news_colors[i] : 0)
                 << "]: " << V.news_cont[i] << "\n";
    } else if (what == "fame") {
        // The file itself, from the menu or the game: the hall outlives games.
        Hall_of_fame h = Hall_of_fame::Read(app_.opt.data_dir / Hall_of_fame::filename);
        out_ << "rank name country biography age ending peak score date\n";
        for (size_t i = 0; i < h.entries.size(); ++i) {
            const Fame_entry& e = h.entries[i];
            std::string name = e.name;  // one line, one quoted word, whatever was typed
            for (char& ch : name)
                if (ch == '"' || static_cast<unsigned char>(ch) < 0x20) ch = ' ';
            out_ << (i + 1) << " \"" << name << "\" " << num::Int(e.country) << " "
                 << num::Int(e.biography) << " " << num::Int(e.age) << " "
                 << Hall_of_fame::Ending_name(e.ending) << " " << num::Int(e.peak) << " "
                 << num::Int(e.score) << " " << (e.date.empty() ? "-" : e.date);
            // A life played by other rules names them as `new` does.
            out_ << Rules_words(e) << "\n";
        }
        // Then each week of the weekly challenge, the newest first.
        for (const Weekly_table& w : h.weeks) {
            // Each week has its own heading and its own ranking from 1, with the result of that
            // week's goal where the main table has the score.
            out_ << "week " << w.week << " " << w.goal << "\n";
            for (size_t i = 0; i < w.entries.size(); ++i) {
                const Fame_entry& e = w.entries[i];
                out_ << (i + 1) << " " << Quoted(e.name) << " " << num::Int(e.result) << " "
                     << (e.date.empty() ? "-" : e.date) << "\n";
            }
        }
    } else if (what == "coach") {
        // Outside the game there is no coach object to ask, so only the on or off kept in the
        // preferences is printed.
        if (app_.Scene_index() == App::kGame) {
            for (const auto& l : game().coach.Print()) out_ << l << "\n";
        } else {
            out_ << "coach: " << (coach_prefs::On(app_.prefs) ? "on" : "off") << "\n";
        }
    } else if (what == "panels") {
        for (auto& [name, p] : app_.Current().commands.Panels())
            if (p->Visible()) out_ << name << "\n";
    } else if (what == "scene") {
        int i = app_.Scene_index();
        // The scene number may lie outside the names, for instance when no scene is current, so it
        // is checked before it is used as an index.
        out_ << (i >= 0 && i <= 2 ? kSceneNames[i] : "none") << "\n";
    } else {
        throw Command_error("print: unknown item " + what);
    }
}
