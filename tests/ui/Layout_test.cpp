// The generic view lays a panel out as the panel states it: its lists'
// column heads, its helps, its rows of a label and a control, its figures
// and a slider's amount label; and guesses none of it from the names, the
// texts or the order of the widgets.
#include <gtest/gtest.h>
#include <imgui.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/Game_config.h"
#include "persistence/Params.h"
#include "scenes/App.h"
#include "ui/Panel_view.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

namespace {

// A list of bonds as the game's panels have it: a count, the column names,
// the lines, a long explanation.
struct Bonds : Panel {
    Bonds() : Panel("Bonds") {}
    Label header{this, "header"};
    Label count{this, "count"};
    Label name_head{this, "name_head"}, sum_head{this, "sum_head"};
    struct Line : Widget_group {
        Label name{this, "name"};
        Label sum{this, "sum", Role::figure};
        Button sell{this, "sell"};
    };
    List<Line> lines{this, "lines", {&name_head, &sum_head}};
    Label help{this, "help", Role::help};
    // Named like a help and as long as one, but stated as none.
    Label help_note{this, "help_note"};

    void Fill(int n) {
        header.text = "Bonds";
        count.text = "Bonds held: " + std::to_string(n) + "/5";
        name_head.text = "Country";
        sum_head.text = "Invested";
        lines.Clear();
        for (int i = 0; i < n; ++i) {
            auto& l = lines.Add();
            l.name.text = "Emerging country";
            l.sum.text = "20\u00a0000";  // grouped with a no-break space
            l.sell.caption = "Sell";
        }
        help.text = std::string(200, 'h');
        help_note.text = std::string(200, 'n');
    }
};

// Two rows of a label and a drop-down, and a label followed by a drop-down
// on its line that is not stated as a row.
struct Form : Panel {
    Form() : Panel("Form") {
        loose.same_line = true;
        industry.text = "Industry";
        size.text = "Size of the company";
        other.text = "Other";
        for (Dropdown* d : {&industry_dd, &size_dd, &loose}) d->options = {"one", "two"};
    }
    Label industry{this, "industry"};
    Dropdown industry_dd{this, "industry_dd", In_row{&industry}};
    Label size{this, "size"};
    Dropdown size_dd{this, "size_dd", In_row{&size}};
    Label other{this, "other"};
    Dropdown loose{this, "loose"};
    Label sum{this, "sum"};
    Slider told{this, "told", Told_by{&sum}};
    Slider plain{this, "plain"};
};

size_t Index(const Widget_group& g, const Widget& w) {
    const auto& ws = g.Widgets();
    return size_t(std::find(ws.begin(), ws.end(), &w) - ws.begin());
}

TEST(Layout_plan, ListsShowTheHeadsTheyStateAndOnlyWhileTheyHaveLines) {
    Bonds b;
    b.Fill(2);
    ui::Group_plan p = ui::Plan(b);
    ASSERT_EQ(p.heads.size(), 1u);
    EXPECT_EQ(p.heads[0], (std::vector<Label*>{&b.name_head, &b.sum_head}));
    EXPECT_TRUE(p.with_list[Index(b, b.name_head)]);
    EXPECT_TRUE(p.with_list[Index(b, b.sum_head)]);
    EXPECT_FALSE(p.with_list[Index(b, b.count)]);

    b.sum_head.visible = false;  // a hidden head leaves the others in order
    EXPECT_EQ(ui::Plan(b).heads[0], std::vector<Label*>{&b.name_head});

    b.Fill(0);  // nothing to head: the names are not drawn at all
    p = ui::Plan(b);
    EXPECT_TRUE(p.heads[0].empty());
    EXPECT_TRUE(p.with_list[Index(b, b.name_head)]);

    // Plain labels on one line right above a list are no heads unless stated.
    struct Guess : Panel {
        Label a{this, "a"}, b{this, "b"};
        struct Line : Widget_group {
            Label x{this, "x"}, y{this, "y"};
        };
        List<Line> lines{this, "lines"};
    } g;
    g.a.text = "Name";
    g.b.text = "Price";
    g.b.same_line = true;
    g.lines.Add().x.text = "Gold";
    p = ui::Plan(g);
    EXPECT_TRUE(p.heads[0].empty());
    EXPECT_FALSE(p.with_list[Index(g, g.a)] || p.with_list[Index(g, g.b)]);
}

TEST(Layout_plan, HelpsFoldWhenThePanelHasMoreToShow) {
    struct Case {
        const char* what;
        int lines;
        bool hide_rest, empty_help, folded;
    };
    const Case cases[] = {
        {"a full panel", 2, false, false, true},
        {"the help and one line", 1, true, false, false},
        {"an empty help is nothing", 2, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bonds b;
        b.Fill(c.lines);
        if (c.hide_rest)
            for (Label* l : {&b.header, &b.count, &b.name_head, &b.sum_head, &b.help_note})
                l->visible = false;
        if (c.empty_help) b.help.text.clear();
        ui::Group_plan p = ui::Plan(b);
        EXPECT_EQ(p.folded,
                  c.folded ? std::vector<const Label*>{&b.help} : std::vector<const Label*>{});
    }
}

TEST(Layout_plan, RowsOfALabelAndItsControlLineUpOnlyWhenStated) {
    Form f;
    ui::Group_plan p = ui::Plan(f);
    ASSERT_EQ(p.row_runs.size(), 1u);
    EXPECT_EQ(p.row_runs[0], (std::vector<size_t>{Index(f, f.industry), Index(f, f.size)}));
    EXPECT_TRUE(f.industry_dd.same_line);  // a row's control is on its label's line

    f.size.visible = false;  // one row left: nothing to line up with
    f.size_dd.visible = false;
    EXPECT_TRUE(ui::Plan(f).row_runs.empty());
}

TEST(Layout_plan, AColumnHoldsFiguresWhenEveryCellWithATextIsOne) {
    struct Line : Widget_group {
        Label figure{this, "figure", Role::figure};
        Label digits{this, "digits"};  // reads like a number, stated as none
        Label gaps{this, "gaps", Role::figure};
        Label none{this, "none", Role::figure};
    };
    struct Group : Widget_group {
        List<Line> lines{this, "lines"};
    } g;
    for (int i = 0; i < 3; ++i) {
        Line& l = g.lines.Add();
        l.figure.text = "1\u00a0250 %";
        l.digits.text = "1,250";
        l.gaps.text = i == 1 ? "" : "-80";  // an empty cell leaves a column of figures one
    }
    ui::List_plan p = ui::Plan(g.lines, 0);
    EXPECT_EQ(p.cols, 4u);
    EXPECT_EQ(p.figure, (std::vector<bool>{true, false, true, false}));
}

// The stated layout, drawn: where the probe file says each control is.
class Layout_view : public ::testing::Test {
protected:
    void SetUp() override {
        Params::Reset_class_values();
        dir =
            std::filesystem::temp_directory_path() / ("wf-ui-layout-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        ui::Set_screen(st, 1280, 768);
        ui::Build_fonts(st.fonts, ui::Find_font("", false), ui::Find_font("", true), st.scale);
        ui::Apply_style(st.scale);
        ImGui::GetIO().DisplaySize = st.view;
        App_options o;
        o.data_dir = dir;
        o.resources = WF_SOURCE_ASSETS;
        o.config = Game_config::Default_path();
        app = std::make_unique<App>(o, shell, audio);
    }
    void TearDown() override {
        app.reset();
        ImGui::DestroyContext();
        std::filesystem::remove_all(dir);
    }
    // The panel in a window of its own, twice (a table settles in one frame).
    void Draw(Panel& p) {
        for (int i = 0; i < 2; ++i) {
            ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
            ImGui::NewFrame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(600, 2000));
            ImGui::Begin("##layout", nullptr, ImGuiWindowFlags_NoDecoration);
            st.items.clear();
            st.record_items = true;
            ui::View_ctx c{*app, st};
            ui::Draw_panel(p, c);
            ImGui::End();
            ImGui::Render();
            st.actions.clear();
        }
    }
    std::vector<const ui::Ui_state::Item*> Items(const std::string& name) {
        std::vector<const ui::Ui_state::Item*> out;
        for (const auto& it : st.items)
            if (it.name == name) out.push_back(&it);
        return out;
    }
    const ui::Ui_state::Item& Item(const std::string& name) {
        auto v = Items(name);
        EXPECT_EQ(v.size(), 1u) << name;
        static const ui::Ui_state::Item none{};
        return v.empty() ? none : *v[0];
    }

    std::filesystem::path dir;
    Recording_shell shell;
    Audio audio;
    std::unique_ptr<App> app;
    ui::Ui_state st;
};

TEST_F(Layout_view, HeadsStandOverTheirColumnsAndTheHelpFoldsBehindItsButton) {
    Bonds b;
    b.Fill(2);
    Draw(b);
    // The names are the table's head, not labels in the flow.
    EXPECT_TRUE(Items("Bonds.name_head").empty());
    EXPECT_TRUE(Items("Bonds.sum_head").empty());
    ASSERT_EQ(Items("Bonds.sell").size(), 2u);
    // The help is a "?" after everything else; the other long label reads in place.
    const auto& help = Item("Bonds.help");
    const auto& note = Item("Bonds.help_note");
    EXPECT_LT(help.max.x - help.min.x, note.max.x - note.min.x);
    EXPECT_GT(help.min.y, note.min.y);
    EXPECT_GT(help.min.y, Items("Bonds.sell")[1]->max.y);
}

TEST_F(Layout_view, RowsLineTheirControlsUpAndAnAmountLabelSparesTheSlidersNumber) {
    Form f;
    Draw(f);
    const auto& industry = Item("Form.industry_dd");
    const auto& size = Item("Form.size_dd");
    EXPECT_EQ(industry.min.x, size.min.x);
    EXPECT_GT(industry.min.x, Item("Form.size").max.x);
    // Not stated as a row: the drop-down follows its label.
    EXPECT_LT(Item("Form.loose").min.x, industry.min.x);
    // The slider a label tells takes the whole line; the other keeps room
    // for its own number beside the knob.
    EXPECT_GT(Item("Form.told").max.x, Item("Form.plain").max.x);
}

}  // namespace
