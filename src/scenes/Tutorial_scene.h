#pragma once
// The tutorial: pages of help texts, with next-page and back-to-menu buttons.
#include "scenes/App.h"
#include "scenes/Scene.h"

class Tutorial_scene : public Scene {
public:
    explicit Tutorial_scene(App& app);
    int Index() const override { return App::kTutorial; }
    void Start() override {}
    void Quit_to_menu() { app.Load_scene(App::kMenu); }
};
