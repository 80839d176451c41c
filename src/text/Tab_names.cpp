/*
 * Puts the catalogue's current texts on the tab bar in Start, and hands that same bar to the
 * commands in Register.
 */
#include "text/Tab_names.h"
#include "text/Story_text.h"
#include "text/Text_manager.h"

// Same order as enum Tab: Estate is 7, and entry 7 is "estate".
const std::array<const char*, Tab_names::kTabs> Tab_names::tab_ids = {
    "news",  "spendings", "skills", "trade", "career", "business", "leisure", "estate",
    "oblig", "comm",      "smi",    "goals", "polit",  "staff",    "bank",    "history"};

void Tab_names::Start() {
    bar.to_menu.text = text.to_menu;
    // The next-move tab reads `next_m`, not the tab text of the same meaning.
    bar.next_move.text = text.next_m;
    // Also in enum Tab order; a missing entry would be null and dereferenced below.
    const std::string* labels[kTabs] = {
        &text.news_tab_1_txt,    &text.spend_tab_1_txt,  &text.skills_tab_1_txt,
        &text.trade_tab_1_txt,   &text.career_tab_1_txt, &text.business_tab_1_txt,
        &text.leisure_tab_1_txt, &text.estate_tab_1_txt, &text.oblig_tab_1_txt,
        &text.comm_tab_1_txt,    &text.SMI_tab_1_txt,    &text.goals_tab_1_txt,
        &text.polit_tab_1_txt,   &text.staff_tab_1_txt,  &text.bank_tab_1_txt,
        &ctx.story.hist_tab};
    // Without this a second Start would leave 32 tabs, not 16.
    bar.tabs.Clear();
    for (auto* l : labels) bar.tabs.Add().label.text = *l;
}

void Tab_names::Register(Commands& c) {
    c.Add_panel("Tab_names", bar);
}
