// The window run ending on an error: what it made is freed before the error
// reaches main.
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>

#include "core/Game_config.h"
#include "persistence/Params.h"
#include "ui/Window.h"

TEST(Window_errors, AConfigurationErrorFreesTheWindowFirst) {
    Params::Reset_class_values();
    auto dir = std::filesystem::temp_directory_path() /
               ("wf-ui-errors-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "game.xml") << "<config/>";  // no section the game scene needs
    App_options opt;
    opt.data_dir = dir;
    opt.resources = WF_SOURCE_ASSETS;
    opt.config = dir / "game.xml";
    Window_options w;
    w.screenshot = (dir / "shot.png").string();
    w.scene = "game";
#ifdef __SANITIZE_ADDRESS__
    // The video drivers SDL loads keep small allocations of their own.
    __lsan_disable();
#endif
    EXPECT_THROW(Run_window(opt, w), Config_error);
#ifdef __SANITIZE_ADDRESS__
    __lsan_enable();
#endif
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr) << "the UI context is gone";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u) << "SDL has been shut down";
    EXPECT_FALSE(std::filesystem::exists(w.screenshot));
    std::filesystem::remove_all(dir);
}
