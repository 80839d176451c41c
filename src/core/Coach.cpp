// The coach's steps and hints: reading them, following the record, and the
// player's progress in the preference store.
#include "core/Coach.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "core/Coach_prefs.h"
#include "persistence/Params.h"
#include "platform/App_services.h"
#include "platform/Files.h"
#include "platform/Kept_file.h"
#include "platform/Number_format.h"
#include "platform/Xml.h"
#include "text/Text_manager.h"

namespace {

// Splits at any run of whitespace and keeps the order; an empty string gives an empty list.
std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

}  // namespace

Coach_book Coach_book::Read(const std::filesystem::path& file, const Condition_names& names) {
    // Parsed once for as long as the file stays the same: every game scene
    // reads it at its start (the scenes' names are the same every time).
    static Kept_file<Coach_book> kept;
    // The second argument limits the file to 1u << 20 = 1048576 bytes.
    auto book = kept.Read(file, 1u << 20, [&](std::string_view text) {
        return std::make_shared<const Coach_book>(Parse(text, file.filename().string(), names));
    });
    if (!book) throw std::runtime_error(file.filename().string() + ": cannot be read");
    // Returned by value, so the caller owns a copy and the kept book stays unchanged.
    return *book;
}

// Stops at the first fault with an exception, so a caller gets a complete book or none. Steps and
// hints keep the order of the file, which later decides which of them is offered first.
Coach_book Coach_book::Parse(std::string_view text, const std::string& file,
                             const Condition_names& names) {
    pugi::xml_document doc;
    if (!xml::Parse(doc, text)) throw std::runtime_error(file + ": not a well-formed document");
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "coach")
        throw std::runtime_error(file + ": the root element is not <coach>");
    Coach_book b;
    std::set<std::string> ids;
    for (pugi::xml_node n : root.children()) {
        // Comments and other nodes that are not elements are passed over.
        if (n.type() != pugi::node_element) continue;
        const std::string kind = n.name();
        const std::string id = n.attribute("id").value();
        const std::string where = file + ": " + kind + " '" + id + "'";
        // Throws in every case, so the code after a failed check can rely on that check.
        auto fail = [&](const std::string& why) { throw std::runtime_error(where + ": " + why); };
        if (kind != "step" && kind != "hint") fail("unknown element, expected <step> or <hint>");
        // coach_prefs keeps the ids as one space-separated string, so an id such as "a b" would be
        // read back as two.
        if (id.empty() || id.find(' ') != std::string::npos) fail("needs an id without spaces");
        // The kind is part of the key: a step and a hint may share an id, two steps may not. Their
        // progress is stored under separate preference keys as well.
        if (!ids.insert(kind + " " + id).second) fail("the id is given twice");
        const std::string text_key = n.attribute("text").value();
        if (text_key.empty()) fail("needs a text key");
        // Rewraps a condition's error so that the message also names the file, the element and the
        // attribute.
        auto condition = [&](const char* attr) {
            try {
                return Record_condition::Parse(n.attribute(attr).value(), names);
            } catch (const Condition_error& e) {
                throw std::runtime_error(where + ": " + attr + ": " + e.what());
            }
        };
        if (kind == "step") {
            Coach_step s;
            s.id = id;
            s.text = text_key;
            s.control = n.attribute("control").value();
            s.via = Words(n.attribute("via").value());
            s.when = condition("when");
            s.done = condition("done");
            b.steps.push_back(std::move(s));
        } else {
            Coach_hint h;
            h.id = id;
            h.text = text_key;
            h.control = n.attribute("control").value();
            h.holds = condition("holds");
            // A step may go without conditions, but a hint is triggered by nothing else.
            if (h.holds.Empty()) fail("needs a condition that holds");
            int32_t w = 0;
            if (!num::Parse_int(n.attribute("weeks").value(), w) || w < 1 || w > 520)
                fail("weeks must be a whole number from 1 to 520");
            h.weeks = w;
            b.hints.push_back(std::move(h));
        }
    }
    return b;
}

// Steps first, then hints; a text key used twice appears twice.
std::vector<std::string> Coach_book::Keys() const {
    std::vector<std::string> k;
    for (const auto& s : steps) k.push_back(s.text);
    for (const auto& h : hints) k.push_back(h.text);
    return k;
}

Coach::Coach(Game_context& g) : Controller(g) {}

// The scene must have set book_file, names, scene and on_screen before this. A book that cannot be
// read leaves an empty one and a message in error, and the game goes on without steps or hints.
void Coach::Start() {
    error.clear();
    book = {};
    try {
        book = Coach_book::Read(book_file, names);
    } catch (const std::exception& e) {
        error = e.what();
        ctx.app.Debug_log(error);
    }
    texts.Load(text.resources, Params::lang, book.Keys());
    // One streak per hint, by the same index. Streaks are not stored, so the weeks are counted
    // afresh from each scene start.
    streaks_.assign(book.hints.size(), 0);
    hint_ = -1;
    Load_progress();
    // Comes last because it needs both the book and the stored progress to choose a step.
    Update();
}

void Coach::Load_progress() {
    const Pref_store& p = ctx.app.prefs;
    on_ = coach_prefs::On(p);
    done_steps_ = coach_prefs::Ids(p, coach_prefs::kSteps_key);
    shown_hints_ = coach_prefs::Ids(p, coach_prefs::kHints_key);
}

// Tells whether the step can be shown on this screen and, through `showing`, which control to
// point at. A step that names no control fits on any screen and points at nothing. When the result
// is false, `showing` is left untouched.
bool Coach::Available(const Coach_step& s, std::string* showing) const {
    if (s.control.empty() && s.via.empty()) {
        if (showing) showing->clear();
        return true;
    }
    // With no on_screen callback set, no control counts as visible.
    auto seen = [&](const std::string& c) { return on_screen && on_screen(c); };
    if (!s.control.empty() && seen(s.control)) {
        if (showing) *showing = s.control;
        return true;
    }
    // The nearest control on the way there that the player can reach.
    for (auto it = s.via.rbegin(); it != s.via.rend(); ++it)
        if (seen(*it)) {
            if (showing) *showing = *it;
            return true;
        }
    return false;
}

// Takes the first step in book order that is not done, whose `when` holds and which Available
// accepts. A step that has to wait does not block the later ones.
void Coach::Choose() {
    step_ = -1;
    showing_.clear();
    if (!on_) return;
    for (size_t i = 0; i < book.steps.size(); ++i) {
        const Coach_step& s = book.steps[i];
        if (done_steps_.count(s.id) || !s.when.Holds(V, scene)) continue;
        // A step whose control is nowhere on this screen waits for it.
        if (Available(s, &showing_)) {
            step_ = int(i);
            return;
        }
    }
}

// Runs in two passes: first it records finished steps, then Choose looks for the next, so a step
// completed by this move is not offered again.
void Coach::Update() {
    if (!on_) {
        step_ = hint_ = -1;
        showing_.clear();
        return;
    }
    // What the player has done, whether or not the coach asked for it yet.
    for (const Coach_step& s : book.steps)
        if (!done_steps_.count(s.id) && !s.done.Empty() && s.done.Holds(V, scene)) {
            done_steps_.insert(s.id);
            coach_prefs::Add_id(ctx.app.prefs, coach_prefs::kSteps_key, s.id);
        }
    Choose();
}

// Updates the streaks of the whole book first and only then looks for a hint to show, so hints
// that have to wait keep counting while another is on the card.
void Coach::Week_starts() {
    if (!on_) return;
    for (size_t i = 0; i < book.hints.size(); ++i) {
        const Coach_hint& h = book.hints[i];
        bool holds = h.holds.Holds(V, scene);
        // For a hint with weeks = 3, three starts in a row give 1, 2, 3 and it may show at the
        // third; one start without the condition sets it back to 0.
        streaks_[i] = holds ? streaks_[i] + 1 : 0;
        // A hint on the card goes when what it answers no longer holds.
        if (hint_ == int(i) && !holds) hint_ = -1;
    }
    if (hint_ >= 0) return;
    for (size_t i = 0; i < book.hints.size(); ++i) {
        const Coach_hint& h = book.hints[i];
        // At least, not exactly, the needed weeks: the streak may have grown past them while
        // another hint held the card.
        if (streaks_[i] >= h.weeks && !shown_hints_.count(h.id)) {
            hint_ = int(i);
            // Marked as shown on appearing, not on dismissal, so it does not return even if the
            // game is closed with the hint still up.
            shown_hints_.insert(h.id);
            coach_prefs::Add_id(ctx.app.prefs, coach_prefs::kHints_key, h.id);
            return;
        }
    }
}

// Without a current step this is a plain Update.
void Coach::Skip() {
    if (const Coach_step* s = Step()) {
        done_steps_.insert(s->id);
        coach_prefs::Add_id(ctx.app.prefs, coach_prefs::kSteps_key, s->id);
    }
    Update();
}

// Clearing the index is enough, because Week_starts has already stored the id as shown.
void Coach::Dismiss() {
    hint_ = -1;
}

void Coach::Stop() {
    Set_on(false);
}

// The Update at the end clears the card when turning off and chooses a step at once when turning
// on.
void Coach::Set_on(bool on) {
    coach_prefs::Set_on(ctx.app.prefs, on);
    on_ = on;
    if (!on) hint_ = -1;
    Update();
}

// The store is reset first, since Load_progress then reads the progress and the on switch back
// from it.
void Coach::Again() {
    coach_prefs::Again(ctx.app.prefs);
    Load_progress();
    streaks_.assign(book.hints.size(), 0);
    hint_ = -1;
    Update();
}

// The pointer leads into book.steps, so do not keep it across a Start, which replaces the book.
const Coach_step* Coach::Step() const {
    return step_ >= 0 ? &book.steps[size_t(step_)] : nullptr;
}

std::string Coach::Step_text() const {
    const Coach_step* s = Step();
    return s ? texts.Get(s->text) : std::string();
}

const Coach_hint* Coach::Hint() const {
    return on_ && hint_ >= 0 ? &book.hints[size_t(hint_)] : nullptr;
}

std::string Coach::Hint_text() const {
    const Coach_hint* h = Hint();
    return h ? texts.Get(h->text) : std::string();
}

// While the coach is off, the list ends after the state and a possible reading error.
std::vector<std::string> Coach::Print() const {
    std::vector<std::string> out;
    out.push_back(std::string("coach: ") + (on_ ? "on" : "off"));
    if (!error.empty()) out.push_back("broken: " + error);
    if (!on_) return out;
    if (const Coach_step* s = Step()) {
        out.push_back("step: " + s->id);
        out.push_back("control: " + (s->control.empty() ? std::string("-") : s->control));
        out.push_back("showing: " + (showing_.empty() ? std::string("-") : showing_));
        out.push_back("text: " + Step_text());
    } else {
        out.push_back("step: none");
    }
    if (const Coach_hint* h = Hint()) {
        out.push_back("hint: " + h->id);
        out.push_back("hint_text: " + Hint_text());
    }
    int64_t done = 0;
    // Counts the book's own steps, so stored ids that the book no longer holds do not raise the
    // figure: two of seven prints "done: 2/7".
    for (const Coach_step& s : book.steps) done += done_steps_.count(s.id) ? 1 : 0;
    out.push_back("done: " + num::Int(done) + "/" + num::Int(int64_t(book.steps.size())));
    return out;
}
