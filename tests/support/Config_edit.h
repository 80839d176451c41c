#pragma once
// The shipped configuration changed here and there, for the tests of what a
// changed or broken game.xml does: the error a reader or a whole game scene
// reports, or the game that a changed table makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/Game_config.h"
#include "platform/Files.h"
#include "support/Game_fixture.h"

// The shipped game.xml as it stands.
inline std::string Shipped_config() {
    auto text = files::Read_all(Game_config::Default_path(), 8u << 20);
    EXPECT_TRUE(text) << "cannot read " << Game_config::Default_path();
    return text ? *text : std::string();
}

// `text` with its first `from` replaced by `to`; a `from` that is not there
// fails the test, since the change it stands for would test nothing.
inline std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "not in the configuration: " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Writes a configuration to dir/game.xml and returns that path.
inline std::filesystem::path Write_config(const std::filesystem::path& dir,
                                          const std::string& text) {
    auto file = dir / "game.xml";
    EXPECT_TRUE(files::Write_atomic(file, text)) << file;
    return file;
}

// What reading the configuration, and then `use` on it (a subsystem's own
// reader), reports: the Config_error's text, "" when both go through.
inline std::string Config_error_of(const std::string& text,
                                   const std::function<void(const Game_config&)>& use = {}) {
    try {
        Game_config cfg("game.xml", text);
        if (use) use(cfg);
    } catch (const Config_error& e) {
        return e.what();
    }
    return "";
}

// What building a game scene on the configuration reports, as the game does
// when a new game or a continue starts: the Config_error's text, "" when the
// scene is built.
inline std::string Game_scene_error(const std::string& text) {
    const auto dir = Fresh_dir("config");
    Params::Reset_class_values();
    App_options opt;
    opt.data_dir = dir;
    opt.resources = std::filesystem::path(WF_TEST_DATA) / "identity";
    opt.config = Write_config(dir, text);
    Recording_shell shell;
    Audio audio;
    std::string error;
    {
        App app(opt, shell, audio);
        try {
            Game_scene scene(app);
        } catch (const Config_error& e) {
            error = e.what();
        }
    }
    std::filesystem::remove_all(dir);
    return error;
}
