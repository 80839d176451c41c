// A tab's page reads the record as it is: after the operations of its own
// dialogs (and a week), what it shows is what it would show if the player
// left the tab and came back to it.
#include "support/Game_fixture.h"

#include <sstream>

namespace {

class Page_truth : public Game_fixture {
protected:
    // The page's own widgets and lines, not its dialogs'.
    std::string Page(const std::string& name) {
        Panel* p = app->Current().commands.Find_panel(name);
        if (!p) return "no panel " + name;
        std::vector<std::string> lines;
        p->Refresh();
        p->Print_widgets(lines, "");
        std::string out;
        for (const auto& l : lines) out += l + "\n";
        return out;
    }
};

TEST_F(Page_truth, APageShowsWhatItsDialogsChanged) {
    struct Case {
        const char* page;
        const char* script;
    };
    const Case cases[] = {
        // Founded and named in the dialogs over the list, the company is on it.
        {"Bus_set_tbl",
         "call Bus_set_tbl.Start_new_bus\ncall Open_bus_tbl.Pay_for_bus\n"
         "call Input_name_tbl.Set_name Acme\ncall Input_name_tbl.Confirm_name"},
        // Closed unnamed, and the management closed too.
        {"Bus_set_tbl",
         "call Bus_set_tbl.Start_new_bus\ncall Open_bus_tbl.Pay_for_bus\nhide Input_name_tbl\n"
         "hide Bus_manage_tbl"},
        // Money put into it shows on its row.
        {"Bus_set_tbl",
         "call Bus_set_tbl.Start_new_bus\ncall Open_bus_tbl.Pay_for_bus\nhide Input_name_tbl\n"
         "call Bus_manage_tbl.Put_m\ncall Put_money_tbl.Set_sum 5000\ncall Put_money_tbl.Confrm\n"
         "call Bus_manage_tbl.Open_loan_tbl\ncall Take_loan_bus.Set_loan_sum 3000\n"
         "call Take_loan_bus.Confirm"},
        {"Bank_show",
         "call Bank_calc.Open_loan_tbl\ncall Loan_tbl.Set_sum 5000\ncall Loan_tbl.Take_it\n"
         "call Bank_calc.Opend_deposit_tbl\ncall Lend_tbl.Set_lend_sum 1000\n"
         "call Lend_tbl.Lend_it\nnext"},
        {"Estate_show",
         "call Estate_show.Open_buy_tbl\ncall Estate_calc.Set_buy_option 1\ncall Estate_calc.Buy\n"
         "next"},
        {"Staff_txt", "call Staff_txt.Open_acc_tbl\ncall Staff_txt.Hire_accountant 2"},
        {"SMI_show", "call SMI_show.Journal\ncall SMI_show.Write_book"},
        {"Spendings_show",
         "call Spendings_show.Show_buy_car\ncall Spendings_calc.Buy_car 2\n"
         "call Spendings_calc.Set_food 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " after\n" + c.script);
        Boot();
        New_game(0, 4);
        Run("close notices\nset money 5000000\nset act_points 100\nset sk_business 3\nshow " +
            std::string(c.page));
        Run(c.script);
        const std::string now = Page(c.page);
        Run("close notices\nhide " + std::string(c.page) + "\nshow " + c.page);
        EXPECT_EQ(now, Page(c.page));
    }
}

}  // namespace
