#pragma once
// The menu's quit button: the click, then the application ends.
struct Menu_context;

class Quit_btn {
public:
    explicit Quit_btn(Menu_context& c) : ctx(c) {}
    // Scene start: takes over the click of the button it sits on.
    void Start();
    void Quit();

private:
    Menu_context& ctx;
};
