#pragma once
// The menu's more-games button: the click, then the developer's page.
class Menu_scene;

class Dev_page {
public:
    explicit Dev_page(Menu_scene& s) : S(s) {}
    // Scene start: takes over the click of the button it sits on.
    void Start();
    void Open_page();

private:
    Menu_scene& S;
};
