/*
 * Connects the living-costs window to Spendings_calc and keeps it in step with Variables. A click
 * or choice goes to Spendings_calc, which changes the state and calls back Change_text. That sets
 * pictures, toggles and buttons at once, copies the figures for the texts into shown_ and reports
 * the change; Compose later turns shown_ into labels and tooltips. Init fills the fixed captions
 * and the purchase lists on first opening, before the first Change_text made by that opening.
 */
#include "finance/Spendings_show.h"

#include "core/Charecter_man.h"
#include "core/Goals_next_move.h"
#include "core/Variables.h"
#include "finance/Spendings_calc.h"
#include "platform/Number_format.h"
#include "text/Tab_names.h"
#include "text/Text_manager.h"

Spendings_show::Spendings_show(Game_context& g, Charecter_man& charecter_man_,
                               Spendings_calc& spendings_calc_)
    : Controller(g), charecter_man(charecter_man_), spendings_calc(spendings_calc_) {
    auto& p = panel;
    p.on_show = [this] {
        if (!init_text) Init();
        Change_text();
    };
    p.compose = [this] { Compose(); };
    // Purchase panels do not outlive the panel they belong to.
    p.on_hide = [this] {
        panel.buy_car_tbl.Hide();
        panel.buy_house_tbl.Hide();
    };
    // The purchase panels can be shown by command without the main window ever having opened, so
    // they also make sure that Init has run.
    p.buy_car_tbl.on_show = [this] {
        if (!init_text) Init();
    };
    p.buy_house_tbl.on_show = p.buy_car_tbl.on_show;
    p.buy_house_btn.on_click = [this] { Show_buy_house(); };
    p.sell_house_btn.on_click = [this] { spendings_calc.Sell_house(); };
    p.buy_car_btn.on_click = [this] { Show_buy_car(); };
    p.sell_car_btn.on_click = [this] { spendings_calc.Sell_car(); };
    p.food_set.on_change = [this](int v) { spendings_calc.Set_food(v); };
    p.insurance_tog.on_change = [this](bool v) { spendings_calc.Set_insurance(v); };
    p.maids_tog.on_change = [this](bool v) { spendings_calc.Set_maids(v); };
    p.close_btn.on_click = [this] { panel.Hide(); };
    p.buy_car_tbl.close_btn.on_click = [this] { panel.buy_car_tbl.Hide(); };
    p.buy_house_tbl.close_btn.on_click = [this] { panel.buy_house_tbl.Hide(); };

    // Layout: the two pictures side by side, then one row per cost.
    p.header.heading = true;
    p.car_picture.same_line = true;
    for (Widget* w : std::initializer_list<Widget*>{
             &p.housing_cost, &p.buy_house_btn, &p.sell_house_btn, &p.transport_cost,
             &p.buy_car_btn, &p.sell_car_btn, &p.food_set, &p.food_cost, &p.insurance_tog,
             &p.insurance_cost, &p.maids_tog, &p.maids_cost, &p.total_sum, &p.maids_bonus})
        w->same_line = true;
    p.total.heading = true;
    p.buy_car_tbl.header.heading = true;
    p.buy_house_tbl.header.heading = true;

    ctx.tab_panels[Tab_names::Spendings] = &panel;
}

void Spendings_show::Init() {
    auto& p = panel;
    p.header.text = text.spending_header;
    p.housing.text = text.housing;
    p.transport.text = text.transport;
    p.food.text = text.food;
    p.med_ins.text = text.med_ins;
    p.maids.text = text.maids;
    p.total.text = text.total;
    p.buy_house_btn.caption = text.buy_house;
    p.sell_house_btn.caption = text.sell_house;
    p.buy_car_btn.caption = text.buy_car;
    p.sell_car_btn.caption = text.sell_car;
    p.close_btn.caption = text.close;
    p.buy_car_tbl.close_btn.caption = text.close;
    p.buy_house_tbl.close_btn.caption = text.close;
    p.buy_car_tbl.header.text = text.buy_car;
    p.buy_house_tbl.header.text = text.buy_house;
    p.help.text = text.spendings_help;
    food_names = {text.food_name_1, text.food_name_2, text.food_name_3, text.food_name_4};
    p.food_set.options.assign(food_names.begin(), food_names.end());
    // Brings the stored total up to date, so that the Change_text that follows on opening does not
    // show an old figure.
    spendings_calc.Calculate();
    Set_cars();
    Set_homes();
    init_text = true;
}

// Rows are added only until there are ten, so a repeated call refreshes the texts without
// duplicating cars. Row k stands for catalogue entry k + 1, because entry 0 is having no car: the
// first row is car 1 and the last is car 10.
void Spendings_show::Set_cars() {
    auto& list = panel.buy_car_tbl.cars;
    while (list.Size() < size_t(Spendings_calc::kCars - 1)) {
        Car_pref& e = list.Add();
        // Both pointers are set before Activate_text is called on the row.
        e.calc = &spendings_calc;
        e.text = &text;
    }
    for (size_t k = 0; k < list.Size(); ++k) list[k].Activate_text(int(k) + 1);
}

// Works like Set_cars, with nine rows for houses 1 to 9.
void Spendings_show::Set_homes() {
    auto& list = panel.buy_house_tbl.houses;
    while (list.Size() < size_t(Spendings_calc::kHouses - 1)) {
        House_pref& e = list.Add();
        e.calc = &spendings_calc;
        e.text = &text;
    }
    for (size_t k = 0; k < list.Size(); ++k) list[k].Activate_text(int(k) + 1);
}

void Spendings_show::Show_buy_car() {
    panel.buy_car_tbl.Show();
}

void Spendings_show::Show_buy_house() {
    panel.buy_house_tbl.Show();
}

// Widget state is written here, while text is left to Compose. Figures are gathered in shown_ so
// that the labels and tooltips of one refresh describe the same moment.
void Spendings_show::Change_text() {
    const Spendings_calc& c = spendings_calc;
    auto& p = panel;
    auto image = [](const std::vector<int>& t, int i) {
        // Clamped like Spendings_calc::Entry, so a saved index out of range draws the nearest
        // picture. The table must not be empty.
        return t[size_t(std::clamp(i, 0, int(t.size()) - 1))];
    };
    p.car_picture.kind = "car";
    p.car_picture.index = image(c.car_images, V.car);
    p.house_picture.kind = "house";
    p.house_picture.index = image(c.house_images, V.house);

    // Set the widgets' values directly: their change handlers are the
    // player's choices, not a redraw.
    p.food_set.value = std::clamp(V.food, 0, Spendings_calc::kFood - 1);
    p.food_set.caption = food_names[size_t(p.food_set.value)];
    p.maids_tog.on = V.maids;
    p.insurance_tog.on = V.insurance;
    // The buy and sell conditions are exact opposites, so one button of each pair is visible. They
    // match the guards in Spendings_calc, which refuse a purchase while something is owned and a
    // sale when nothing is.
    p.buy_car_btn.visible = V.car <= 0;
    p.sell_car_btn.visible = V.car > 0;
    p.buy_house_btn.visible = V.house <= 0;
    p.sell_house_btn.visible = V.house > 0;

    // The figures of the texts, which follow when they can be read.
    auto score = [](const auto& t, int i) {
        return t[size_t(std::clamp(i, 0, int(t.size()) - 1))];
    };
    Shown& f = shown_;
    f.transp_ap_bonus = c.transp_ap_bonus;
    f.maids_ap_bonus = c.maids_ap_bonus;
    f.maids = V.maids;
    f.insurance = V.insurance;
    f.car = V.car > 0;
    // The price is stored even while maids are off; Compose decides with f.maids whether to show
    // it or 0. Insurance works the same way.
    f.maids_cost = Spendings_calc::Entry(c.maids_cost, V.house);
    f.insurance_cost = Spendings_calc::Entry(c.insurance_cost, V.insurance_set);
    f.housing_cost = Spendings_calc::Entry(c.house_weekly_spent, V.house);
    f.transport_cost = Spendings_calc::Entry(c.car_weekly_spent, V.car);
    f.food_cost = Spendings_calc::Entry(c.food_cost, V.food);
    f.total = std::max<int64_t>(V.total_life_spend, 0);
    f.way = charecter_man.Expected();
    f.home_score = score(Goals_next_move::home_score, V.house);
    f.car_score = score(Goals_next_move::car_score, V.car);
    // Comes last, because Compose reads shown_ and must find every figure already replaced.
    p.Texts_changed();
}

// Reads the figures from shown_ and not from Variables, so a new figure in the window needs a
// field there, filled by Change_text.
void Spendings_show::Compose() {
    const Shown& f = shown_;
    auto& p = panel;
    auto ap = [this](int64_t n) { return text.Count(text.n_AP, n); };
    // These two lines state what a car or maids would give, whether or not the player has them.
    // The tooltips below show the bonus in force, which is 0 without them.
    p.transp_bonus.text = text.Labelled(text.transp_bonus, ap(f.transp_ap_bonus));
    p.maids_bonus.text = text.Labelled(text.maids_bonus, ap(f.maids_ap_bonus));
    p.maids_cost.text = f.maids ? num::Group(f.maids_cost) : "0";
    p.insurance_cost.text = f.insurance ? num::Group(f.insurance_cost) : "0";
    p.housing_cost.text = num::Group(f.housing_cost);
    p.transport_cost.text = num::Group(f.transport_cost);
    p.food_cost.text = num::Group(f.food_cost);
    p.total_sum.text = num::Group(f.total);

    // Why health and happiness move each week, and what the car and the
    // maids give: the same words as the week's log.
    // Health and happiness move by points out of 100, not by percentages.
    auto points = [](float bonus) { return num::Signed(num::To_long(bonus)); };
    const Charecter_man::Way_of_life& w = f.way;
    p.food_cost.tooltip = text.Labelled(text.food_bonus, points(w.food_bonus));
    p.housing_cost.tooltip = text.Labelled(text.house_bonus, points(w.house_bonus)) + "\n" +
                             text.Labelled(text.luxury_points, num::Group(f.home_score));
    p.transport_cost.tooltip = text.Labelled(text.car_bonus, points(w.car_bonus)) + "\n" +
                               text.Labelled(text.transp_bonus, ap(f.car ? f.transp_ap_bonus : 0)) +
                               "\n" + text.Labelled(text.luxury_points, num::Group(f.car_score));
    p.maids_cost.tooltip = text.Labelled(text.maids_bonus, ap(f.maids ? f.maids_ap_bonus : 0));
    // The pictures repeat the tooltips of the cost lines, so these copies must follow the lines
    // that build them.
    p.house_picture.tooltip = p.housing_cost.tooltip;
    p.car_picture.tooltip = p.transport_cost.tooltip;
}

// The purchase panels are registered under their own names next to the main one, so commands can
// reach them directly.
void Spendings_show::Register(Commands& c) {
    c.Add("Spendings_show.Change_text", this, &Spendings_show::Change_text);
    c.Add("Spendings_show.Set_cars", this, &Spendings_show::Set_cars);
    c.Add("Spendings_show.Set_homes", this, &Spendings_show::Set_homes);
    c.Add("Spendings_show.Show_buy_car", this, &Spendings_show::Show_buy_car);
    c.Add("Spendings_show.Show_buy_house", this, &Spendings_show::Show_buy_house);
    c.Add_panel("Spendings_show", panel);
    c.Add_panel("buy_car_tbl", panel.buy_car_tbl);
    c.Add_panel("buy_house_tbl", panel.buy_house_tbl);
}
