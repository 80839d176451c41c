// The trading tab drawn headless: the list and the trading panel with their
// own views, their dialogs as windows, and the tab keeping the panel the
// player was on.
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <memory>

#include "core/Game_config.h"
#include "persistence/Params.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

namespace {

// Plays a new game without a window or graphics backend and checks the trading tab two ways: by
// the flags on the panels' model and by the vertices the views produce. SetUp prepares ImGui, then
// the app, and goes through the menu by named commands until the game scene is current. The tests
// then change the game's record directly, act through commands or tab selection, and draw frames
// to see that both sides agree.
class Trade_view : public ::testing::Test {
protected:
    void SetUp() override {
        Params::Reset_class_values();
        // The process id keeps test processes running side by side out of each other's folders;
        // the removal below clears what an earlier process with the same id left behind.
        dir =
            std::filesystem::temp_directory_path() / ("wf-ui-trade-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ImGui::CreateContext();
        // Without an ini file ImGui neither restores nor saves window positions, so no run depends
        // on an earlier one.
        ImGui::GetIO().IniFilename = nullptr;
        ui::Register_builtin_views();
        // The screen size goes in first, because the font, style and display steps below read the
        // scale and view from st.
        ui::Set_screen(st, 1280, 768);
        ui::Build_fonts(st.fonts, ui::Find_font("", false), ui::Find_font("", true), st.scale);
        ui::Apply_style(st.scale);
        ImGui::GetIO().DisplaySize = st.view;
        App_options o;
        o.data_dir = dir;
        o.resources = WF_SOURCE_ASSETS;
        o.config = Game_config::Default_path();
        app = std::make_unique<App>(o, shell, audio);
        Call("Start_lang.Set_lang", {"0"});
        Call("Start_lang.Close_warning");
        Call("Game_launcher.New_game");
        ASSERT_EQ(app->Scene_index(), App::kGame);
        Frame();  // the first frame takes the scene on and opens its first tab
    }
    void TearDown() override {
        app.reset();
        ImGui::DestroyContext();
        std::filesystem::remove_all(dir);
    }
    // The name is looked up in the current scene, so it must belong to the scene active at that
    // moment. A failed lookup ends only this helper, not the calling test. Loading gets at most
    // eight pumps to finish.
    void Call(const std::string& op, const Commands::Args& a = {}) {
        const Commands::Op* f = app->Current().commands.Find(op);
        ASSERT_NE(f, nullptr) << op;
        f->run(a);
        for (int i = 0; i < 8 && app->Loading(); ++i) app->Pump();
    }
    // Draws two frames, since ImGui may need one to measure a new window, and returns the second
    // one's vertex count.
    int Frame() {
        int verts = 0;
        for (int i = 0; i < 2; ++i) {
            ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
            app->Frame(1.0 / 60.0);
            ImGui::NewFrame();
            ui::Draw_app(*app, st);
            ImGui::Render();
            verts = ImGui::GetDrawData()->TotalVtxCount;
        }
        return verts;
    }
    std::vector<bool> Visibility(const Panel& p) {
        std::vector<bool> v;
        for (const Widget* w : p.Widgets()) v.push_back(w->visible);
        return v;
    }
    // The cast is unchecked: it holds only while the game scene is current, which SetUp asserts.
    Game_scene& G() { return static_cast<Game_scene&>(app->Current()); }

    std::filesystem::path dir;
    Recording_shell shell;
    Audio audio;
    std::unique_ptr<App> app;
    ui::Ui_state st;
};

TEST_F(Trade_view, ListPanelAndDialogsDrawAndLeaveTheModelAsItWas) {
    auto& g = G();
    // One stock holding and one crypto holding account for the two lines expected below.
    g.V.stocks_hold[3] = 10;
    g.V.crypto_hold[0] = 1;
    ui::Select_tab(*app, st, Tab_names::Trade);
    auto& list = g.asset_manager.panel;
    ASSERT_TRUE(list.shown);
    // Taken after the panel opens and before it is drawn, so a later difference comes from the
    // frames between.
    const auto list_vis = Visibility(list);
    EXPECT_GT(Frame(), 0);
    EXPECT_EQ(list.lines.Size(), 2u);  // the view hands the lines back
    EXPECT_EQ(Visibility(list), list_vis);

    Call("Asset_pref.Open_trade_tbl", {"1"});
    auto& trade = g.trade_table_manager.panel;
    ASSERT_TRUE(trade.shown);
    const auto trade_vis = Visibility(trade);
    EXPECT_GT(Frame(), 0);
    EXPECT_EQ(Visibility(trade), trade_vis);
    EXPECT_TRUE(trade.stock_name.visible);
    EXPECT_FALSE(trade.crypto_name.visible);

    // The dialogs are windows over the trading panel.
    g.V.stocks_offers[3] = 100;
    Call("Trade_table_manager.Buy_tbl");
    EXPECT_GT(Frame(), 0);
    bool buy_open = false;
    // Matched by panel address, and accumulated because other windows may be open too.
    for (const auto& w : ui::Open_windows(*app, st)) buy_open |= w.panel == &g.buy_scr.panel;
    EXPECT_TRUE(buy_open);
    Call("Buy_scr.Close_tbl");

    // Away and back: the tab keeps the trading panel the player left.
    ui::Select_tab(*app, st, Tab_names::News);
    EXPECT_FALSE(trade.shown);
    ui::Select_tab(*app, st, Tab_names::Trade);
    EXPECT_TRUE(trade.shown);
    EXPECT_FALSE(list.shown);
    Call("Trade_table_manager.Assets_btn");
    EXPECT_GT(Frame(), 0);
    EXPECT_TRUE(list.shown);
}

TEST_F(Trade_view, ABuyDialogShownOnItsOwnBringsItsTradingPanel) {
    auto& g = G();
    ui::Select_tab(*app, st, Tab_names::Trade);
    // Shown directly, bypassing Buy_tbl, so the trading panel and the filled text must follow from
    // Show itself.
    g.buy_scr.panel.Show();
    EXPECT_TRUE(g.trade_table_manager.panel.shown);
    EXPECT_TRUE(g.buy_scr.panel.Visible());
    EXPECT_EQ(g.tab_panels[Tab_names::Trade], &g.trade_table_manager.panel);
    EXPECT_FALSE(g.buy_scr.panel.asset_txt.text.empty());
    EXPECT_GT(Frame(), 0);
}

}  // namespace
