/*
 * Shows the week's news and the message log as two pages of one panel, chosen by log_page. Showing
 * the panel sets the fixed texts, has News_calc write the economy and industry lines, and then
 * Change_text copies the record into shown_. Compose later turns that copy into widgets without
 * going back to the record. The log takes another path: Log_view compares its lines with the log
 * whenever they are read.
 */
#include "markets/News_show.h"

#include <algorithm>
#include "core/Messages.h"
#include "core/Variables.h"
#include "markets/News_calc.h"
#include "platform/Number_format.h"
#include "text/Tab_names.h"
#include "text/Text_manager.h"

// Brings the line widgets level with the log just before they are read, so nobody has to report a
// new message. While the view is not shown the target is 0 and all lines are dropped.
void Log_view::Sync() const {
    size_t n = shown_ ? log_.size() : 0;
    if (lines_.size() > n) lines_.resize(n);
    while (lines_.size() < n) lines_.push_back(std::make_unique<Log_line>());
    // The log keeps texts alone, composed all over the game: a line reads as
    // a gain or a loss by the first amount it shows with a sign.
    for (size_t i = 0; i < n; ++i) {
        Label& l = lines_[i]->log_msg;
        // An unchanged line keeps its text and colour, which spares searching it again for an
        // amount.
        if (l.text == log_[i]) continue;
        l.text = log_[i];
        l.color = num::Amount_sign(l.text);
    }
}

size_t Log_view::Size() const {
    Sync();
    return lines_.size();
}

// The index must be below Size(): it is not checked, and Sync may have shortened the list since an
// earlier call.
const Widget_group& Log_view::Line(size_t i) const {
    Sync();
    return *lines_[i];
}

void news_trigger::On_enable() {
    news.Change_text();
}

News_show::News_show(Game_context& g, News_calc& news_calc_)
    : Controller(g), panel(msg.log), news_calc(news_calc_) {
    ctx.tab_panels[Tab_names::News] = &panel;
    panel.header.heading = true;
    panel.date.same_line = true;
    panel.log_btn.same_line = true;
    panel.analyse_economy_btn.same_line = true;
    panel.help_btn.same_line = true;
    panel.sectors_note.visible = false;

    panel.on_show = [this] {
        Init_text_set();
        // Has to run before Change_text, which copies the economy and industry lines written here.
        news_calc.Change_e_data();
        Change_text();
    };
    panel.compose = [this] { Compose(); };
    panel.news_btn.on_click = [this] { Show_news(); };
    panel.log_btn.on_click = [this] { Show_log(); };
    panel.analyse_economy_btn.on_click = [this] { news_calc.Open_analyse_tbl(); };
    panel.help_btn.on_click = [this] { Open_help(); };
    panel.analyse_offer_tbl.analyse_btn.on_click = [this] { news_calc.Analyse_economy(); };
    panel.analyse_offer_tbl.close_tbl_btn.on_click = [this] { Close_analyse_tbl(); };
    panel.analyse_offer_tbl.close_tbl_btn.same_line = true;
    panel.res_tbl.close_btn.on_click = [this] { Close_res_tbl(); };
    panel.help_tbl.close_help_btn.on_click = [this] { Close_help(); };
    // Sets the buttons and help texts to match the starting value of log_page, before either page
    // has been chosen.
    Set_page_widgets();
}

void News_show::Init_text_set() {
    // The fixed texts are set once. The help and the analysis offer call this too, as either may
    // be opened by command before the panel was ever shown.
    if (init_text) return;
    init_text = true;
    panel.header.text = text.news_header;
    panel.news_btn.caption = text.news_btn;
    panel.log_btn.caption = text.log_btn;
    panel.analyse_economy_btn.caption = text.analyse_economy;
    panel.help_btn.caption.assign(1, '?');  // a help mark needs no translation
    panel.analyse_offer_tbl.analyse_ec_txt.text =
        text.Count(text.analyse_for_txt, news_calc.analyse_price);
    panel.res_tbl.close_btn.caption = text.close;
    panel.analyse_offer_tbl.close_tbl_btn.caption = text.close;
    panel.analyse_offer_tbl.analyse_btn.caption = text.analyse;
    panel.sectors_note.text = text.sector_news_locked;
    panel.help_tbl.news_help.text = text.news_help;
    panel.help_tbl.log_help.text = text.log_help;
    panel.help_tbl.close_help_btn.caption = text.close;
}

// Takes a snapshot of date and lines, so what Compose writes later does not depend on changes made
// to the record in between.
void News_show::Change_text() {
    // The page as it stands; the widgets follow when they can be read.
    Shown& f = shown_;
    f.week = V.week;
    f.month = V.month;
    f.year = V.year;
    // The log page leaves this at 0, so Compose then removes every news line.
    f.lines = 0;
    f.sectors_hidden = !panel.log_page && V.sk_analyt < 1;
    if (!panel.log_page)
        for (size_t k = 0; k < V.news_cont.size(); ++k) {
            // Reading the industries takes some analytics; the economy line
            // and the events are for everyone.
            if (k >= 1 && k <= 9 && V.sk_analyt < 1) continue;
            // The buffers grow but never shrink, to reuse their strings. After a page of 13 lines,
            // one of 8 leaves five old entries at the end; only the first f.lines count.
            if (f.texts.size() <= f.lines) f.texts.emplace_back();
            if (f.colors.size() <= f.lines) f.colors.emplace_back();
            f.texts[f.lines] = V.news_cont[k];
            // The colour list may be shorter than the texts; a line without a colour gets the
            // neutral 0.
            f.colors[f.lines] = k < V.news_colors.size() ? V.news_colors[k] : 0;
            ++f.lines;
        }
    panel.Texts_changed();
}

void News_show::Compose() {
    const Shown& f = shown_;
    // Weeks are stored from 0, so week 3 of the record is shown as 4.
    panel.date.text = text.Date(f.week + 1, f.month, f.year);
    panel.sectors_note.visible = f.sectors_hidden;
    // The lines stay from one redraw to the next; only their number and
    // texts change. The log page lists the log, not the news.
    auto& list = panel.news_spawn_pos;
    while (list.Size() > f.lines) list.Remove(list.Size() - 1);
    while (list.Size() < f.lines) list.Add();
    // The list now has exactly f.lines entries, so the index fits it and both buffers.
    for (size_t i = 0; i < f.lines; ++i) {
        list[i].news_text_pref.text = f.texts[i];
        list[i].news_text_pref.color = f.colors[i];
    }
}

// The button of the open page is disabled and marked as chosen, the other can be pressed, and the
// help shows the text for the open page. Call it after each change of log_page.
void News_show::Set_page_widgets() {
    panel.news_btn.interactable = panel.log_page;
    panel.log_btn.interactable = !panel.log_page;
    using Side = Button::Side;
    panel.news_btn.side = panel.log_page ? Side::offered : Side::chosen;
    panel.log_btn.side = panel.log_page ? Side::chosen : Side::offered;
    panel.help_tbl.news_help.visible = !panel.log_page;
    panel.help_tbl.log_help.visible = panel.log_page;
}

void News_show::Show_news() {
    // Set first, because both the widgets and the snapshot depend on which page is open.
    panel.log_page = false;
    Set_page_widgets();
    trigger.On_enable();
}

void News_show::Show_log() {
    panel.log_page = true;
    Set_page_widgets();
    // Needed although the log is not copied: it empties the news lines and hides the sector note.
    Change_text();
}

void News_show::Open_help() {
    Init_text_set();
    panel.help_tbl.Show();
}

void News_show::Close_help() {
    panel.help_tbl.Hide();
}
void News_show::Close_analyse_tbl() {
    panel.analyse_offer_tbl.Hide();
}
void News_show::Close_res_tbl() {
    panel.res_tbl.Hide();
}

void News_show::Register(Commands& c) {
    c.Add("News_show.Change_text", this, &News_show::Change_text);
    c.Add("News_show.Show_news", this, &News_show::Show_news);
    c.Add("News_show.Show_log", this, &News_show::Show_log);
    c.Add("News_show.Open_help", this, &News_show::Open_help);
    c.Add("News_show.Close_help", this, &News_show::Close_help);
    c.Add("News_show.Close_analyse_tbl", this, &News_show::Close_analyse_tbl);
    c.Add("News_show.Close_res_tbl", this, &News_show::Close_res_tbl);
    c.Add_panel("News_show", panel);
    c.Add_panel("analyse_offer_tbl", panel.analyse_offer_tbl);
    c.Add_panel("res_tbl", panel.res_tbl);
    c.Add_panel("news_help_tbl", panel.help_tbl);
}
