#pragma once
// The menu's more-games button: the click, then the developer's page; the
// button is shown only when the configuration names that page.
struct Menu_context;

class Dev_page {
public:
    explicit Dev_page(Menu_context& c) : ctx(c) {}
    // Scene start: takes over the click of the button it sits on.
    void Start();
    void Open_page();

private:
    Menu_context& ctx;
};
