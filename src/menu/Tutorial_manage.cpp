/*
 * Runs the tutorial as a row of help labels of which one is visible at a time. The constructor
 * fixes the page order, Start fills in texts and headings and opens the first page, and Go_page
 * does the switching for both Start and the next button. The label list and the heading list are
 * matched by index, so a new page needs an entry at the same place in both.
 */
#include "menu/Tutorial_manage.h"

#include <algorithm>

#include "platform/App_services.h"
#include "text/Help_texts.h"
#include "text/Text_manager.h"

Tutorial_manage::Tutorial_manage(App_services& a, const Text_manager& t, const Game_config& c)
    : Panel("Tutorial_manage"), app(a), text(t), config(c) {
    shown = true;
    title.heading = true;
    next_btn.same_line = true;
    pages_ = {&help_msg_1, &help_msg_2,     &help_msg_3,  &help_msg_4, &help_msg_5,
              &news_help,  &spendings_help, &skills_help, &trade_help, &job_help,
              &bus_help,   &actions_help,   &estate_help, &oblig_help, &netw_help,
              &SMI_help,   &goals_help,     &polit_help,  &staff_help, &bank_help};
    menu_btn.on_click = [this] { Quit_to_menu(); };
    next_btn.on_click = [this] { Next_page(); };
}

void Tutorial_manage::Start() {
    const auto& t = text;
    const Help_texts& figures = Help_texts::Read(config);
    menu_btn.caption = t.to_menu;
    next_btn.caption = t.next;
    Label* help[] = {&help_msg_1, &help_msg_2, &help_msg_3, &help_msg_4, &help_msg_5};
    for (size_t i = 0; i < 5; ++i) help[i]->text = t.help_msgs[i];
    news_help.text = t.news_help;
    spendings_help.text = t.spendings_help;
    skills_help.text = t.skills_help;
    // Fill gets the catalogue and a pointer to the member, and puts the configuration's figures
    // into that text.
    trade_help.text = figures.Fill(t, &Text_manager::trade_help);
    job_help.text = figures.Fill(t, &Text_manager::job_help);
    goals_help.text = t.goals_help;
    polit_help.text = figures.Fill(t, &Text_manager::polit_help1);
    staff_help.text = t.staff_help;
    bank_help.text = t.bank_help;
    bus_help.text = figures.Fill(t, &Text_manager::bus_help_1);
    estate_help.text = t.estate_help;
    oblig_help.text = t.oblig_help;
    netw_help.text = t.netw_help;
    SMI_help.text = t.SMI_help;
    actions_help.text = t.actions_help;
    // Assigning, not appending, keeps a second Start from doubling the list. The five empty
    // headings cover pages 0 to 4, so the news heading lands at index 5, where news_help stands in
    // pages_.
    titles.assign(5, "");
    for (const std::string* s :
         {&t.news_tab_1_txt, &t.spend_tab_1_txt, &t.skills_tab_1_txt, &t.trade_tab_1_txt,
          &t.career_tab_1_txt, &t.business_tab_1_txt, &t.leisure_tab_1_txt, &t.estate_tab_1_txt,
          &t.oblig_tab_1_txt, &t.comm_tab_1_txt, &t.SMI_tab_1_txt, &t.goals_tab_1_txt,
          &t.polit_tab_1_txt, &t.staff_tab_1_txt, &t.bank_tab_1_txt})
        titles.push_back(*s);
    Go_page(0);
}

void Tutorial_manage::Go_page(int i) {
    // With 20 pages, -3 becomes 0 and 25 becomes 19. The clamp needs at least one page, which the
    // constructor's list ensures.
    page = std::clamp(i, 0, Pages() - 1);
    for (int p = 0; p < Pages(); ++p) pages_[size_t(p)]->visible = p == page;
    // A page without a heading gets an empty text, and the next line then hides the label.
    title.text = size_t(page) < titles.size() ? titles[size_t(page)] : "";
    title.visible = !title.text.empty();
    page_no.text = std::to_string(page + 1) + " / " + std::to_string(Pages());
    // The last page has nowhere further to go: only the way back remains.
    next_btn.visible = page + 1 < Pages();
}

void Tutorial_manage::Next_page() {
    // The test also holds when this is called other than by the button, which is hidden on the
    // last page.
    if (page + 1 < Pages()) Go_page(page + 1);
}

void Tutorial_manage::Quit_to_menu() {
    app.Load_scene(App_services::kMenu);
}
