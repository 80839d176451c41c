/*
 * Raises renown through interviews, social posts and a book written over many sittings. Each
 * publicity method runs a chain of tests, pays, and hands its table of bands to Gain, which draws
 * by charisma, caps renown at 100 and fills the outcome label. Write_book collects progress in V
 * and pays royalties when the book is complete. The fixed captions are built when the panel is
 * first shown, while the figures are refreshed by Change_text.
 */
#include "career/SMI_show.h"

#include <algorithm>

#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "platform/Number_format.h"
#include "platform/Random.h"
#include "text/Tab_names.h"
#include "text/Text_manager.h"

SMI_show::SMI_show(Game_context& g) : Controller(g) {
    auto& p = panel;
    p.header.heading = true;
    p.publicity.heading = true;
    p.book_header.heading = true;
    p.book_bar.same_line = true;
    // The tab bar is the way out of a tab's own panel.
    p.close_btn.visible = false;
    p.social_btn.on_click = [this] { Social(); };
    p.journal_btn.on_click = [this] { Journal(); };
    p.blogger_btn.on_click = [this] { Blogger(); };
    p.TV_btn.on_click = [this] { TV(); };
    p.write_btn.on_click = [this] { Write_book(); };
    p.close_btn.on_click = [this] { panel.Hide(); };
    p.on_show = [this] {
        Init_text();
        Change_text();
    };
    ctx.tab_panels[Tab_names::SMI] = &panel;
}

// The gain tables have six entries, so a stored charisma of 7 uses the last one and a negative
// value the first.
int SMI_show::Charism() const {
    return std::clamp(V.sk_charism, 0, 5);
}

void SMI_show::Init_text() {
    // The captions depend on constants and texts only, so one pass is enough; the flag is set at
    // the end.
    if (init_text) return;
    auto& p = panel;
    p.header.text = text.PR_header;
    p.publicity.text = text.publicity;
    p.book_header.text = text.write_book;
    // A caption names the action, then lists its terms on a second line;
    // the dot keeps them apart where a figure has its own commas.
    const std::string sep = " \u00B7 ";
    const std::string terms = "\n";
    auto ap = [this](int64_t v) { return text.Count(text.n_AP, v); };
    auto price = [this](int64_t v) { return text.Labelled(text.price, num::Group(v)); };
    auto renown_at_least = [this](int64_t v) { return text.At_least(text.renown, num::Group(v)); };
    // renown_bonus ends in ": " to sit before a figure.
    auto gain = [this](int lo, int hi) {
        return text.renown_bonus + num::Group(lo) + "-" + num::Group(hi);
    };
    p.write_btn.caption = text.write + "(" + ap(write_ap_price) + ")";
    p.social_btn.caption = text.own_social + terms + renown_at_least(renown_for_social) + sep +
                           ap(own_social_ap_price) + sep + gain(0, 10);
    p.journal_btn.caption = text.journal_interview + terms + ap(ads_ap_price) + sep +
                            price(journal_price) + sep + gain(0, 5);
    p.blogger_btn.caption = text.blogger_interview + terms + ap(ads_ap_price) + sep +
                            price(blogger_price) + sep + gain(3, 10);
    p.TV_btn.caption = text.TV_interview + terms + ap(ads_ap_price) + sep + price(TV_price) + sep +
                       renown_at_least(renown_for_TV) + sep + gain(5, 20);
    p.help.text = text.SMI_help;
    p.close_btn.caption = text.close;
    init_text = true;
}

void SMI_show::Change_text() {
    // The casts matter: 60 of 240 as integers would divide to 0 instead of 0.25.
    float share = float(V.book_progress) / float(book_lim);
    panel.renown.text = text.Labelled(text.renown, num::Group(V.renown));
    panel.book.text = text.Labelled(text.book_progress, num::Percent(share));
    panel.book_bar.fill = std::clamp(share, 0.0f, 1.0f);
}

// Expects the caller to have tested the conditions and taken the price; from here on the action
// always counts as done.
void SMI_show::Gain(const std::array<Band, 6>& table, const std::string& action) {
    const Band& b = table[size_t(Charism())];
    int gain = num::To_int(rnd.range(b.low, b.high));
    const int before = V.renown;
    // The cap can swallow part of the draw: from 97 a gain of 10 ends at 100, and the player is
    // told +3.
    V.renown = std::min(100, V.renown + gain);
    // Paid for, and perhaps for nothing: the player is told either way.
    const int got = V.renown - before;
    panel.outcome.text = text.Format(text.smi_outcome_txt, {action, "+" + num::Group(got)});
    // Colour 1 marks a real gain; an action that brought nothing keeps 0, the same value
    // Clear_outcome restores.
    panel.outcome.color = got > 0 ? 1 : 0;
    Change_text();
}

// SMI_move calls this every week whether or not the panel is open, so an old result does not
// reappear when it is opened later.
void SMI_show::Clear_outcome() {
    panel.outcome.text.clear();
    panel.outcome.color = 0;
}

void SMI_show::Journal() {
    // Refused before payment, since at 100 the cap would leave nothing to gain.
    if (V.renown >= 100) {
        msg.Standart_msg(text.max_renown);
    } else if (V.act_points < ads_ap_price) {
        msg.Standart_msg(text.no_AP);
    } else if (V.money < journal_price) {
        msg.Standart_msg(text.no_money);
    } else {
        V.act_points -= ads_ap_price;
        money::Take(V.money, journal_price);
        ctx.ledger.Spend(Ledger::Other_out, journal_price);
        Gain(journal_gain, text.journal_interview);
    }
}

void SMI_show::Blogger() {
    if (V.renown >= 100) {
        msg.Standart_msg(text.max_renown);
    } else if (V.money < blogger_price) {
        // Money is tested before time here, the reverse of Journal, so a player short of both
        // hears about the money.
        msg.Standart_msg(text.no_money);
    } else if (V.act_points < ads_ap_price) {
        msg.Standart_msg(text.no_AP);
    } else {
        V.act_points -= ads_ap_price;
        money::Take(V.money, blogger_price);
        ctx.ledger.Spend(Ledger::Other_out, blogger_price);
        Gain(blogger_gain, text.blogger_interview);
    }
}

void SMI_show::TV() {
    if (V.renown >= 100) {
        msg.Standart_msg(text.max_renown);
    } else if (V.renown < renown_for_TV) {
        // Renown of exactly 20 is enough; only lower values end here.
        msg.Standart_msg(text.no_renown);
    } else if (V.money < TV_price) {
        msg.Standart_msg(text.no_money);
    } else if (V.act_points < ads_ap_price) {
        msg.Standart_msg(text.no_AP);
    } else {
        money::Take(V.money, TV_price);
        ctx.ledger.Spend(Ledger::Other_out, TV_price);
        V.act_points -= ads_ap_price;
        Gain(TV_gain, text.TV_interview);
    }
}

void SMI_show::Social() {
    if (V.renown >= 100) {
        msg.Standart_msg(text.max_renown);
    } else if (V.renown < renown_for_social) {
        msg.Standart_msg(text.no_renown);
    } else if (V.act_points < own_social_ap_price) {
        msg.Standart_msg(text.no_AP);
    } else if (V.sk_charism <= 0) {
        // The band for charisma 0 is {0, 0}, so a post could bring nothing; the player is turned
        // away before the points are spent.
        msg.Standart_msg(text.increase_charism);
    } else {
        V.act_points -= own_social_ap_price;
        Gain(social_gain, text.own_social);
    }
}

// Tested from the top down, so each line needs only its lower bound: 75 earns 1500000, 74 earns
// 350000, 49 earns 45000 and 19 earns 2000. The brackets are the ones SMI_move uses for wear.
int64_t SMI_show::Royalty(int renown) {
    if (renown > 74) return 1500000;
    if (renown >= 50) return 350000;
    if (renown >= 20) return 45000;
    return 2000;
}

void SMI_show::Write_book() {
    if (V.act_points < write_ap_price) {
        msg.Standart_msg(text.no_AP);
        return;
    }
    V.act_points -= write_ap_price;
    // Progress counts the action points spent, so a book of 240 takes 60 sittings of 4.
    V.book_progress += write_ap_price;
    if (V.book_progress >= book_lim) {
        // Back to zero at once, so the next sitting begins a new book.
        V.book_progress = 0;
        int gain = book_ren_gain[size_t(Charism())];
        // Must be read before renown rises. At renown 73 with charisma 5 the book adds 8 and ends
        // at 81, yet it pays 350000, the rate for 73.
        int64_t royalty = Royalty(V.renown);
        money::Add(V.money, royalty);
        ctx.ledger.Earn(Ledger::Other_in, royalty);
        V.renown = std::min(100, V.renown + gain);
        msg.Standart_msg(text.Format(text.book_pub_txt, {num::Group(royalty), num::Group(gain)}));
    }
    // Also needed when no book was finished, to move the progress bar.
    Change_text();
}

void SMI_show::Register(Commands& c) {
    c.Add("SMI_show.Journal", this, &SMI_show::Journal);
    c.Add("SMI_show.Blogger", this, &SMI_show::Blogger);
    c.Add("SMI_show.TV", this, &SMI_show::TV);
    c.Add("SMI_show.Social", this, &SMI_show::Social);
    c.Add("SMI_show.Write_book", this, &SMI_show::Write_book);
    c.Add("SMI_show.Change_text", this, &SMI_show::Change_text);
    // The panel is registered along with the actions; Clear_outcome is no command, as SMI_move
    // calls it directly.
    c.Add_panel("SMI_show", panel);
}
