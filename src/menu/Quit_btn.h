#pragma once
// The menu's quit button: the click, then the application ends.
class Menu_scene;

class Quit_btn {
public:
    explicit Quit_btn(Menu_scene& s) : S(s) {}
    // Scene start: takes over the click of the button it sits on.
    void Start();
    void Quit();

private:
    Menu_scene& S;
};
