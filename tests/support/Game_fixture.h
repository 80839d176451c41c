#pragma once
// A whole application in a fresh data directory, driven through the console,
// with the identity text resource (every text equals its key) so that tests
// read how a text was composed: "spending_header: 1,234".
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "console/Console.h"
#include "core/Game_config.h"
#include "core/Life_rules.h"
#include "persistence/Params.h"
#include "platform/Number_format.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"

inline std::filesystem::path Fresh_dir(const std::string& tag) {
    static std::atomic<int> n{0};
    auto d = std::filesystem::temp_directory_path() /
             ("wf-test-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

class Game_fixture : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }
    void TearDown() override {
        con.reset();
        app.reset();
        std::filesystem::remove_all(dir);
    }

    // (Re)starts the application on the same data directory, as a new
    // process would: class-wide settings back to their first values.
    void Boot(uint64_t seed = 1) {
        con.reset();
        app.reset();
        if (dir.empty()) dir = Fresh_dir("game");
        Params::Reset_class_values();
        Life_rules::Chosen() = Life_rules{};
        num::Use_language("EN");
        App_options opt;
        opt.data_dir = dir;
        opt.resources = resources;
        opt.config = Game_config::Default_path();
        opt.seed = seed;
        app = std::make_unique<App>(opt, shell, audio);
        con = std::make_unique<Console>(*app, out);
    }

    // Runs console lines; returns what they printed.
    std::string Run(const std::string& script) {
        out.str("");
        std::istringstream in(script);
        std::string line;
        while (std::getline(in, line)) con->Run_line(line);
        return out.str();
    }

    void New_game(int country = 0, int biogr = 0, const std::string& name = "Ann Lee") {
        Run("new " + std::to_string(country) + " " + std::to_string(biogr) + " \"" + name + "\"");
        ASSERT_EQ(app->Scene_index(), App::kGame);
    }

    Game_scene& G() { return static_cast<Game_scene&>(app->Current()); }
    Variables& V() { return G().V; }

    std::filesystem::path dir;
    // The identity resource, unless a test reads the shipped languages.
    std::filesystem::path resources = std::filesystem::path(WF_TEST_DATA) / "identity";
    Recording_shell shell;
    Audio audio;
    std::unique_ptr<App> app;
    std::ostringstream out;
    std::unique_ptr<Console> con;
};
