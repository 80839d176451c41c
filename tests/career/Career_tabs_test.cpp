#include "career/Career_fixture.h"

class Career_tabs : public Career {};

// The tabs reach the panels the controllers registered while the scene was
// being built, and opening one shows its current state.
TEST_F(Career_tabs, EachTabOpensItsPanel) {
    auto& g = G();
    EXPECT_EQ(g.tab_panels[Tab_names::Career], &g.job_scr.panel);
    EXPECT_EQ(g.tab_panels[Tab_names::Skills], &g.skills.panel);
    EXPECT_EQ(g.tab_panels[Tab_names::Comm], &g.networking.panel);
    EXPECT_EQ(g.tab_panels[Tab_names::SMI], &g.smi_show.panel);

    V().job_pos = 3;
    V().renown = 42;
    V().sk_charism = 2;
    for (int t : {Tab_names::Career, Tab_names::Skills, Tab_names::Comm, Tab_names::SMI})
        g.tab_panels[size_t(t)]->Show();
    EXPECT_EQ(g.job_scr.panel.position.text, "job_posjob_3");
    EXPECT_TRUE(g.skills.panel.rows[3].star1.visible);
    EXPECT_EQ(g.networking.panel.header.text, "network_header");
    EXPECT_EQ(g.smi_show.panel.renown.text, "renown: 42");
}
