/*
 * Runs the player's dealings with one company: the management panel shows its figures and opens
 * smaller panels for putting in money, paying dividends, buying turnover, borrowing, repaying and
 * renaming; a forecast panel belongs to the stocks table instead. The company is passed as an
 * index in V.bus_sw, which must be set before a panel is shown, because the panels that need it
 * copy it in on_show. A slider or step button changes a bounded sum, Change_text derives the
 * figures shown, and confirming applies them to Bus_data. After a confirmed sum the order is
 * Calculate, then the manager's Change_text. The loan panels keep no index and hand their sum back
 * to the manager.
 */
#include "business/Bus_manage_tbl.h"

#include "business/Bus_manager.h"
#include "business/Bus_set_tbl.h"
#include "business/Bus_stocks_tbl.h"
#include "business/Court_events.h"
#include "core/Charecter_man.h"

#include <algorithm>

#include "core/Bus_data.h"
#include "core/Game_config.h"
#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "platform/Number_format.h"
#include "platform/Random.h"
#include "text/Table_org.h"
#include "text/Tables_closer.h"
#include "text/Text_manager.h"

// Returns null for an index outside the list, so callers test the result before use. The pointer
// leads into V.bus_data itself: writes through it change the real company, and it should be looked
// up again by index rather than kept, since a change to the list can leave it dangling.
Bus_data* Company_at(Variables& V, int i) {
    if (i < 0 || size_t(i) >= V.bus_data.size()) return nullptr;
    return &V.bus_data[size_t(i)];
}

namespace {
// The shared wiring of an amount panel's controls.
template <class T>
void Wire(T& t, void (T::*set)(float)) {
    // The setter comes in as a member pointer because the panels name it differently, Set_sum or
    // Set_loan_sum. The handlers hold a reference to the panel, so it must stay at the same
    // address for as long as its controls live. What to do on confirm and on show is left to each
    // constructor.
    t.slider.on_change = [&t, set](float v) { (t.*set)(v); };
    t.minus_btn.caption = "-1000";
    t.plus_btn.caption = "+1000";
    t.minus_btn.on_click = [&t] { t.Minus_1000(); };
    t.plus_btn.on_click = [&t] { t.Plus_1000(); };
    t.plus_btn.same_line = true;
    t.close_btn.on_click = [&t] { t.Hide(); };
    t.confirm_btn.same_line = true;
    t.header.heading = true;
}
}  // namespace

// ---- Put money ----

Put_money_tbl::Put_money_tbl(Game_context& g, Bus_manage_tbl& o, Panel* parent)
    : Controller(g), Panel("Put_money_tbl", parent), owner(o) {
    Wire(*this, &Put_money_tbl::Set_sum);
    confirm_btn.on_click = [this] { Confrm(); };
    // The loan goes to the company the manager is on, through the same checks as its own loan
    // button.
    loan_btn.on_click = [this] { owner.Open_loan_tbl(); };
    on_show = [this] {
        // The index is fixed at opening, so Confrm pays the company the panel was opened for even
        // if V.bus_sw changes meanwhile.
        switcher = V.bus_sw;
        header.text = text.input_money;
        loan_btn.caption = text.take_loan_btn;
        close_btn.caption = text.close;
        confirm_btn.caption = text.confirm;
        max_sum = V.money;
        // With nothing to put in, the panel takes itself down again from inside its own on_show
        // and leaves only the message; the early return keeps the old bound and sum untouched.
        if (V.money <= 0) {
            Hide();
            msg.Standart_msg(text.no_money);
            return;
        }
        // The bound is the player's cash at this moment and is not refreshed while the panel stays
        // open.
        amount.Reset(max_sum);
    };
}

// Called by the slider's on_change as well as by command. The amount control writes the clamped
// result into my_inp_sum, and the label is then rebuilt from that, not from the raw slider value.
void Put_money_tbl::Set_sum(float set) {
    amount.From_slider(set);
    Change_text();
}

void Put_money_tbl::Plus_1000() {
    // A step that would pass the bound is refused whole rather than shortened: with 2500
    // available, the button stops at 2000 and only the slider reaches 2500.
    if (my_inp_sum + 1000 > amount.max) return;
    amount.Move(1000);
    Change_text();
}

void Put_money_tbl::Minus_1000() {
    if (my_inp_sum < 1000) return;
    amount.Move(-1000);
    Change_text();
}

void Put_money_tbl::Change_text() {
    sum_lbl.text = text.Labelled(text.you_put, num::Group(my_inp_sum));
}

void Put_money_tbl::Confrm() {
    if (!shown) return;  // only from the open panel, which closes once confirmed
    Bus_data* c = Company_at(V, switcher);
    if (!c) return;
    // The same sum is moved three times, and the three must agree: out of the player's cash, into
    // the ledger as spending, and into the company's balance.
    money::Take(V.money, my_inp_sum);
    ctx.ledger.Spend(Ledger::Purchases, my_inp_sum);
    c->balance += my_inp_sum;
    // Closed once done: a second press would pay again past the bound.
    Hide();
    // Calculate runs before the redraw so that the management panel shows figures that already
    // include the new balance.
    owner.bus_manager.Calculate(switcher);
    owner.Change_text();
}

// Commands reach the same methods as the buttons, so a rule that must hold for both belongs in the
// method and not in a button's handler.
void Put_money_tbl::Register(Commands& c) {
    c.Add("Put_money_tbl.Set_sum", this, &Put_money_tbl::Set_sum);
    c.Add("Put_money_tbl.Plus_1000", this, &Put_money_tbl::Plus_1000);
    c.Add("Put_money_tbl.Minus_1000", this, &Put_money_tbl::Minus_1000);
    c.Add("Put_money_tbl.Confrm", this, &Put_money_tbl::Confrm);
    c.Add_panel("Put_money_tbl", *this);
}

// ---- Dividends ----

Pay_div_tbl::Pay_div_tbl(Game_context& g, Bus_manage_tbl& o, Panel* parent)
    : Controller(g), Panel("Pay_div_tbl", parent), owner(o) {
    tax_rates = Bus_tables::Read(ctx.config).tax_rates;
    Wire(*this, &Pay_div_tbl::Set_sum);
    confirm_btn.on_click = [this] { Confirm(); };
    on_show = [this] {
        switcher = V.bus_sw;
        header.text = text.divid_head;
        close_btn.caption = text.close;
        confirm_btn.caption = text.pay;
        Bus_data* c = Company_at(V, switcher);
        // Reset turns a negative bound into 0, so a missing company or one in the red leaves
        // nothing to pay out.
        amount.Reset(c ? c->balance : 0);
    };
}

void Pay_div_tbl::Set_sum(float set) {
    amount.From_slider(set);
    Change_text();
}

void Pay_div_tbl::Plus_1000() {
    if (pay_sum + 1000 > amount.max) return;
    amount.Move(1000);
    Change_text();
}

// Above 1000 only: at exactly 1000 the step leaves the sum alone.
void Pay_div_tbl::Minus_1000() {
    if (pay_sum <= 1000) return;
    amount.Move(-1000);
    Change_text();
}

// Works out the tax and the player's part as well as the labels, and Confirm pays out the stored
// result. It must therefore run after every change of pay_sum, or the payment would belong to an
// earlier sum.
void Pay_div_tbl::Change_text() {
    Bus_data* c = Company_at(V, switcher);
    float owned = c ? c->your_share : 0.0f;
    float acc = V.acc_bonus[size_t(Clamp_idx(V.accountant, 6))];
    // The accountant's bonus cuts the tax itself, not the rate's base. With a rate of 0.25, a
    // bonus of 0.5 and 10000 paid, the tax is 1250; an owner of half the company then receives
    // half of the remaining 8750, which is 4375. Fractions are dropped at both steps.
    taxes_sum = num::To_long(tax_rates[size_t(Clamp_idx(V.country, 3))] *
                             static_cast<float>(pay_sum) * (1.0f - acc));
    your_share = num::To_long(owned * static_cast<float>(pay_sum - taxes_sum));
    pay_lbl.text = text.Labelled(text.pay, num::Group(pay_sum));
    receive_lbl.text =
        text.Labelled(text.you_receive + " (" + num::Percent(owned) + ")", num::Group(your_share));
    taxes_lbl.text = text.Labelled(text.taxes, num::Group(taxes_sum));
}

void Pay_div_tbl::Confirm() {
    if (!shown) return;  // only from the open panel, which closes once confirmed
    Bus_data* c = Company_at(V, switcher);
    if (!c) return;
    // The company loses the whole sum, while the player gains only the taxed part that matches the
    // holding. In the example above the balance falls by 10000 and the player's cash rises by
    // 4375.
    c->balance -= pay_sum;
    money::Add(V.money, your_share);
    ctx.ledger.Earn(Ledger::Company_div, your_share);
    Hide();
    owner.bus_manager.Calculate(switcher);
    owner.Change_text();
}

void Pay_div_tbl::Register(Commands& c) {
    c.Add("Pay_div_tbl.Set_sum", this, &Pay_div_tbl::Set_sum);
    c.Add("Pay_div_tbl.Plus_1000", this, &Pay_div_tbl::Plus_1000);
    c.Add("Pay_div_tbl.Minus_1000", this, &Pay_div_tbl::Minus_1000);
    c.Add("Pay_div_tbl.Confirm", this, &Pay_div_tbl::Confirm);
    c.Add_panel("Pay_div_tbl", *this);
}

// ---- Buying turnover ----

Upgr_ob_tbl::Upgr_ob_tbl(Game_context& g, Bus_manage_tbl& o, Panel* parent)
    : Controller(g), Panel("Upgr_ob_tbl", parent), owner(o) {
    Wire(*this, &Upgr_ob_tbl::Set_sum);
    confirm_btn.on_click = [this] { Confirm(); };
    on_show = [this] {
        switcher = V.bus_sw;
        header.text = text.up_ob;
        close_btn.caption = text.close;
        confirm_btn.caption = text.pay;
        Bus_data* c = Company_at(V, switcher);
        int64_t max = c ? c->balance : 0;
        // The manager tests the balance before opening this panel; the test here covers a panel
        // shown by another route.
        if (max <= 0) {
            Hide();
            msg.Standart_msg(text.no_money_bus);
            return;
        }
        amount.Reset(max);
    };
}

void Upgr_ob_tbl::Set_sum(float set) {
    amount.From_slider(set);
    Change_text();
}

void Upgr_ob_tbl::Plus_1000() {
    // Uses the bound taken at opening, so the steps cannot lead the payment past the balance the
    // company had then.
    if (pay_sum + 1000 > amount.max) return;
    amount.Move(1000);
    Change_text();
}

void Upgr_ob_tbl::Minus_1000() {
    if (pay_sum < 1000) return;
    amount.Move(-1000);
    Change_text();
}

void Upgr_ob_tbl::Change_text() {
    // Whole-number division: 50 paid buys 1 of turnover, so 1000 buys 20, 1049 still buys 20, and
    // anything under 50 buys nothing although it is charged in full. Confirm adds this stored
    // figure, so it has to be refreshed with each new sum.
    up_ob_sum = pay_sum / 50;
    pay_lbl.text = text.Labelled(text.pay, num::Group(pay_sum));
    grow_lbl.text = text.Labelled(text.ob_grow, num::Group(up_ob_sum));
}

void Upgr_ob_tbl::Confirm() {
    if (!shown) return;  // only from the open panel, which closes once confirmed
    Bus_data* c = Company_at(V, switcher);
    if (!c) return;
    c->balance -= pay_sum;
    // Not limited here: the weekly step clamps turnover to the size's ceiling.
    c->oborot += up_ob_sum;
    Hide();
    owner.bus_manager.Calculate(switcher);
    owner.Change_text();
}

void Upgr_ob_tbl::Register(Commands& c) {
    c.Add("Upgr_ob_tbl.Set_sum", this, &Upgr_ob_tbl::Set_sum);
    c.Add("Upgr_ob_tbl.Plus_1000", this, &Upgr_ob_tbl::Plus_1000);
    c.Add("Upgr_ob_tbl.Minus_1000", this, &Upgr_ob_tbl::Minus_1000);
    c.Add("Upgr_ob_tbl.Confirm", this, &Upgr_ob_tbl::Confirm);
    c.Add_panel("Upgr_ob_tbl", *this);
}

// ---- Company loan ----

Take_loan_bus::Take_loan_bus(Game_context& g, Bus_manage_tbl& o, Panel* parent)
    : Controller(g), Panel("Take_loan_bus", parent), owner(o) {
    Wire(*this, &Take_loan_bus::Set_loan_sum);
    confirm_btn.on_click = [this] { Confirm(); };
    // Only captions and terms are prepared here. The bound comes from the manager, which calls
    // Set_max_loan_sum right after Show; without that call the panel would keep the bound of its
    // last opening.
    on_show = [this] {
        header.text = text.take_loan_btn;
        sum_lbl.text = text.Labelled(text.take, "0");
        close_btn.caption = text.close;
        confirm_btn.caption = text.confirm;
        Terms_text();
    };
}

// Sets the limit and starts the choice over from 0, then redraws so that the sum and the loan
// terms agree with the reset slider.
void Take_loan_bus::Set_max_loan_sum(int64_t set) {
    amount.Reset(set);
    Change_text();
}

void Take_loan_bus::Set_loan_sum(float set) {
    amount.From_slider(set);
    Change_text();
}

void Take_loan_bus::Plus_1000() {
    if (sum + 1000 > amount.max) return;
    amount.Move(1000);
    Change_text();
}

void Take_loan_bus::Minus_1000() {
    if (sum < 1000) return;
    amount.Move(-1000);
    Change_text();
}

void Take_loan_bus::Change_text() {
    sum_lbl.text = text.Labelled(text.take, num::Group(sum));
    Terms_text();
}

// The rate is stored as a fraction and shown in percent points, so 0.25 becomes 25. The payment
// comes from the manager's own formula, so the terms quoted here match what Take_loan will store.
void Take_loan_bus::Terms_text() {
    const float rate = Variables::bus_loan_perc[size_t(Clamp_idx(V.country, 3))];
    terms.text = text.Format(text.loan_terms_txt, {num::Percent_points(double(rate * 100.0f)),
                                                   num::Group(owner.Calculate_loan_perc(sum))});
}

void Take_loan_bus::Confirm() {
    if (!shown) return;  // only from the open panel, which closes once confirmed
    // One loan at a time: closed before a second press could add another.
    Hide();
    // The manager applies the loan to the company it is on; this panel holds no index of its own.
    owner.Take_loan(sum);
}

void Take_loan_bus::Register(Commands& c) {
    c.Add("Take_loan_bus.Set_loan_sum", this, &Take_loan_bus::Set_loan_sum);
    c.Add("Take_loan_bus.Plus_1000", this, &Take_loan_bus::Plus_1000);
    c.Add("Take_loan_bus.Minus_1000", this, &Take_loan_bus::Minus_1000);
    c.Add("Take_loan_bus.Confirm", this, &Take_loan_bus::Confirm);
    c.Add_panel("Take_loan_bus", *this);
}

Repay_loan_bus::Repay_loan_bus(Game_context& g, Bus_manage_tbl& o, Panel* parent)
    : Controller(g), Panel("Repay_loan_bus", parent), owner(o) {
    Wire(*this, &Repay_loan_bus::Set_sum);
    confirm_btn.on_click = [this] { Confirm(); };
    on_show = [this] {
        header.text = text.return_loan_btn;
        sum_lbl.text = text.Labelled(text.repay, "0");
        close_btn.caption = text.close;
        confirm_btn.caption = text.confirm;
    };
}

// The caller passes a bound that already respects both the debt and the balance; this method knows
// neither.
void Repay_loan_bus::Set_max_sum(int64_t set) {
    amount.Reset(set);
    Change_text();
}

void Repay_loan_bus::Set_sum(float set) {
    amount.From_slider(set);
    Change_text();
}

void Repay_loan_bus::Plus_1000() {
    if (repay_sum + 1000 > amount.max) return;
    amount.Move(1000);
    Change_text();
}

void Repay_loan_bus::Minus_1000() {
    if (repay_sum < 1000) return;
    amount.Move(-1000);
    Change_text();
}

void Repay_loan_bus::Change_text() {
    sum_lbl.text = text.Labelled(text.repay, num::Group(std::max<int64_t>(repay_sum, 0)));
}

void Repay_loan_bus::Confirm() {
    if (!shown) return;  // only from the open panel, which closes once confirmed
    // The manager ignores a negative repayment altogether, so a sum below 0 is brought to 0 first
    // and the call still recalculates and redraws.
    if (repay_sum < 0) repay_sum = 0;
    Hide();
    owner.Repay_loan(repay_sum);
}

void Repay_loan_bus::Register(Commands& c) {
    c.Add("Repay_loan_bus.Set_sum", this, &Repay_loan_bus::Set_sum);
    // A second command name for the same setter, so a caller using either one moves the repayment
    // sum.
    c.Add("Repay_loan_bus.Set_loan_sum", this, &Repay_loan_bus::Set_sum);
    c.Add("Repay_loan_bus.Plus_1000", this, &Repay_loan_bus::Plus_1000);
    c.Add("Repay_loan_bus.Minus_1000", this, &Repay_loan_bus::Minus_1000);
    c.Add("Repay_loan_bus.Confirm", this, &Repay_loan_bus::Confirm);
    c.Add_panel("Repay_loan_bus", *this);
}

// ---- Forecast ----

Forecast_bus_tbl::Forecast_bus_tbl(Game_context& g, Bus_stocks_tbl& o, Panel* parent)
    : Controller(g), Panel("Forecast_bus_tbl", parent), owner(o) {
    const Bus_tables& t = Bus_tables::Read(ctx.config);
    // Both prices are read once, at construction, and serve for the text, the checks and the
    // charge, so the price shown is the price taken.
    ap_price = t.forecast_ap;
    ip_price = t.forecast_ip;
    pos_btn.on_click = [this] { Forecast(true); };
    neg_btn.on_click = [this] { Forecast(false); };
    neg_btn.same_line = true;
    close_btn.on_click = [this] { Hide(); };
    on_show = [this] {
        sw = V.bus_sw;
        text_lbl.text = text.forecast_txt + text.Count(text.n_AP, ap_price) + ", " +
                        text.Count(text.n_IP, ip_price);
        close_btn.caption = text.close;
        pos_btn.caption = text.pos_forecast;
        neg_btn.caption = text.neg_forecast;
    };
}

// Tests come before any charge: a company that already has a forecast, or a player short of either
// kind of points, costs nothing and changes nothing. The two kinds are tested separately so that
// the message names the one that is lacking.
void Forecast_bus_tbl::Forecast(bool pos) {
    Bus_data* c = Company_at(V, sw);
    if (!c) return;
    if (c->forecast != 0) {
        msg.Standart_msg(text.forecast_made);
        return;
    }
    if (V.in_points < ip_price) {
        msg.Standart_msg(text.no_ip);
        return;
    }
    if (V.act_points < ap_price) {
        msg.Standart_msg(text.no_AP);
        return;
    }
    // Charged before the draw, so a failed attempt costs as much as a successful one. Failure
    // leaves the forecast at 0, which means another try can be paid for.
    V.act_points -= ap_price;
    V.in_points -= ip_price;
    float v = rnd.value();
    // The draw must not exceed a threshold that grows by 0.01 for each point of renown. Renown 50
    // gives 0.30 + 0.05 = 0.35; renown 15 brings it down to about 0, and lower values make it
    // negative.
    if (v <= (static_cast<float>(V.renown) - 20.0f) / 100.0f + 0.05f) {
        // Stored before Check_forecast is called, so the check already sees the new forecast.
        c->forecast = pos ? 1 : -1;
        msg.Standart_msg(text.forecast_success);
        owner.court_events.Check_forecast();
    } else {
        msg.Standart_msg(text.forecast_failed);
    }
}

void Forecast_bus_tbl::Register(Commands& c) {
    c.Add("Forecast_bus_tbl.Forecast", this, &Forecast_bus_tbl::Forecast);
    c.Add_panel("Forecast_bus_tbl", *this);
}

// ---- Naming ----

namespace {
// Characters, not bytes: names may be typed in any of the game's languages.
size_t Utf8_length(const std::string& s) {
    // In UTF-8 every byte of a character after the first has the form 10xxxxxx, and those are
    // skipped. An é is stored as C3 A9: C3 is counted, A9 is not, which gives 1.
    size_t n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

Input_name_tbl::Input_name_tbl(Game_context& g, Bus_manage_tbl& o, Panel* parent)
    : Controller(g), Panel("Input_name_tbl", parent), owner(o) {
    field.max_length = 256;
    caption.heading = true;
    field.on_change = [this](const std::string& t) { Set_name(t); };
    confirm_btn.on_click = [this] { Confirm_name(); };
    close_btn.on_click = [this] { Hide(); };
    close_btn.same_line = true;
    on_show = [this] {
        // Remembers which company is being named, so that Confirm_name writes to that one.
        sw = V.bus_sw;
        confirm_btn.caption = text.confirm;
        close_btn.caption = text.close;
        // The founding panel's caption above, the field's own prompt in it.
        caption.text = text.input_name_txt;
        field.placeholder = text.input_name;
        // The field opens with the last accepted input held in company, while the kept line shows
        // the name the company bears at present.
        field.text = Field_text();
        const Bus_data* c = Company_at(V, sw);
        kept.text =
            text.Format(text.name_kept_txt, {text.Company_name(c ? c->bus_name : std::string())});
    };
}

std::string Input_name_tbl::Field_text() const {
    return text.Company_name(company);
}

void Input_name_tbl::Set_name(const std::string& set) {
    // An overlong name is refused, not cut: company stays as it was and the field is put back to
    // it, so what is on screen matches what Confirm_name would store.
    if (Utf8_length(set) > kMax_name) {
        msg.Standart_msg(text.name_length);
        field.text = Field_text();
        return;
    }
    company = set;
}

void Input_name_tbl::Confirm_name() {
    Bus_data* c = Company_at(V, sw);
    if (!c) return;
    c->bus_name = company;
    Hide();
    // A name alters no figures, so a redraw is enough and Calculate is not called.
    owner.Change_text();
}

void Input_name_tbl::Register(Commands& c) {
    c.Add("Input_name_tbl.Set_name", this, &Input_name_tbl::Set_name);
    c.Add("Input_name_tbl.Confirm_name", this, &Input_name_tbl::Confirm_name);
    c.Add_panel("Input_name_tbl", *this);
}

// ---- The management panel ----

Bus_manage_tbl::Bus_manage_tbl(Game_context& g, Bus_manager& bm, Bus_set_tbl& bst,
                               Bus_stocks_tbl& bsk, Charecter_man& cm)
    : Controller(g),
      panel(&bst.panel),
      bus_manager(bm),
      bus_set_tbl(bst),
      bus_stocks_tbl(bsk),
      charecter_man(cm) {
    const Bus_tables& t = Bus_tables::Read(ctx.config);
    start_balance = t.start_balance;
    salaries = t.salaries;
    stocks_av_start = t.stocks_av_start;
    // The organiser is given the address of this panel, and the handlers below capture this, so
    // the object must not be moved or copied once built.
    ctx.table_org.manage = &panel;

    auto& p = panel;
    p.header.heading = true;
    p.manage_pers_lbl.same_line = true;
    p.manage_personaly_tog.same_line = true;
    p.pay_salary_lbl.same_line = true;
    p.pay_salary_tog.same_line = true;
    p.strat_select.same_line = true;
    p.upgrade_btn.same_line = true;
    p.incr_oborot_btn.same_line = true;
    p.dividends_btn.same_line = true;
    p.repay_btn.same_line = true;
    p.comp_list_btn.same_line = true;
    p.industry.heading = true;
    p.account.heading = true;
    p.manage_personaly_tog.on_change = [this](bool v) { Set_man_self(v); };
    p.pay_salary_tog.on_change = [this](bool v) { Set_sal_pay(v); };
    p.strat_select.on_change = [this](int v) { Set_strategy(v); };
    p.upgrade_btn.on_click = [this] { Open_up_tbl(); };
    p.incr_oborot_btn.on_click = [this] { Up_ob_tbl(); };
    p.put_money_btn.on_click = [this] { Put_m(); };
    p.dividends_btn.on_click = [this] { Div_tbl(); };
    p.take_loan_btn.on_click = [this] { Open_loan_tbl(); };
    p.repay_btn.on_click = [this] { Open_repay_tbl(); };
    p.trade_stocks_btn.on_click = [this] { Trade_stocks(); };
    p.comp_list_btn.on_click = [this] { Comp_list(); };
    // The index is taken from V.bus_sw at each opening; later methods work on switcher, and write
    // it back to V.bus_sw before opening a panel that reads it.
    p.on_show = [this] {
        switcher = V.bus_sw;
        panel.help.text = text.bus_help_2;
        Change_text();
    };
    // Leaving for the stocks or the company list hides this panel too, so tables opened from it do
    // not linger over the next screen.
    p.on_hide = [this] { Tables_closer(panel).Close_tables(); };

    up_tbl.text_lbl.heading = true;
    up_tbl.confirm_btn.same_line = true;
    up_tbl.on_show = [this] {
        up_tbl.text_lbl.text = text.upgrade_bus_txt;
        up_tbl.close_btn.caption = text.close;
        up_tbl.confirm_btn.caption = text.confirm;
    };
    up_tbl.close_btn.on_click = [this] { up_tbl.Hide(); };
    up_tbl.confirm_btn.on_click = [this] {
        up_tbl.Hide();
        Upgrade_bus();
    };
}

// Looked up afresh on each call, and null when the index no longer fits the list; the methods
// below then do nothing.
Bus_data* Bus_manage_tbl::Cur() {
    return Company_at(V, switcher);
}

// For changes that affect the company's figures. Calculating first matters, since Change_text only
// displays what is stored.
void Bus_manage_tbl::Recalc_and_redraw() {
    bus_manager.Calculate(switcher);
    Change_text();
}

void Bus_manage_tbl::Change_text() {
    Bus_data* c = Cur();
    if (!c) return;
    auto& p = panel;
    // Indexes are clamped for the text tables only; the company's own fields are left as they are.
    // Sizes run from 0 to 6 and strategies from 0 to 3.
    const int size = Clamp_idx(c->bus_size, 7);
    const int type = Clamp_idx(c->type, 5);
    const int strat = Clamp_idx(c->strategy, 4);
    p.header.text = text.Labelled(text.company, text.Company_name(c->bus_name)) + ". " +
                    text.Labelled(text.size, text.bus_sizes[size_t(size)]);
    p.management.text = text.Labelled(text.CEO_name, c->you_ceo ? V.player_name : text.hired);
    p.strat_caption.text = text.Colon(text.comp_strat);
    p.strat_select.options.assign(text.c_strat.begin(), text.c_strat.end());
    // Set without the change event: redrawing is not a choice of the player.
    p.strat_select.value = strat;
    p.strat_select.caption = text.c_strat[size_t(strat)];
    // An unpaid salary is displayed as 0, but the real amount stays in the company and returns
    // when payment is switched on.
    p.salary_lbl.text = text.Labelled(text.manag_salary, num::Group(c->pay_salary ? c->salary : 0));
    p.manage_personaly_tog.on = c->you_ceo;
    p.manage_pers_lbl.text = text.manage_pers;
    p.pay_salary_tog.on = c->pay_salary;
    p.pay_salary_lbl.text = text.pay_salary;
    p.industry.text = text.Labelled(text.ind_branch, text.bus_ind_names[size_t(type)]);
    // The cycle is -1, 0 or 1 after clamping, and adding 1 turns it into a table index: -1 picks
    // entry 0, 1 picks entry 2.
    int cycle = std::clamp(bus_manager.Cycle(c->type), -1, 1);
    p.industry_state.text =
        text.Labelled(text.industry_state, text.subind_names[size_t(cycle + 1)]);
    p.size.text = text.Labelled(text.size, text.bus_sizes[size_t(size)]);
    p.upgrade_btn.caption = text.upgrade_btn;
    // Turnover as a fraction of what the next upgrade needs: 30000 against a level of 40000 reads
    // 75%. Clamping keeps a company past its level at 100% and one with negative turnover at 0%.
    float progress = static_cast<float>(c->oborot) /
                     static_cast<float>(bus_manager.upgrade_levels[size_t(size)]);
    p.next_level.text =
        text.Labelled(text.next_level_txt, num::Percent(std::clamp(progress, 0.0f, 1.0f)));
    int k = std::clamp(bus_manager.Compet(c->type), 0, 2);
    // The level names carry a space to follow the caption directly.
    std::string_view level = text.compet_names[size_t(k)];
    while (!level.empty() && level.front() == ' ') level.remove_prefix(1);
    p.competitors.text = text.Labelled(text.compet_act, level);
    p.oborot.text = text.Labelled(text.oborot, num::Group(c->oborot) + " (" +
                                                   num::Percent(c->ob_delta) + text.per_week + ")");
    p.effort.text =
        text.Labelled(text.my_effort, num::Percent(c->comp_effort) + " (" +
                                          num::Percent(c->effort_delta) + text.per_week + ")");
    p.rentabeln.text = text.Labelled(text.rentabeln, num::Percent(c->rentabeln));
    p.costs.text = text.Labelled(text.addit_wages, num::Group(c->addit_wages));
    p.incr_oborot_btn.caption = text.incr_oborot;
    p.trade_stocks_btn.caption = text.trade_stocks;
    p.comp_list_btn.caption = text.comp_list;
    p.put_money_btn.caption = text.put_money;
    p.dividends_btn.caption = text.dividends;
    p.repay_btn.caption = text.repay;
    p.take_loan_btn.caption = text.take_loan_btn;
    p.account.text =
        text.Labelled(text.account, num::Group(c->balance) + " (" + num::Signed(c->balance_delta) +
                                        text.per_week + ")");
    // Each line reads by the first figure it shows with a sign: a minus is
    // red, and the account's weekly change also shows its plus.
    auto falls = [](int sign) { return std::min(sign, 0); };
    p.oborot.color = c->oborot < 0 ? -1 : falls(num::Percent_sign(c->ob_delta));
    p.effort.color =
        num::Percent_sign(c->comp_effort) < 0 ? -1 : falls(num::Percent_sign(c->effort_delta));
    p.rentabeln.color = falls(num::Percent_sign(c->rentabeln));
    p.costs.color = c->addit_wages < 0 ? -1 : 0;
    // The balance is tested first, so a debt stays red even in a week of growth: -500 with +200 is
    // red, while 500 with +200 takes the colour for a plus.
    p.account.color = c->balance < 0         ? -1
                      : c->balance_delta > 0 ? 1
                      : c->balance_delta < 0 ? -1
                                             : 0;
    p.loan.text = text.Labelled(text.you_owe, num::Group(c->loan_sum));
    p.interest.text = text.Labelled(text.loan_payment, num::Group(c->loan_percent));
    // The company list lies under this panel: what changed here (a company
    // founded, named, its account) shows there at once, not only when the
    // tab is opened again.
    if (bus_set_tbl.panel.Visible()) bus_set_tbl.Change_text();
}

void Bus_manage_tbl::Set_strategy(int set) {
    Bus_data* c = Cur();
    // A value outside the four strategies is dropped before it can be stored and later used as an
    // index.
    if (!c || set < 0 || set > 3) return;
    c->strategy = set;
    Recalc_and_redraw();
}

void Bus_manage_tbl::Set_man_self(bool set) {
    Bus_data* c = Cur();
    if (!c) return;
    if (set) {
        // Already counts the companies the player runs now.
        int f = charecter_man.Report_f_time();
        // A player already in charge passes whatever time is left, because the time for this
        // company has been subtracted already. Testing the free time alone would dismiss a player
        // who merely set the switch again.
        if (c->you_ceo || f >= V.bus_man_ap) {
            c->you_ceo = true;
        } else {
            msg.Standart_msg(text.no_time);
            c->you_ceo = false;
        }
    } else {
        c->you_ceo = false;
        // A hired chief executive is always paid.
        c->pay_salary = true;
    }
    // Needed after a refusal too: the redraw sets the toggle back from the company's data,
    // otherwise it would stay where the player put it.
    Recalc_and_redraw();
}

void Bus_manage_tbl::Set_sal_pay(bool set) {
    Bus_data* c = Cur();
    if (!c) return;
    if (set) {
        c->pay_salary = true;
    } else if (c->you_ceo) {
        // Only a player who runs the company in person may go without pay; for a hired manager the
        // request is refused and payment stays on.
        c->pay_salary = false;
    } else {
        msg.Standart_msg(text.cant_canc_pay);
        c->pay_salary = true;
    }
    Recalc_and_redraw();
}

void Bus_manage_tbl::Open_up_tbl() {
    if (Cur()) up_tbl.Show();
}

void Bus_manage_tbl::Upgrade_bus() {
    Bus_data* c = Cur();
    if (!c) return;
    // Size 6 is the top, so from here on size + 1 is at most 6 and fits the tables indexed below.
    if (c->bus_size > 5) {
        msg.Standart_msg(text.max_bus_lev);
        return;
    }
    int size = Clamp_idx(c->bus_size, 7);
    // Both sides are compared as floats, and the half unit allows for rounding: against a level of
    // 40000 the bar is 39999.5, so 40000 passes and 39999 does not.
    if (static_cast<float>(c->oborot) <
        static_cast<float>(bus_manager.upgrade_levels[size_t(size)]) - 0.5f) {
        msg.Standart_msg(text.no_oborot);
        return;
    }
    c->bus_size = size + 1;
    // Salary, effort and share counts belong to the size, so they are replaced together with it.
    // Calculate has to come after them all.
    c->salary = salaries[size_t(c->bus_size)];
    c->comp_effort = 0.1f;
    // New shares for the new size; the player's fraction stays.
    int64_t n = stocks_av_start[size_t(c->bus_size)];
    // With 10000 shares at the new size and a holding of 0.25, the player gets 2500 and 7500 are
    // left available. The player's count is rounded down and the rest taken by subtraction, so the
    // two always add up to the full number.
    c->your_stocks = num::To_long(c->your_share * static_cast<float>(n));
    c->stocks_av = n - c->your_stocks;
    bus_manager.Calculate(switcher);
    // Keeps the largest size reached by an upgrade; upgrading a smaller company never lowers it.
    if (V.bus_exp < c->bus_size) V.bus_exp = c->bus_size;
    Change_text();
}

void Bus_manage_tbl::Put_m() {
    if (!Cur()) return;
    // The panel about to open reads V.bus_sw in on_show, so it must be set before Show or the
    // money could go to another company.
    V.bus_sw = switcher;
    put_m_tbl.Show();
}

void Bus_manage_tbl::Div_tbl() {
    Bus_data* c = Cur();
    if (!c) return;
    // A company without positive profitability may still pay out when the player owns practically
    // all of it. Debt bars payment in either case, but a balance of exactly 0 passes and gives a
    // panel with nothing to choose.
    if (!(c->rentabeln > 0 || c->your_share > 0.99f)) {
        msg.Standart_msg(text.no_div_yet);
        return;
    }
    if (c->balance < 0) {
        msg.Standart_msg(text.no_money_bus);
        return;
    }
    if (c->loan_sum > 0) {
        msg.Standart_msg(text.no_divid);
        return;
    }
    V.bus_sw = switcher;
    div_tbl.Show();
}

void Bus_manage_tbl::Up_ob_tbl() {
    Bus_data* c = Cur();
    if (!c) return;
    if (c->balance <= 0) {
        msg.Standart_msg(text.no_money_bus);
        return;
    }
    V.bus_sw = switcher;
    up_ob_tbl.Show();
}

void Bus_manage_tbl::Open_loan_tbl() {
    Bus_data* c = Cur();
    if (!c) return;
    if (c->loan_sum > 0) {
        msg.Standart_msg(text.you_have_loan);
        return;
    }
    take_loan_tbl.Show();
    // The ceiling is the starting balance for the company's size, so a larger company may borrow a
    // different sum. It is set on each opening because the size may have changed since the last
    // one.
    take_loan_tbl.Set_max_loan_sum(start_balance[size_t(Clamp_idx(c->bus_size, 7))]);
}

void Bus_manage_tbl::Open_repay_tbl() {
    Bus_data* c = Cur();
    if (!c) return;
    if (c->loan_sum <= 0) {
        msg.Standart_msg(text.have_no_loans);
        return;
    }
    if (c->balance <= 0) {
        msg.Standart_msg(text.no_money_bus);
        return;
    }
    repay_tbl.Show();
    // The smaller of debt and balance, so a repayment can neither exceed the loan nor push the
    // account below 0. A loan of 5000 with 3000 in the account gives a bound of 3000 and leaves
    // 2000 owed.
    repay_tbl.Set_max_sum(std::min(c->loan_sum, c->balance));
}

// The country's rate times the sum, divided by 52, with the fraction dropped: 104000 at a rate of
// 0.25 gives 500. Used both for the terms shown before borrowing and for the payment stored
// afterwards.
int64_t Bus_manage_tbl::Calculate_loan_perc(int64_t set) const {
    float rate = Variables::bus_loan_perc[size_t(Clamp_idx(V.country, 3))];
    return num::To_long(rate * static_cast<float>(set) / 52.0f);
}

// Expects a company without a loan, as Open_loan_tbl ensures, because the payment is worked out
// from the new sum and not from the total owed.
void Bus_manage_tbl::Take_loan(int64_t set) {
    Bus_data* c = Cur();
    if (!c || set < 0) return;
    c->balance += set;
    c->loan_sum += set;
    c->loan_percent = Calculate_loan_perc(set);
    Recalc_and_redraw();
}

// Does not compare the sum with the balance itself; that limit comes from Open_repay_tbl.
void Bus_manage_tbl::Repay_loan(int64_t set) {
    Bus_data* c = Cur();
    if (!c || set < 0) return;
    c->balance -= set;
    c->loan_sum -= set;
    if (c->loan_sum <= 0) c->loan_sum = 0;
    // Worked out from what is still owed, so the payment shrinks with the debt: from 104000 down
    // to 52000 at a rate of 0.25 it falls from 500 to 250, and a cleared loan costs nothing.
    c->loan_percent = Calculate_loan_perc(c->loan_sum);
    Recalc_and_redraw();
}

void Bus_manage_tbl::Trade_stocks() {
    if (!Cur()) return;
    // Passes the company on to the stocks panel, and must come before it is shown.
    V.bus_sw = switcher;
    bus_stocks_tbl.panel.Show();
    panel.Hide();
}

void Bus_manage_tbl::Comp_list() {
    bus_set_tbl.panel.Show();
    panel.Hide();
}

// A turn can change balances and even remove the company, while the amount panels keep the bounds
// from their opening, so they are closed first. If the index no longer leads to a company, the
// list takes this panel's place.
void Bus_manage_tbl::Refresh_after_turn() {
    if (!panel.shown) return;
    Tables_closer(panel).Close_tables();
    if (!Cur()) {
        panel.Hide();
        bus_set_tbl.panel.Show();
        return;
    }
    Change_text();
}

void Bus_manage_tbl::Register(Commands& c) {
    c.Add("Bus_manage_tbl.Set_strategy", this, &Bus_manage_tbl::Set_strategy);
    c.Add("Bus_manage_tbl.Set_man_self", this, &Bus_manage_tbl::Set_man_self);
    c.Add("Bus_manage_tbl.Set_sal_pay", this, &Bus_manage_tbl::Set_sal_pay);
    c.Add("Bus_manage_tbl.Upgrade_bus", this, &Bus_manage_tbl::Upgrade_bus);
    c.Add("Bus_manage_tbl.Open_up_tbl", this, &Bus_manage_tbl::Open_up_tbl);
    c.Add("Bus_manage_tbl.Put_m", this, &Bus_manage_tbl::Put_m);
    c.Add("Bus_manage_tbl.Div_tbl", this, &Bus_manage_tbl::Div_tbl);
    c.Add("Bus_manage_tbl.Up_ob_tbl", this, &Bus_manage_tbl::Up_ob_tbl);
    c.Add("Bus_manage_tbl.Open_loan_tbl", this, &Bus_manage_tbl::Open_loan_tbl);
    c.Add("Bus_manage_tbl.Open_repay_tbl", this, &Bus_manage_tbl::Open_repay_tbl);
    c.Add("Bus_manage_tbl.Take_loan", this, &Bus_manage_tbl::Take_loan);
    c.Add("Bus_manage_tbl.Repay_loan", this, &Bus_manage_tbl::Repay_loan);
    c.Add("Bus_manage_tbl.Change_text", this, &Bus_manage_tbl::Change_text);
    c.Add("Bus_manage_tbl.Trade_stocks", this, &Bus_manage_tbl::Trade_stocks);
    c.Add("Bus_manage_tbl.Comp_list", this, &Bus_manage_tbl::Comp_list);
    // Clicks the real button, so the command hides the question and then upgrades, exactly as the
    // player's own confirmation does; Bus_manage_tbl.Upgrade_bus skips the question.
    c.Add("Bus_up_tbl.Confirm", [this] { up_tbl.confirm_btn.Click(); });
    c.Add_panel("Bus_manage_tbl", panel);
    c.Add_panel("Bus_up_tbl", up_tbl);
}
