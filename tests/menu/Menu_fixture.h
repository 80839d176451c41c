#pragma once
// The application in a fresh data directory, started in the menu with the
// menu-test texts (each text names its key) and driven through the console.
#include <gtest/gtest.h>

#include "../support/Game_fixture.h"
#include "scenes/Menu_scene.h"
#include "scenes/Tutorial_scene.h"

class Menu_fixture : public Game_fixture {
protected:
    void SetUp() override {
        dir = Fresh_dir("menu");
        Boot_with(Menu_resources());
    }
    static std::filesystem::path Menu_resources() {
        // Lexically beside the shared test data, which need not exist yet.
        return std::filesystem::path(WF_TEST_DATA).parent_path() / "menu" / "data";
    }
    // As Boot, with another text folder (and configuration): a new process
    // on the same data.
    void Boot_with(const std::filesystem::path& resources,
                   const std::filesystem::path& config = Game_config::Default_path()) {
        con.reset();
        app.reset();
        Params::Reset_class_values();
        Life_rules::Chosen() = Life_rules{};
        App_options opt;
        opt.data_dir = dir;
        opt.resources = resources;
        opt.config = config;
        opt.seed = 1;
        app = std::make_unique<App>(opt, shell, audio);
        con = std::make_unique<Console>(*app, out);
    }
    Menu_scene& M() { return static_cast<Menu_scene&>(app->Current()); }
    bool Shown(const std::string& panel) {
        return app->Current().commands.Find_panel(panel)->shown;
    }
};
