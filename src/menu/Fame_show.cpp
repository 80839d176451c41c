// The hall of fame in the menu, and the life a bankruptcy has just ended.
#include "menu/Fame_show.h"

#include "core/Life_history.h"
#include "core/Lives_keys.h"
#include "menu/Menu_context.h"
#include "menu/Menu_panel.h"
#include "menu/Start_lang.h"
#include "persistence/Hall_of_fame.h"
#include "persistence/Params.h"
#include "platform/App_services.h"
#include "platform/Number_format.h"

namespace {}  // namespace

// Life_end::Won leaves the switch and shares the final return, so a value outside the listed ones
// would also read as won. The result refers into t or l and lasts only as long as they do.
const std::string& Ending_text(const Story_text& t, const Lives_text& l, Life_end e) {
    switch (e) {
        case Life_end::Early:
            return t.end_early;
        case Life_end::Bankrupt:
            return t.end_bankrupt;
        case Life_end::Given_up:
            return l.end_given_up;
        case Life_end::Challenge:
            return l.end_challenge;
        case Life_end::Won:
            break;
    }
    return t.end_won;
}

// The handlers capture this, and one of them sits on a menu button outside this object, so the
// object must stay where it is while that button can be clicked.
Fame_show::Fame_show(Menu_context& c, Start_lang& start_lang_) : ctx(c), start_lang(start_lang_) {
    ctx.menu.fame_btn.on_click = [this] { Show(); };
    panel.header.heading = true;
    // Filling hangs on the panel being shown, so Show() needs no reading of its own and each
    // opening sees the file as it is then.
    panel.on_show = [this] { Fill(); };
    panel.close_btn.on_click = [this] { Close(); };
    // The choice is stored before Fill, which reads it from the field to pick the table.
    panel.table.on_change = [this](int t) {
        table = t;
        Fill();
    };
    life_panel.message.heading = true;
    life_panel.fame_btn.on_click = [this] {
        life_panel.Hide();
        Show();
    };
    life_panel.card_btn.on_click = [this] {
        // Calling an empty std::function throws, so the scene's hook is tested first; number 0
        // means no life has ended.
        if (open_card && latest_life > 0) open_card(latest_life);
    };
    life_panel.close_btn.same_line = true;
    life_panel.close_btn.on_click = [this] { Close_life(); };
}

// Both texts must be loaded before after_text runs, because the other panels take theirs with
// them. Only captions change here; headings and rows take the new language at the next Fill.
void Fame_show::Load_text() {
    story.Load(ctx.app.opt.resources, ctx.params.Get_lang());
    lives.Load(ctx.app.opt.resources, ctx.params.Get_lang(),
               Lives_text_keys(ctx.app.opt.resources));
    ctx.menu.fame_btn.caption = story.fame_header;
    panel.close_btn.caption = life_panel.close_btn.caption = start_lang.close;
    life_panel.fame_btn.caption = story.fame_header;
    life_panel.card_btn.caption = lives.life_card_btn;
    if (after_text) after_text();
}

// Takes the ended life from a static slot and empties it at the end, so a later menu start does
// not tell it again. Load_text has to come first, since the message uses its texts.
void Fame_show::Start() {
    auto& last = Life_history::last_ended;
    if (!last) return;
    // The rank counts from 0: 2 marks the third line. A weekly challenge life gets -1, which no
    // line matches. Rank and number are copied because last is a reference to the slot that is
    // reset below.
    latest_rank = last->weekly.week.empty() ? last->rank : -1;
    latest_life = last->number;
    // A life won or ended early was told on the end-of-game panel already.
    if (last->life.ending == Life_end::Bankrupt) {
        life_panel.message.text = story.Labelled(
            story.life_over, last->life.name + ", " + Ending_text(story, lives, last->life.ending));
        life_panel.life.Fill(*last, story, &lives);
        life_panel.Show();
    }
    last.reset();
}

void Fame_show::Show() {
    panel.Show();
}

void Fame_show::Fill() {
    std::string why;
    // A reading problem is logged and filling goes on with whatever came back, so the panel still
    // opens, with the empty text if there are no entries.
    Hall_of_fame h = Hall_of_fame::Read(ctx.app.opt.data_dir / Hall_of_fame::filename, &why);
    if (!why.empty()) ctx.app.Debug_log("hall of fame: " + why);
    const auto& lang = start_lang;
    panel.header.text = story.fame_header;
    // The tables: every life, then each week of the weekly challenge.
    panel.table.options = {lives.fame_all};
    for (const Weekly_table& w : h.weeks)
        panel.table.options.push_back(
            lives.Format(lives.fame_week, {w.week, lives.Get("wg_" + w.goal)}));
    // The file may hold fewer weeks than at the last reading, and Set_table may pass anything.
    // With two weeks there are three options, so 3 or -1 falls back to 0, every life.
    if (table < 0 || size_t(table) >= panel.table.options.size()) table = 0;
    // Assigned directly to the field, so on_change, which calls Fill, is not run from inside Fill.
    panel.table.value = table;
    panel.table.visible = panel.table.options.size() > 1;
    // Option 0 is every life, so option 2 is weeks[1]. This pointer and those in lives_shown point
    // into h, which must live until the rows are filled.
    const Weekly_table* week = table > 0 ? &h.weeks[size_t(table - 1)] : nullptr;
    std::vector<const Fame_entry*> lives_shown;
    // Runs parallel to lives_shown but is filled for a week only; for every life it stays empty
    // and must not be indexed.
    std::vector<int64_t> results;
    if (week)
        for (const Fame_entry& x : week->entries) {
            lives_shown.push_back(&x);
            results.push_back(x.result);
        }
    else
        for (const Fame_entry& e : h.entries) lives_shown.push_back(&e);
    panel.empty.text = story.fame_empty;
    panel.empty.visible = lives_shown.empty();
    panel.name_head.text = story.fame_name;
    panel.age_head.text = story.fame_age;
    panel.end_head.text = story.fame_end;
    panel.peak_head.text = week ? lives.fame_result : story.life_peak;
    panel.score_head.text = story.hist_score;
    panel.date_head.text = story.fame_date;
    for (Label* l : {&panel.name_head, &panel.age_head, &panel.end_head, &panel.peak_head,
                     &panel.score_head, &panel.date_head})
        l->visible = !lives_shown.empty();
    panel.lines.Clear();
    for (size_t i = 0; i < lives_shown.size(); ++i) {
        const Fame_entry& e = *lives_shown[i];
        Fame_line& line = panel.lines.Add();
        line.rank.text = std::to_string(i + 1);
        line.name.text = e.name;
        // The file may hold an index the loaded language has no word for; it then adds nothing.
        // The dot goes only between two parts, so a biography without a country stands alone.
        std::string about = e.country >= 0 && size_t(e.country) < lang.countries.size()
                                ? lang.countries[size_t(e.country)]
                                : std::string();
        if (e.biography >= 0 && size_t(e.biography) < lang.biographies.size())
            about += (about.empty() ? "" : " · ") + lang.biographies[size_t(e.biography)];
        // A life played by other rules than the standard game says by which.
        const std::string rules = Rules_names(story, e.challenges, e.scenario_title);
        if (!rules.empty()) about += (about.empty() ? "" : " · ") + rules;
        line.about.text = about;
        line.ribbon.text = e.ribbon.empty() ? std::string() : lives.Get("rb_" + e.ribbon);
        line.ribbon.visible = !e.ribbon.empty();
        line.age.text = std::to_string(e.age);
        line.ending.text = Ending_text(story, lives, e.ending);
        line.ending.color = e.ending == Life_end::Bankrupt ? -1 : 0;
        line.peak.text = num::Group0(week ? results[i] : e.peak);
        line.score.text = num::Group0(e.score);
        line.date.text = e.date.empty() ? std::string("—") : story.Day(e.date);
        // latest_rank is a place in the table of every life, so a week's table marks nobody, even
        // at the same index.
        line.latest = !week && int(i) == latest_rank;
        line.rank.color = line.latest ? 1 : 0;
    }
}

void Fame_show::Set_table(int t) {
    panel.table.Set_value(t);
}

void Fame_show::Close() {
    panel.Hide();
}
void Fame_show::Close_life() {
    life_panel.Hide();
}

// The hall's panel goes by two names, Fame_tbl and Fame_show, and both reach the same object.
void Fame_show::Register(Commands& c) {
    c.Add("Fame_show.Show", this, &Fame_show::Show);
    c.Add("Fame_show.Close", this, &Fame_show::Close);
    c.Add("Fame_show.Set_table", this, &Fame_show::Set_table);
    c.Add("Fame_show.Close_life", this, &Fame_show::Close_life);
    c.Add_panel("Fame_tbl", panel);
    c.Add_panel("Fame_show", panel);
    c.Add_panel("life_end_tbl", life_panel);
}
