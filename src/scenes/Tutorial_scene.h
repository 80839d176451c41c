#pragma once
// The tutorial: pages of help texts, with next-page and back-to-menu buttons.
// It loads the game's catalogue for its texts and the game screen's
// configuration for the figures some of them quote.
#include <memory>

#include "core/Game_config.h"
#include "menu/Tutorial_manage.h"
#include "persistence/Params.h"
#include "scenes/App.h"
#include "scenes/Scene.h"
#include "text/Play_sound.h"
#include "text/Text_manager.h"

class Tutorial_scene : public Scene {
public:
    explicit Tutorial_scene(App& app);
    int Index() const override { return App::kTutorial; }
    void Start() override;

    // Read as the game scene reads it: a broken file is reported the same way.
    std::shared_ptr<const Game_config> config;
    Params params;
    Play_sound play_sound;
    Text_manager text;
    Tutorial_manage tutorial_manage{app, text, *config};
};
