// The life's history: appended every week, fitted to the save on continue.
#include "core/Life_history.h"

#include "core/Ledger.h"
#include "core/Life_rules.h"
#include "core/Messages.h"
#include "core/Variables.h"
#include "core/Weekly_challenge.h"
#include "persistence/Hall_of_fame.h"
#include "persistence/Life_file.h"
#include "persistence/Lives_archive.h"
#include "persistence/Milestone_file.h"
#include "persistence/Params.h"
#include "platform/App_services.h"
#include "platform/Files.h"
#include "text/Story_text.h"

Life_history::Life_history(Game_context& g) : Controller(g) {}

std::filesystem::path Life_history::File() const {
    return ctx.app.opt.data_dir / filename;
}

void Life_history::Delete(const std::filesystem::path& data_dir) {
    files::Remove(data_dir / filename);
    files::Remove(data_dir / Life_file::filename);
    Weekly_challenge::Delete(data_dir);
}

void Life_history::Start() {
    if (ctx.params.Get_load_dat()) return;  // Continue fits the saved one
    Begin_fresh();
    header.biography = Params::biogr;
    Number_life();
    Write_all();
    life = Life_file::Begin(header.identity);
    Write_life();
}

void Life_history::Fit_life() {
    // The save's own life keeps its identity; a save of another life (or one
    // from before lives had one) gets a new one.
    life = Life_file::Read(ctx.app.opt.data_dir);
    const uint64_t of = History_file::Identity(V.player_name, V.country);
    if (!life.id.empty() && life.of == of) return;
    life = Life_file::Begin(of);
    Write_life();
}

void Life_history::Write_life() {
    std::string why;
    if (!life.Write(ctx.app.opt.data_dir, &why)) ctx.app.Debug_log("could not write " + why);
}

void Life_history::Begin_fresh() {
    rows.clear();
    header = History_header{};
    header.country = V.country;
    header.identity = History_file::Identity(V.player_name, V.country);
    header.start_week = History_row::Week_index(V.year, V.month, V.week);
    Net_worth w = Net_worth::Of(V);
    header.start_cash = w.cash;
    header.start_worth = w.total;
    ctx.ledger.Clear();
    ready_ = true;
    if (on_change) on_change();
}

// A life begun gets the next number of this data folder, past every life
// the archive keeps: the number players read its past lives by.
void Life_history::Number_life() {
    const auto& dir = ctx.app.opt.data_dir;
    std::string why;
    int64_t n = Milestone_file::Take_life_number(dir, Lives_archive::Newest_number(dir) + 1, &why);
    if (!why.empty()) ctx.app.Debug_log("milestones: " + why);
    header.life = uint32_t(std::min<int64_t>(n, UINT32_MAX));
}

void Life_history::Continue() {
    Fit_life();
    History_file::Contents c = History_file::Read(File());
    const int64_t save_week = History_row::Week_index(V.year, V.month, V.week);
    std::string lost;
    if (c.status == History_file::Status::Missing)
        lost = "there is none";
    else if (c.status == History_file::Status::Damaged)
        lost = c.why;
    else if (c.header.identity != History_file::Identity(V.player_name, V.country))
        lost = "it belongs to another life";
    else if (c.header.start_week > save_week)
        lost = "it starts after the saved week";
    if (!lost.empty()) {
        ctx.app.Debug_log("history: " + lost + "; a new one starts at this week");
        Begin_fresh();
        Number_life();
        Write_all();
        return;
    }
    header = c.header;
    rows = std::move(c.rows);
    bool changed = c.torn;
    // A history kept before lives had numbers gets one now.
    if (header.life == 0) {
        Number_life();
        changed = true;
    }
    // Weeks the save does not have yet (its write failed, or an older save
    // came back) are not part of this life.
    while (!rows.empty() && rows.back().Week_index() > save_week) {
        rows.pop_back();
        changed = true;
    }
    // A stop between the save and the history's write leaves the save one
    // week ahead: that week's standing is in the save, its money is not.
    int64_t last = rows.empty() ? header.start_week : rows.back().Week_index();
    if (last == save_week - 1 && save_week > header.start_week &&
        rows.size() < History_file::max_rows) {
        History_row r = History_row::Of(V, Ledger{});
        r.flags |= History_row::kRebuilt;
        rows.push_back(r);
        changed = true;
    }
    ctx.ledger.Clear();
    ready_ = true;
    if (changed) Write_all();
    if (on_change) on_change();
}

void Life_history::Append_week() {
    // A turn played before a continued game finished loading plays on the
    // scene's starting record, as the save does.
    if (!ready_) Continue();
    History_row r = History_row::Of(V, ctx.ledger);
    last_week = ctx.ledger;
    ctx.ledger.Clear();
    if (!rows.empty() && r.Week_index() <= rows.back().Week_index()) {
        // Only a calendar set back by hand gets here: the weeks no longer
        // follow each other, so the history starts again from this one.
        ctx.app.Debug_log("history: the calendar went back; a new history starts");
        int32_t biography = header.biography;
        uint32_t number = header.life;
        Begin_fresh();
        header.biography = biography;
        header.life = number;
        header.start_week = r.Week_index() - 1;
        needs_rewrite_ = true;
    }
    if (rows.size() >= History_file::max_rows) {
        if (!told_full_) ctx.app.Debug_log("history: full; later weeks are not kept");
        told_full_ = true;
        return;
    }
    rows.push_back(r);
    if (needs_rewrite_ || !History_file::Append(File(), r)) Write_all();
    if (on_change) on_change();
}

void Life_history::Write_all() {
    needs_rewrite_ = !History_file::Rewrite(File(), header, rows);
    if (needs_rewrite_) Failed_write();
}

void Life_history::Failed_write() {
    // The rows stay in memory and the next week tries the whole file again.
    ctx.app.Debug_log("could not write " + File().string());
    if (told_failure_) return;
    told_failure_ = true;
    msg.Standart_msg(ctx.story.hist_write_fail);
}

void Life_history::Life_ended(Life_end how) {
    if (ended) return;
    ended = true;
    summary = Life_summary::Of(V, header, rows, how, ctx.app.opt.today);
    // Companies founded since the last row count too.
    summary.life.founded += ctx.ledger.founded;
    summary.life.id = life.id;
    summary.life.challenges = ctx.rules.challenges;
    summary.life.scenario = ctx.rules.scenario;
    summary.life.scenario_title = ctx.rules.scenario_title;
    summary.identity = life.id.empty() ? std::to_string(header.life) : life.id;
    if (on_end) on_end(summary);
    if (on_change) on_change();
}

void Life_history::Keep_in_archive() {
    // A life that never played a week has nothing to keep.
    if (rows.empty()) return;
    std::string why;
    if (!Lives_archive::Add(ctx.app.opt.data_dir, summary.Past(), header, rows, summary.recording,
                            &why))
        ctx.app.Debug_log("past lives: " + why);
}

bool Life_history::Close(std::optional<int32_t> diamonds) {
    if (!ended) return false;
    // Kept among the past lives first: were the end cut short, the life is
    // there all the same, and ending it again replaces it (the same identity).
    Keep_in_archive();
    int rank = -1;
    bool fame_failed = false;
    std::string why;
    if (!Life_file::End(ctx.app.opt.data_dir, ctx.app.prefs, summary.life, diamonds, &rank,
                        &fame_failed, &why)) {
        // Nothing has changed on disk: the life is whole, and ends when it is
        // continued and ended again.
        ctx.app.Debug_log("could not end the life: " + why);
        return false;
    }
    if (fame_failed) {
        ctx.app.Debug_log("the end of the life is not finished: " + why);
        msg.Standart_msg(ctx.story.fame_write_fail);
    }
    // A weekly challenge's file and recording went into the archive.
    Weekly_challenge::Delete(ctx.app.opt.data_dir);
    summary.rank = rank;
    last_ended = summary;
    if (on_change) on_change();
    return true;
}
