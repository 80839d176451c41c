// The life story's views drawn headless over a played game: the History tab
// with its ranges switched by the mouse and a week under the pointer, the
// week's card, the end of a life and the hall of fame.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "console/Console.h"
#include "core/Card_face.h"
#include "core/Game_config.h"
#include "persistence/Lives_archive.h"
#include "persistence/Params.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"
#include "scenes/Menu_scene.h"
#include "ui/Life_card.h"
#include "ui/Panel_view.h"
#include "ui/Screens.h"

namespace {

class History_views : public ::testing::Test {
protected:
    void SetUp() override {
        Params::Reset_class_values();
        dir = std::filesystem::temp_directory_path() /
              ("wf-ui-history-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        ui::Register_builtin_views();
        Resize(1280, 768);
        App_options o;
        o.data_dir = dir;
        o.resources = WF_SOURCE_ASSETS;
        o.config = Game_config::Default_path();
        o.seed = 7;
        o.today = "2025-05-01";
        app = std::make_unique<App>(o, shell, audio);
        con = std::make_unique<Console>(*app, out);
        Run("call Start_lang.Set_lang 0\ncall Start_lang.Close_warning\nnew 0 4 \"Ann Lee\"");
        ASSERT_EQ(app->Scene_index(), App::kGame);
        Run("call Bank_calc.Take_loan 5000");
        for (int i = 0; i < 60; ++i) Run("next");
    }
    void TearDown() override {
        con.reset();
        app.reset();
        ImGui::DestroyContext();
        std::filesystem::remove_all(dir);
    }
    void Run(const std::string& lines) {
        std::istringstream in(lines);
        std::string l;
        while (std::getline(in, l)) con->Run_line(l);
    }
    void Resize(int w, int h) {
        ui::Set_screen(st, w, h);
        ui::Build_fonts(st.fonts, ui::Find_font("", false), ui::Find_font("", true), st.scale);
        ui::Apply_style(st.scale);
        ImGui::GetIO().DisplaySize = st.view;
    }
    int Frame(int frames = 2) {
        int verts = 0;
        for (int i = 0; i < frames; ++i) {
            ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
            app->Frame(1.0 / 60.0);
            app->Pump();
            ImGui::NewFrame();
            ui::Draw_app(*app, st);
            ImGui::Render();
            verts = ImGui::GetDrawData()->TotalVtxCount;
        }
        return verts;
    }
    // A click at a point of the screen, pressed and let go over two frames.
    void Click(ImVec2 at) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        Frame(1);
        io.MouseDown[0] = true;
        Frame(1);
        io.MouseDown[0] = false;
        Frame(1);
    }
    Game_scene& G() { return static_cast<Game_scene&>(app->Current()); }
    // The last frame's tooltip window, if one is open.
    ImGuiWindow* Tooltip() {
        for (ImGuiWindow* w : GImGui->Windows)
            if ((w->Flags & ImGuiWindowFlags_Tooltip) && w->Active) return w;
        return nullptr;
    }

    std::filesystem::path dir;
    Recording_shell shell;
    Audio audio;
    std::unique_ptr<App> app;
    std::ostringstream out;
    std::unique_ptr<Console> con;
    ui::Ui_state st;
};

TEST_F(History_views, TheTabTheCardAndTheEndOfALifeAtBothSizes) {
    for (auto [w, h] : {std::pair{1280, 768}, std::pair{800, 480}}) {
        SCOPED_TRACE(w);
        Resize(w, h);
        ui::Select_tab(*app, st, Tab_names::History);
        EXPECT_TRUE(G().history_show.panel.shown);
        EXPECT_GT(Frame(), 2000);
        ui::Select_tab(*app, st, Tab_names::News);
        EXPECT_TRUE(G().history_show.card.filled);
        EXPECT_GT(Frame(), 0);
        // The card draws on the news page, never as a window of its own.
        for (const auto& o : ui::Open_windows(*app, st)) EXPECT_NE(o.panel->name, "week_card");
    }
    G().V.age = 65;
    Run("next");
    ASSERT_TRUE(G().scene_manager.win_msg.shown);
    ASSERT_TRUE(G().scene_manager.win_msg.life.chart.visible);
    EXPECT_GT(Frame(), 0);
    Run("call Scene_manager.To_menu");
    ASSERT_EQ(app->Scene_index(), App::kMenu);
    Run("call Fame_show.Show");
    auto& m = static_cast<Menu_scene&>(app->Current());
    ASSERT_EQ(m.fame_show.panel.lines.Size(), 1u);
    EXPECT_GT(Frame(), 0);
    Resize(1280, 768);
    EXPECT_GT(Frame(), 0);
}

TEST_F(History_views, TheMouseSwitchesTheRangesAndReadsAWeek) {
    ui::Select_tab(*app, st, Tab_names::History);
    Frame();
    auto& h = G().history_show;
    EXPECT_EQ(h.range, History_show::Life);
    EXPECT_EQ(h.panel.worth.Points(), 60u);
    // The three range buttons sit at the right of the title row; the first
    // of them is the last year.
    ImGuiWindow* content = ImGui::FindWindowByName("##game");
    ASSERT_NE(content, nullptr);
    float row_y = st.U(44 + 10 + 14) + ImGui::GetFrameHeight() * 0.5f + 2;
    for (float x = st.view.x * 0.45f; x < st.view.x && h.range == History_show::Life; x += st.U(8))
        Click(ImVec2(x, row_y));
    EXPECT_EQ(h.range, History_show::Year);
    EXPECT_EQ(h.panel.worth.Points(), 52u);

    // Over the net-worth chart (top left) a week's figures show.
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(st.U(178 + 10 + 18 + 150), st.U(44 + 10 + 14 + 90));
    Frame(2);
    ImGuiWindow* tip = Tooltip();
    ASSERT_NE(tip, nullptr);
    io.MousePos = ImVec2(-100, -100);
    Frame(2);
    EXPECT_EQ(Tooltip(), nullptr);
}

}  // namespace

// The lives kept: the milestones' toast stays out of the windows, the past
// lives and the milestones draw at both sizes, a past life opens with its
// charts, and its card is drawn as a picture of the card's size.
TEST_F(History_views, PastLivesMilestonesAndACardDrawn) {
    Run("set money 2000000\nnext");
    ASSERT_TRUE(G().milestones.toast.shown);
    EXPECT_GT(Frame(), 0);
    for (const auto& o : ui::Open_windows(*app, st)) EXPECT_NE(o.panel->name, "milestone_toast");
    Run("menu");
    Run("new 0 0 \"Bo\"");  // Ann's life is kept, given up
    Run("menu");
    auto& m = static_cast<Menu_scene&>(app->Current());
    for (auto [w, h] : {std::pair{1280, 768}, std::pair{800, 480}}) {
        SCOPED_TRACE(w);
        Resize(w, h);
        for (const char* p : {"Lives_tbl", "Milestones_tbl", "Weekly_tbl"}) {
            Run(std::string("show ") + p);
            EXPECT_GT(Frame(), 0) << p;
            Run(std::string("hide ") + p);
        }
        Run("call Lives_show.Open 1");
        ASSERT_TRUE(m.lives_show.life_panel.shown);
        EXPECT_EQ(m.lives_show.life_panel.charts.worth.Points(), 61u);
        EXPECT_GT(Frame(), 3000);
        Run("call Lives_show.Close_life");
    }
    auto l = Lives_archive::Load(dir, 1);
    ASSERT_TRUE(l);
    const auto png = dir / "card.png";
    std::string why;
    ASSERT_TRUE(
        ui::Paint_life_card(Card_face::Of(*l, m.lives_show.story, m.lives_show.texts), png, why))
        << why;
    std::ifstream in(png, std::ios::binary);
    std::string head(24, '\0');
    in.read(head.data(), 24);
    ASSERT_EQ(head.substr(1, 3), "PNG");
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(head[at])) << 24) | (uint32_t(uint8_t(head[at + 1])) << 16) |
               (uint32_t(uint8_t(head[at + 2])) << 8) | uint32_t(uint8_t(head[at + 3]));
    };
    EXPECT_EQ(be32(16), uint32_t(ui::kCard_width));
    EXPECT_EQ(be32(20), uint32_t(ui::kCard_height));
    // The window's own ImGui context is the current one again.
    EXPECT_GT(Frame(), 0);
}
