#pragma once
// The milestones in the game scene: after every week's save the life's
// progress is counted (illnesses, bonds paid at term, crises lived through)
// and every milestone this life has not earned yet is checked; one earned
// is kept in the milestones' file and told in a small toast that goes away
// by itself (never a notice: it stops nothing and waits for nobody). At the
// end of the life the milestones of the end are checked and the life gets
// its ribbon. Nothing here touches the record or a rule.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Controller.h"
#include "core/Life_facts.h"
#include "core/Life_summary.h"
#include "persistence/Milestone_file.h"
#include "platform/Scheduler.h"
#include "platform/Ui_model.h"
#include "text/Lives_text.h"

class Life_history;
class Milestone_book;
class Variables;

// Which milestones of the book the file's current life has earned, by
// their place in the book, kept from week to week: only those earned since
// are looked up.
struct Earned_marks {
    int64_t life = -1;
    size_t marked = 0;  // how many of the life's list are marked
    std::string last;   // the last of them
    std::vector<char> have;
};

// The milestones a life earns now, in the book's order: kept in the file
// (first earned, one life more) and returned. Those the life has earned
// are not checked again.
std::vector<std::string> Earn_milestones(const Milestone_book& book, const Life_facts& facts,
                                         const Variables& V, Milestone_file& file,
                                         const std::string& today, Earned_marks* marks = nullptr);
// The ribbon of a life as it ended: the first whose condition holds.
std::string Ribbon_of(const Milestone_book& book, const Life_facts& facts, const Variables& V);

struct Toast_line : Widget_group {
    Image icon{this, "icon"};  // kind "milestone", the icon's name as its caption
    Label name{this, "name"};
    Label about{this, "about"};
};

// The toast of the milestones just earned.
struct Milestone_toast : Panel {
    Milestone_toast() : Panel("milestone_toast") {}
    Label header{this, "header"};
    List<Toast_line> lines{this, "lines"};
    std::vector<std::string> icons;  // the lines' icons, by the data file's names
};

class Milestones : public Controller {
public:
    Milestones(Game_context& g, Life_history& life_history);

    // Scene start: the book and the file; the texts of the milestones.
    void Start();
    // After the week's row of the history.
    void Check_week();
    // At the end of the life: its last milestones and its ribbon, into the summary.
    void At_end(Life_summary& s);
    void Close_toast();
    void Register(Commands& c) override;

    // The life's facts now, for the conditions.
    Life_facts Facts(bool ended, Life_end how) const;

    Milestone_toast toast;
    Milestone_file file;
    Lives_text texts;
    bool weekly = false;  // this life is a weekly challenge; set by the scene
    // How long the toast stays, in seconds of the scene's clock.
    static constexpr double toast_seconds = 6.0;

    Life_history& life_history;

private:
    void Follow_life();
    void Count_week();
    void Show_toast(const std::vector<std::string>& earned);
    void Write();
    const Milestone_book* Book();
    const Milestone_book* book_ = nullptr;
    bool started_ = false;
    mutable Life_sums_kept sums_;
    Earned_marks marks_;
    Scheduler::Id toast_id_ = 0;
    bool told_failure_ = false;
};
