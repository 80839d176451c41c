/*
 * Opens and closes the pop-up notices and the not-enough-diamonds panel. Each notice is owned by
 * the list, so erasing it there, by index or by its own button, destroys it; the diamonds panel is
 * one fixed object that is only shown and hidden.
 */
#include "core/Messages.h"

#include "text/Text_manager.h"

// Remove destroys this very object, so nothing may touch it after the call.
void Show_msg::Destroy_tbl() { owner_.Remove(this); }

void Messages::Standart_msg(const std::string& temp, Notice_kind kind) {
    auto m = std::make_unique<Show_msg>(*this);
    m->kind = kind;
    m->close_btn.caption = text_.close;
    m->Show_text(temp);
    m->shown = true;
    notices.push_back(std::move(m));
}

void Messages::No_diam_msg() {
    no_diam_tbl.no_diam_close_btn.text = text_.close;
    no_diam_tbl.no_diam_get_btn.text = text_.get;
    no_diam_tbl.no_diam_msg.text = text_.no_diamonds;
    no_diam_tbl.Show();
}

void Messages::Get_diamonds() {
    no_diam_tbl.Hide();
    if (on_get_diamonds) on_get_diamonds();
}

void Messages::Close_notice(size_t i) {
    if (i < notices.size()) notices.erase(notices.begin() + static_cast<std::ptrdiff_t>(i));
}

void Messages::Close_all_notices() {
    while (!notices.empty()) Close_notice(0);
}

void Messages::Remove(const Show_msg* m) {
    std::erase_if(notices, [m](const auto& p) { return p.get() == m; });
}
