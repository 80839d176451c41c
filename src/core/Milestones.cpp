// The milestones of the life being played: counted, checked, kept and told.
#include "core/Milestones.h"

#include <algorithm>

#include "core/Life_history.h"
#include "core/Lives_keys.h"
#include "core/Milestone_book.h"
#include "core/Net_worth.h"
#include "core/Variables.h"
#include "core/Weekly_challenge.h"
#include "persistence/Params.h"
#include "platform/App_services.h"
#include "text/Story_text.h"
#include "text/Text_manager.h"

// Counts, checks and saves the milestones of the life in play and shows the new ones in a toast.
// Start has to run first: until then Book gives null and both checks return at once. Check_week
// ties the progress in file.current to the life, adds the week to it, tests the book's conditions
// on the resulting facts and saves if something changed. At_end counts no week, saves without that
// test and also picks the ribbon. Facts reads file.current, so counting has to come before it.
Milestones::Milestones(Game_context& g, Life_history& lh) : Controller(g), life_history(lh) {
    toast.header.heading = true;
}

void Milestones::Start() {
    book_ = nullptr;
    started_ = true;
    texts.Load(text.resources, Params::lang, Lives_text_keys(text.resources));
    std::string why;
    file = Milestone_file::Read(ctx.app.opt.data_dir / Milestone_file::filename, &why);
    if (!why.empty()) ctx.app.Debug_log("milestones: " + why);
}

// The book is read when a week is first checked, not at the scene's start:
// a Continue does not wait for it.
const Milestone_book* Milestones::Book() {
    if (!book_ && started_) {
        std::string error;
        // An unreadable book still gives a pointer that is not null, to an empty book, so this
        // branch runs at most once after each Start.
        book_ = &Milestone_book::Shipped(text.resources, &error);
        if (!error.empty()) ctx.app.Debug_log("milestones: " + error);
    }
    return book_;
}

// The file's progress follows the life being played: a life it does not
// know starts counting afresh.
void Milestones::Follow_life() {
    const int64_t life = life_history.header.life;
    if (file.current.life == life) return;
    file.current = Life_progress{};
    file.current.life = life;
}

// Adds to the running totals, so it must run once per week, after Follow_life: a second call would
// count the same week twice.
void Milestones::Count_week() {
    Life_progress& p = file.current;
    const Ledger& w = life_history.last_week;
    p.illnesses += w.fell_ill;
    p.bonds_to_term += w.bonds_to_term;
    // A crisis is lived through when the economy leaves it with the net
    // worth above what it was when the crisis began.
    const int64_t worth = Net_worth::Of(V).total;
    // The worth is stored only in the first week counted as a crisis. Entering with 5000 and
    // leaving with 5001 counts one crisis; leaving with exactly 5000 counts none.
    const bool crisis = V.e_index <= -2;
    if (crisis && !p.in_crisis) {
        p.in_crisis = true;
        p.crisis_worth = worth;
    } else if (!crisis && p.in_crisis) {
        p.in_crisis = false;
        if (worth > p.crisis_worth) ++p.crises;
    }
}

Life_facts Milestones::Facts(bool ended, Life_end how) const {
    return Life_facts({V, life_history.rows, life_history.last_week, file.current, ended, how,
                       weekly, file.earned.size(), &sums_.Over(life_history.rows)});
}

namespace {

// The scene refers to the facts without copying them, so they must outlive it. Its panel and tab
// checks stay unset, so shown() and tab() read 0 in these conditions.
Condition_scene Scene_of(const Life_facts& facts) {
    Condition_scene scene;
    scene.fact = [&facts](std::string_view f) { return facts.Get(f); };
    scene.facts = &facts;
    return scene;
}

}  // namespace

std::vector<std::string> Earn_milestones(const Milestone_book& book, const Life_facts& facts,
                                         const Variables& V, Milestone_file& file,
                                         const std::string& today, Earned_marks* kept) {
    std::vector<std::string> now;
    const Condition_scene scene = Scene_of(facts);
    Earned_marks local;
    Earned_marks& marks = kept ? *kept : local;
    const auto& mine = file.current.earned;
    // Marks of another life, or of a list that is not this one grown, are
    // made again.
    if (marks.life != file.current.life || marks.marked > mine.size() ||
        marks.have.size() != book.milestones.size() ||
        (marks.marked > 0 && mine[marks.marked - 1] != marks.last)) {
        // Clearing also sizes the marks to the book, which the loops below rely on when they index
        // them. The old `last` may stay, as it is compared only when something is marked.
        marks.life = file.current.life;
        marks.marked = 0;
        marks.have.assign(book.milestones.size(), 0);
    }
    // With 3 of 5 entries marked, only entries 3 and 4 are looked up. A key the book lacks sets no
    // mark but still counts as dealt with.
    for (; marks.marked < mine.size(); ++marks.marked) {
        if (size_t i = book.Index(mine[marks.marked]); i < marks.have.size()) marks.have[i] = 1;
        marks.last = mine[marks.marked];
    }
    for (size_t i = 0; i < book.milestones.size(); ++i) {
        const Milestone_def& m = book.milestones[i];
        if (!marks.have[i] && m.when.Holds(V, scene)) now.push_back(m.key);
    }
    // Keys go into the file only after the whole book is tested, so the life's list stays as it
    // was during the loop.
    for (const std::string& k : now) file.Earn(k, V.player_name, V.age, V.year, today);
    return now;
}

// Order decides: a ribbon with an empty condition always holds and hides those after it. No match
// gives an empty key.
std::string Ribbon_of(const Milestone_book& book, const Life_facts& facts, const Variables& V) {
    const Condition_scene scene = Scene_of(facts);
    for (const Ribbon_def& r : book.ribbons)
        if (r.when.Holds(V, scene)) return r.key;
    return {};
}

void Milestones::Check_week() {
    if (life_history.ended) return;
    const Milestone_book* book = Book();
    if (!book) return;
    Follow_life();
    const Life_progress before = file.current;
    Count_week();
    std::vector<std::string> earned =
        Earn_milestones(*book, Facts(false, Life_end::Won), V, file, ctx.app.opt.today, &marks_);
    const Life_progress& p = file.current;
    bool changed = !earned.empty() || p.illnesses != before.illnesses ||
                   p.bonds_to_term != before.bonds_to_term || p.crises != before.crises ||
                   p.in_crisis != before.in_crisis || p.life != before.life;
    if (changed) Write();
    if (!earned.empty()) Show_toast(earned);
}

// The caller must have set the summary's ending already, since the facts are built from it.
void Milestones::At_end(Life_summary& s) {
    const Milestone_book* book = Book();
    if (!book) return;
    Follow_life();
    std::vector<std::string> earned =
        Earn_milestones(*book, Facts(true, s.life.ending), V, file, ctx.app.opt.today);
    // The facts are built anew, so the ribbon sees the count of earned milestones as the last
    // check left it.
    s.life.ribbon = Ribbon_of(*book, Facts(true, s.life.ending), V);
    s.milestones = file.current.earned;
    Write();
    if (!earned.empty()) Show_toast(earned);
}

void Milestones::Write() {
    std::string why;
    if (file.Write(ctx.app.opt.data_dir / Milestone_file::filename, &why)) {
        // Success rearms the message: a row of failed writes is logged once, and a later failure
        // is logged again.
        told_failure_ = false;
        return;
    }
    // Milestones are kept in memory and written again with the next one.
    if (!told_failure_) ctx.app.Debug_log("milestones: " + why);
    told_failure_ = true;
}

void Milestones::Show_toast(const std::vector<std::string>& earned) {
    toast.header.text = texts.ms_toast;
    toast.lines.Clear();
    toast.icons.clear();
    const auto& icons = Milestone_book::Icons();
    for (const std::string& k : earned) {
        Toast_line& l = toast.lines.Add();
        std::string icon = Book() ? Book()->Icon_of(k) : std::string();
        l.icon.kind = "milestone";
        l.icon.index = int(std::find(icons.begin(), icons.end(), icon) - icons.begin());
        l.name.text = texts.Get("ms_" + k);
        l.about.text = texts.Get("ms_" + k + "_d");
        toast.icons.push_back(icon);
    }
    toast.Show();
    auto& sched = ctx.app.sched;
    // Without this the older timer would hide the new toast early: one shown 4 seconds after
    // another would go after 2 seconds instead of 6.
    if (toast_id_) sched.Cancel(toast_id_);
    toast_id_ = sched.After(toast_seconds, [this] {
        // The timer has fired, so its id is dropped and nobody cancels it later.
        toast_id_ = 0;
        toast.Hide();
    });
}

void Milestones::Close_toast() {
    if (toast_id_) ctx.app.sched.Cancel(toast_id_);
    toast_id_ = 0;
    toast.Hide();
}

void Milestones::Register(Commands& c) {
    c.Add("Milestones.Close_toast", this, &Milestones::Close_toast);
    c.Add_panel("milestone_toast", toast);
}
