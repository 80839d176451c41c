// The past lives in the menu: the list, one life opened, its card.
#include "menu/Lives_show.h"

#include "core/Lives_keys.h"
#include "core/Milestone_book.h"
#include "menu/Fame_show.h"
#include "menu/Menu_context.h"
#include "menu/Menu_panel.h"
#include "menu/Start_lang.h"
#include "persistence/Params.h"
#include "platform/App_services.h"
#include "platform/Number_format.h"

// The card gets c rather than ctx because members are initialised in their declared order,
// whatever the order here. The icon lookup keeps referring to the menu context, which must outlive
// the card.
Lives_show::Lives_show(Menu_context& c, Start_lang& start_lang_)
    : card(c.app, story, texts,
           [&c](const std::string& k) {
               return Milestone_book::Shipped(c.app.opt.resources).Icon_of(k);
           }),
      ctx(c),
      start_lang(start_lang_) {
    ctx.menu.lives_btn.on_click = [this] { Show(); };
    panel.header.heading = true;
    panel.on_show = [this] { Fill(); };
    panel.close_btn.on_click = [this] { Close(); };
    life_panel.header.heading = true;
    life_panel.close_btn.same_line = true;
    life_panel.card_btn.on_click = [this] { Open_card(); };
    life_panel.close_btn.on_click = [this] { Close_life(); };
    auto& h = life_panel.charts;
    h.five_btn.same_line = h.life_btn.same_line = true;
    // The three range buttons and the registered command share Set_range, so its checks hold for
    // both.
    h.year_btn.on_click = [this] { Set_range(History_charts::Year); };
    h.five_btn.on_click = [this] { Set_range(History_charts::Five_years); };
    h.life_btn.on_click = [this] { Set_range(History_charts::Life); };
}

// The card was given story and texts in the constructor, so loading happens in place, in the same
// objects. Rows and an opened life keep their old words until they are filled again.
void Lives_show::Load_text() {
    story.Load(ctx.app.opt.resources, ctx.params.Get_lang());
    texts.Load(ctx.app.opt.resources, ctx.params.Get_lang(),
               Lives_text_keys(ctx.app.opt.resources));
    ctx.menu.lives_btn.caption = texts.lives_btn;
    panel.close_btn.caption = life_panel.close_btn.caption = card.close_caption = start_lang.close;
    life_panel.card_btn.caption = texts.life_card_btn;
}

// The closure captures this and looks the words up when called, so dates follow the loaded
// language; it must not outlive this object.
History_charts::Date_text Lives_show::Date() const {
    return [this](int week, int month, int year) { return texts.Date(week, month, year); };
}

void Lives_show::Show() {
    panel.Show();
}

// Lists the archive anew at each showing, so a life added since the last one appears. The reader's
// notices go to the debug log.
void Lives_show::Fill() {
    const auto lives = Lives_archive::List(ctx.app.opt.data_dir,
                                           [this](const std::string& s) { ctx.app.Debug_log(s); });
    const Lives_text& t = texts;
    panel.header.text = t.lives_header;
    panel.empty.text = t.lives_empty;
    panel.empty.visible = lives.empty();
    panel.name_head.text = story.fame_name;
    panel.ribbon_head.text = t.lives_ribbon;
    panel.end_head.text = story.fame_end;
    panel.age_head.text = story.fame_age;
    panel.peak_head.text = story.life_peak;
    panel.score_head.text = story.hist_score;
    panel.date_head.text = story.fame_date;
    for (Label* l : {&panel.name_head, &panel.ribbon_head, &panel.end_head, &panel.age_head,
                     &panel.peak_head, &panel.score_head, &panel.date_head})
        l->visible = !lives.empty();
    panel.lines.Clear();
    for (const Past_life& p : lives) {
        const Fame_entry& e = p.life;
        Lives_line& line = panel.lines.Add();
        line.life = p.number;
        line.number.text = t.Format(t.lives_life, {num::Int(p.number)});
        line.name.text = e.name;
        // An empty part brings no separator: no country, a biography and rules give "biography ·
        // rules".
        std::string about = t.Country(e.country), bio = t.Biography(e.biography);
        if (!bio.empty()) about += (about.empty() ? "" : " · ") + bio;
        // A life played by other rules than the standard game says by which.
        const std::string rules = Rules_names(story, e.challenges, e.scenario_title);
        if (!rules.empty()) about += (about.empty() ? "" : " · ") + rules;
        line.about.text = about;
        line.other_rules = !rules.empty();
        line.ribbon.text = e.ribbon.empty() ? std::string("—") : t.Get("rb_" + e.ribbon);
        line.ending.text = Ending_text(story, t, e.ending);
        line.ending.color = e.ending == Life_end::Bankrupt ? -1 : 0;
        line.age.text = num::Int(e.age);
        line.peak.text = num::Group0(e.peak);
        line.score.text = num::Group0(e.score);
        line.date.text = e.date.empty() ? std::string("—") : e.date;
        line.open_btn.caption = t.lives_open;
        // The number is copied into the handler because p belongs to a local list that is gone
        // when Fill returns.
        line.open_btn.on_click = [this, n = p.number] { Open(n); };
    }
}

// Loads one life into open, which the charts and the card button then work from. A failed load
// leaves open empty and shows nothing new, and Set_range and Open_card do nothing until another
// life loads.
void Lives_show::Open(int64_t number) {
    open = Lives_archive::Load(ctx.app.opt.data_dir, number,
                               [this](const std::string& s) { ctx.app.Debug_log(s); });
    if (!open) return;
    const Lives_text& t = texts;
    // These references point into open, so they hold only until the next load replaces it.
    const Past_life& p = open->life;
    const Fame_entry& e = p.life;
    auto& l = life_panel;
    l.header.text = t.Labelled(t.Format(t.lives_life, {num::Int(p.number)}), e.name);
    std::string about = t.Country(e.country), bio = t.Biography(e.biography);
    if (!bio.empty()) about += (about.empty() ? "" : " · ") + bio;
    l.about.text = about;
    l.ending.text = story.Labelled(story.fame_end, Ending_text(story, t, e.ending));
    l.age.text = story.Labelled(story.fame_age, num::Int(e.age));
    l.final_worth.text = t.Labelled(t.life_final, num::Group0(p.final_worth));
    l.weeks.text = t.Labelled(t.life_weeks, num::Group0(int64_t(p.weeks)));
    const Weekly_claim& w = p.weekly;
    l.challenge.visible = !w.week.empty();
    // The text is formatted only for a life with a week; one that has a week but no result shows
    // life_none in its place.
    l.challenge.text =
        w.week.empty()
            ? std::string()
            : t.Format(t.card_weekly, {w.week, t.Get("wg_" + w.goal),
                                       w.has_result ? num::Group0(w.result) : t.life_none});
    // The summary as the end of the game showed it.
    Life_summary s;
    // Only the entry, the milestones and the curve are set; the summary's other fields keep their
    // defaults.
    s.life = e;
    s.milestones = p.milestones;
    const auto& rows = open->rows;
    // Thins the weeks to at most max_points, taking the last row of each bucket. Ten rows in four
    // buckets give rows 1, 4, 6 and 9, so the final week is always included. Buckets never exceed
    // rows, so no row repeats, and with no rows the loop and its division are skipped.
    size_t n = rows.size(), buckets = std::min(n, Life_summary::max_points);
    for (size_t b = 0; b < buckets; ++b) {
        const History_row& r = rows[(b + 1) * n / buckets - 1];
        s.curve.push_back({r.year, r.age, r.worth.total});
    }
    l.life.Fill(s, story, &t);
    // Comes after Fill so that this setting has the last word on the chart.
    l.life.chart.visible = false;  // the charts below show the whole life
    l.weeks_lost.text = t.life_weeks_lost;
    // A life can load and still carry a reason in why; it is then shown along with the notice.
    l.weeks_lost.visible = !open->why.empty();
    // Every opened life starts at its full range, whatever was chosen for the one before.
    range = History_charts::Life;
    History_charts(l.charts, open->rows, story, Date(), range).Fill();
    l.Show();
}

// The command can pass any number, so the range is checked here; this relies on Year being the
// lowest value and Life the highest. The charts are redrawn from the rows already loaded, without
// reading the archive.
void Lives_show::Set_range(int r) {
    if (!open || r < History_charts::Year || r > History_charts::Life) return;
    range = r;
    History_charts(life_panel.charts, open->rows, story, Date(), range).Fill();
}

void Lives_show::Open_card() {
    if (open) card.Open(open->life.number);
}

// Hides the list only; an opened life is a panel of its own and closes through Close_life.
void Lives_show::Close() {
    panel.Hide();
}

// The card belongs to the opened life, so it closes with it. The loaded life stays in open, so
// Set_range and Open_card still work on it afterwards.
void Lives_show::Close_life() {
    card.Close();
    life_panel.Hide();
}

// The charts sit inside the life panel but are registered under a name of their own, and the card
// adds its own entries last.
void Lives_show::Register(Commands& c) {
    c.Add("Lives_show.Show", this, &Lives_show::Show);
    c.Add("Lives_show.Open", this, &Lives_show::Open);
    c.Add("Lives_show.Set_range", this, &Lives_show::Set_range);
    c.Add("Lives_show.Open_card", this, &Lives_show::Open_card);
    c.Add("Lives_show.Close", this, &Lives_show::Close);
    c.Add("Lives_show.Close_life", this, &Lives_show::Close_life);
    c.Add_panel("Lives_tbl", panel);
    c.Add_panel("Life_tbl", life_panel);
    c.Add_panel("Life_charts", life_panel.charts);
    card.Register(c);
}
