// The hall of fame in the menu, and the life a bankruptcy has just ended.
#include "menu/Fame_show.h"

#include "core/Life_history.h"
#include "menu/Menu_context.h"
#include "menu/Menu_panel.h"
#include "menu/Start_lang.h"
#include "persistence/Hall_of_fame.h"
#include "persistence/Params.h"
#include "platform/App_services.h"
#include "platform/Number_format.h"

namespace {

const std::string& Ending_text(const Story_text& t, Life_end e) {
    switch (e) {
        case Life_end::Early:
            return t.end_early;
        case Life_end::Bankrupt:
            return t.end_bankrupt;
        case Life_end::Won:
            break;
    }
    return t.end_won;
}

}  // namespace

Fame_show::Fame_show(Menu_context& c, Start_lang& start_lang_) : ctx(c), start_lang(start_lang_) {
    ctx.menu.fame_btn.on_click = [this] { Show(); };
    panel.header.heading = true;
    panel.on_show = [this] { Fill(); };
    panel.close_btn.on_click = [this] { Close(); };
    life_panel.message.heading = true;
    life_panel.fame_btn.on_click = [this] {
        life_panel.Hide();
        Show();
    };
    life_panel.close_btn.same_line = true;
    life_panel.close_btn.on_click = [this] { Close_life(); };
}

void Fame_show::Load_text() {
    story.Load(ctx.app.opt.resources, ctx.params.Get_lang());
    ctx.menu.fame_btn.caption = story.fame_header;
    panel.close_btn.caption = life_panel.close_btn.caption = start_lang.close;
    life_panel.fame_btn.caption = story.fame_header;
}

void Fame_show::Start() {
    auto& last = Life_history::last_ended;
    if (!last) return;
    latest_rank = last->rank;
    // A life won or ended early was told on the end-of-game panel already.
    if (last->life.ending == Life_end::Bankrupt) {
        life_panel.message.text = story.Labelled(
            story.life_over, last->life.name + ", " + Ending_text(story, last->life.ending));
        life_panel.life.Fill(*last, story);
        life_panel.Show();
    }
    last.reset();
}

void Fame_show::Show() {
    panel.Show();
}

void Fame_show::Fill() {
    std::string why;
    Hall_of_fame h = Hall_of_fame::Read(ctx.app.opt.data_dir / Hall_of_fame::filename, &why);
    if (!why.empty()) ctx.app.Debug_log("hall of fame: " + why);
    const auto& lang = start_lang;
    panel.header.text = story.fame_header;
    panel.empty.text = story.fame_empty;
    panel.empty.visible = h.entries.empty();
    panel.name_head.text = story.fame_name;
    panel.age_head.text = story.fame_age;
    panel.end_head.text = story.fame_end;
    panel.peak_head.text = story.life_peak;
    panel.score_head.text = story.hist_score;
    panel.date_head.text = story.fame_date;
    for (Label* l : {&panel.name_head, &panel.age_head, &panel.end_head, &panel.peak_head,
                     &panel.score_head, &panel.date_head})
        l->visible = !h.entries.empty();
    panel.lines.Clear();
    for (size_t i = 0; i < h.entries.size(); ++i) {
        const Fame_entry& e = h.entries[i];
        Fame_line& line = panel.lines.Add();
        line.rank.text = std::to_string(i + 1);
        line.name.text = e.name;
        std::string about = e.country >= 0 && size_t(e.country) < lang.countries.size()
                                ? lang.countries[size_t(e.country)]
                                : std::string();
        if (e.biography >= 0 && size_t(e.biography) < lang.biographies.size())
            about += (about.empty() ? "" : " · ") + lang.biographies[size_t(e.biography)];
        // A life played by other rules than the standard game says by which.
        const std::string rules = Rules_names(story, e.challenges, e.scenario_title);
        if (!rules.empty()) about += (about.empty() ? "" : " · ") + rules;
        line.about.text = about;
        line.age.text = std::to_string(e.age);
        line.ending.text = Ending_text(story, e.ending);
        line.ending.color = e.ending == Life_end::Bankrupt ? -1 : 0;
        line.peak.text = num::Group0(e.peak);
        line.score.text = num::Group0(e.score);
        line.date.text = e.date.empty() ? std::string("—") : story.Day(e.date);
        line.latest = int(i) == latest_rank;
        line.rank.color = line.latest ? 1 : 0;
    }
}

void Fame_show::Close() {
    panel.Hide();
}
void Fame_show::Close_life() {
    life_panel.Hide();
}

void Fame_show::Register(Commands& c) {
    c.Add("Fame_show.Show", this, &Fame_show::Show);
    c.Add("Fame_show.Close", this, &Fame_show::Close);
    c.Add("Fame_show.Close_life", this, &Fame_show::Close_life);
    c.Add_panel("Fame_tbl", panel);
    c.Add_panel("Fame_show", panel);
    c.Add_panel("life_end_tbl", life_panel);
}
