/*
 * Lists the player's companies and founds new ones. Start_new_bus checks the company limit and
 * opens the founding panel, where a type and a size are chosen. The player then pays in money
 * through Pay_for_bus or in points through Investors_bus, and both end in Open_business, which
 * appends the company to V.bus_data, selects it through V.bus_sw and opens its management panel
 * with the naming dialog on top. List rows refer to companies by index, so the list has to be
 * rebuilt with Change_text whenever companies are added or removed.
 */
#include "business/Bus_set_tbl.h"

#include "business/Bus_manage_tbl.h"
#include "business/Bus_manager.h"

#include "core/Bus_data.h"
#include "core/Game_config.h"
#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "platform/Number_format.h"
#include "text/Help_texts.h"
#include "text/Play_sound.h"
#include "text/Tab_names.h"
#include "text/Table_org.h"
#include "text/Tables_closer.h"
#include "text/Text_manager.h"

// ---- Founding ----

Open_bus_tbl::Open_bus_tbl(Game_context& g, Bus_set_tbl& o, Panel* parent)
    : Controller(g), Panel("Open_bus_tbl", parent), owner(o) {
    const Bus_tables& t = Bus_tables::Read(ctx.config);
    start_prices = t.start_prices;
    start_balance = t.start_balance;
    salaries = t.salaries;
    stocks_av_start = t.stocks_av_start;
    inv_prices = t.inv_prices;
    share = t.share;
    inv_ap_price = t.inv_ap_price;

    header.heading = true;
    type_dd.same_line = true;
    size_dd.same_line = true;
    investors_btn.same_line = true;
    pay_btn.same_line = true;
    type_dd.on_change = [this](int v) { Set_bus_type(v); };
    size_dd.on_change = [this](int v) { Set_bus_size(v); };
    close_btn.on_click = [this] { Hide(); };
    investors_btn.on_click = [this] { Open_investors(); };
    pay_btn.on_click = [this] { Pay_for_bus(); };
    inv_tbl.head.heading = true;
    inv_tbl.confirm_btn.same_line = true;
    inv_tbl.close_btn.on_click = [this] { inv_tbl.Hide(); };
    inv_tbl.confirm_btn.on_click = [this] { Investors_bus(); };
    // Every opening starts again from type 0 and size 0, with the investor price reset to match,
    // so a choice from an earlier visit cannot carry over into a purchase.
    on_show = [this] {
        start_oborot = owner.bus_manager.Get_ob_data();
        type_dd.options.assign(text.bus_ind_names.begin(), text.bus_ind_names.end());
        size_dd.options.assign(text.bus_sizes.begin(), text.bus_sizes.end());
        type_dd.value = 0;
        size_dd.value = 0;
        bus_type = 0;
        bus_size = 0;
        inv_inp_price = inv_prices[0];
        Change_text();
    };
    on_hide = [this] { Tables_closer(*this).Close_tables(); };
}

// Reached from the dropdown and from a command. An index outside the five types is ignored and the
// earlier choice stays; the dropdown's value is written back so that both routes leave it in step.
void Open_bus_tbl::Set_bus_type(int type) {
    if (type < 0 || type > 4) return;
    bus_type = type;
    type_dd.value = type;
    Change_text();
}

void Open_bus_tbl::Set_bus_size(int size) {
    if (size < 0 || size > 6) return;
    bus_size = size;
    size_dd.value = size;
    // The influence-point price depends on the size, so it must follow each change; the
    // action-point price is the same for all sizes.
    inv_inp_price = inv_prices[size_t(size)];
    Change_text();
}

// Rebuilds all texts from bus_type and bus_size, which index the tables directly and must stay
// within 0..4 and 0..6; the two setters ensure that.
void Open_bus_tbl::Change_text() {
    type_dd.caption = text.bus_ind_names[size_t(bus_type)];
    size_dd.caption = text.bus_sizes[size_t(bus_size)];
    header.text = text.open_bus_header;
    ind_lbl.text = text.ind_branch;
    size_lbl.text = text.bus_size;
    price_lbl.text = text.Labelled(text.price, num::Group(start_prices[size_t(bus_size)]));
    terms.text = text.Format(text.found_terms_txt, {num::Group(start_balance[size_t(bus_size)]),
                                                    num::Group(salaries[size_t(bus_size)])});
    descr.text = text.inv_disclaimer;
    name_note.text = text.Format(text.found_name_txt, {text.Company_name(kFounded_name)});
    close_btn.caption = text.close;
    investors_btn.caption = text.investors;
    pay_btn.caption = text.pay;
    inv_tbl.head.text = text.investor_terms_head;
    // Shows the same country-based share that Investors_bus later passes on, so the two lookups
    // must stay alike.
    inv_tbl.terms.text =
        text.Format(text.inv_terms_txt, {num::Percent(share[size_t(Clamp_idx(V.country, 3))])}) +
        " " +
        text.Labelled(text.price, text.Count(text.n_AP, inv_ap_price) + ", " +
                                      text.Count(text.n_IP, inv_inp_price));
    inv_tbl.close_btn.caption = text.close;
    inv_tbl.confirm_btn.caption = text.confirm;
    // The naming dialog belongs to the management panel, but its texts are set here, before
    // Open_business shows it.
    auto& name = owner.bus_manage_tbl.name_tbl;
    name.caption.text = text.input_name_txt;
    name.close_btn.caption = text.close;
    name.confirm_btn.caption = text.confirm;
}

void Open_bus_tbl::Open_investors() {
    if (shown) inv_tbl.Show();
}

void Open_bus_tbl::Pay_for_bus() {
    // Only from the open panel: the found button checked the company limit.
    if (!shown) return;
    int64_t price = start_prices[size_t(bus_size)];
    // Checked before anything is taken, so a refusal changes nothing. Having exactly the price is
    // enough.
    if (V.money < price) {
        msg.Standart_msg(text.no_money);
        return;
    }
    money::Take(V.money, price);
    ctx.ledger.Spend(Ledger::Purchases, price);
    // Paying in money leaves the player with the whole company: a share of 1.0 and no stocks left
    // available to others.
    Open_business(1.0f);
}

void Open_bus_tbl::Investors_bus() {
    if (!shown) return;
    // The size index doubles as the experience needed: size 3 requires bus_exp of at least 3.
    // Paying in money has no such test, and founding that way raises bus_exp, which opens the
    // investor route for that size.
    if (V.bus_exp < bus_size) {
        msg.Standart_msg(text.no_bus_exp);
        return;
    }
    if (V.act_points < inv_ap_price) {
        msg.Standart_msg(text.no_AP);
        return;
    }
    if (V.in_points < inv_inp_price) {
        msg.Standart_msg(text.no_ip);
        return;
    }
    // Points are taken only after all three tests have passed, so a refusal never costs one kind
    // without the other.
    V.act_points -= inv_ap_price;
    V.in_points -= inv_inp_price;
    Open_business(share[size_t(Clamp_idx(V.country, 3))]);
}

// Builds the company and opens it; the price has been taken by the caller. `sh` is the player's
// part as a fraction, 1.0 being all of it.
void Open_bus_tbl::Open_business(float sh) {
    Bus_data b;
    ctx.ledger.Found();
    const size_t z = size_t(bus_size);
    b.bus_name = kFounded_name;
    b.balance = start_balance[z];
    b.type = bus_type;
    b.bus_size = bus_size;
    b.you_ceo = false;
    b.salary = salaries[z];
    b.pay_salary = true;
    b.strategy = 0;
    // The shown panel copied the engine's table; a direct call may not have.
    b.oborot = start_oborot[z] > 0 ? start_oborot[z] : owner.bus_manager.oborot_st[z];
    // The weekly rates set here are first values that Calculate replaces below. The margin matters
    // even so: Calculate reads it for the first balance_delta before deriving a new one.
    b.ob_delta = 0.035f;
    b.comp_effort = 0;
    b.effort_delta = 0.035f;
    b.rentabeln = -0.5f;
    b.addit_wages = 0;
    b.balance_delta = num::To_long(static_cast<float>(b.oborot) * -0.5f);
    b.your_share = sh;
    b.stock_price = 0.5f;
    b.your_stocks = num::To_long(sh * static_cast<float>(stocks_av_start[z]));
    // Taken as the remainder so that both parts add up to the starting total however the product
    // was rounded. A share of 0.5 in 1,000 stocks gives 500 to each side.
    b.stocks_av = stocks_av_start[z] - b.your_stocks;
    V.bus_data.push_back(std::move(b));
    // The founding panel is the selection that closes once a company opens.
    Hide();
    // The new company is the last entry. The selection must be set before the management panel is
    // shown, or the panel would open on the company selected earlier.
    V.bus_sw = int(V.bus_data.size()) - 1;
    owner.bus_manager.Calculate(V.bus_sw);
    owner.bus_manage_tbl.panel.Show();
    // Shown after its parent, the management panel. The company already exists under its default
    // name, so the dialog may be closed without naming it.
    owner.bus_manage_tbl.name_tbl.Show();
    // Experience only rises: founding size 2 with bus_exp 4 leaves it at 4.
    if (V.bus_exp < bus_size) V.bus_exp = bus_size;
}

void Open_bus_tbl::Register(Commands& c) {
    c.Add("Open_bus_tbl.Set_bus_type", this, &Open_bus_tbl::Set_bus_type);
    c.Add("Open_bus_tbl.Set_bus_size", this, &Open_bus_tbl::Set_bus_size);
    c.Add("Open_bus_tbl.Pay_for_bus", this, &Open_bus_tbl::Pay_for_bus);
    c.Add("Open_bus_tbl.Open_investors", this, &Open_bus_tbl::Open_investors);
    c.Add("Open_bus_tbl.Investors_bus", this, &Open_bus_tbl::Investors_bus);
    c.Add_panel("Open_bus_tbl", *this);
    c.Add_panel("investor_terms", inv_tbl);
}

// ---- The company list ----

Bus_set_tbl::Bus_set_tbl(Game_context& g, Bus_manager& bm, Bus_manage_tbl& bmt)
    : Controller(g), bus_manager(bm), bus_manage_tbl(bmt) {
    bus_limits = Bus_tables::Read(ctx.config).bus_limits;
    // Shared tables keep pointers to this panel, so this object must outlive their use of them.
    ctx.table_org.select = &panel;
    ctx.tab_panels[Tab_names::Business] = &panel;
    panel.header.heading = true;
    // The found button is added once, here; Change_text only renews its caption and rebuilds the
    // company rows.
    panel.found.Add().found_btn.on_click = [this] { Start_new_bus(); };
    // The business window's rules: opening it shows the list with neither a
    // company's management nor its shares; closing it closes them all.
    panel.on_show = [this] {
        // Both pointers may still be null, so they are tested before use.
        if (ctx.table_org.manage) ctx.table_org.manage->Hide();
        if (ctx.table_org.shares) ctx.table_org.shares->Hide();
        panel.help.text = Help_texts::Read(ctx.config).Fill(text, &Text_manager::bus_help_1);
        Change_text();
    };
    panel.on_hide = [this] { Tables_closer(panel).Close_tables(); };
}

void Bus_set_tbl::Start() {
    ctx.table_org.close_btn.caption = text.close;
}

void Bus_set_tbl::Change_text() {
    // Rows are rebuilt from nothing, so no row survives for a company that has left or whose index
    // has shifted.
    panel.rows.Clear();
    int limit = bus_limits[size_t(Clamp_idx(V.sk_business, 6))];
    panel.header.text =
        text.bus_sel_t_h + num::Group(int64_t(V.bus_data.size())) + "/" + num::Group(limit);
    for (size_t i = 0; i < V.bus_data.size(); ++i) {
        const Bus_data& b = V.bus_data[i];
        Bus_cont_btn& r = panel.rows.Add();
        r.bus_num = int(i);
        r.name.heading = true;
        r.name.text = text.Labelled(text.company, text.Company_name(b.bus_name));
        r.industry.text =
            text.Labelled(text.ind_branch, text.bus_ind_names[size_t(Clamp_idx(b.type, 5))]);
        r.size.text = text.Labelled(text.size, text.bus_sizes[size_t(Clamp_idx(b.bus_size, 7))]);
        r.account.text = text.Labelled(text.account, num::Group(b.balance));
        // Marks the same condition that Bus_manager treats as bankruptcy; an account of 0 keeps
        // the normal colour.
        r.account.color = b.balance < 0 ? -1 : 0;
        r.open_btn.caption = text.manage_btn;
        // Captures the index by value, so the button keeps its own number after the loop ends.
        r.open_btn.on_click = [this, i] { bus_manager.Open_bus_man_tbl(int(i)); };
    }
    panel.found_btn().caption = "+\r\n" + text.open;
}

void Bus_set_tbl::Start_new_bus() {
    int limit = bus_limits[size_t(Clamp_idx(V.sk_business, 6))];
    // Reaching the limit is already a refusal: with a limit of 3, a player with three companies
    // gets the message and one with two may go on.
    if (int64_t(V.bus_data.size()) >= limit) {
        msg.Standart_msg(text.bus_lim_reach);
        return;
    }
    ctx.play_sound.Play();
    open_tbl.Show();
}

// Takes a row position from a command and opens the company that row stands for; a position
// outside the current rows is ignored. The rows must have been filled by Change_text first.
void Bus_set_tbl::Open_row(int row) {
    if (row < 0 || size_t(row) >= panel.rows.Size()) return;
    bus_manager.Open_bus_man_tbl(panel.rows[size_t(row)].bus_num);
}

void Bus_set_tbl::Register(Commands& c) {
    c.Add("Bus_set_tbl.Change_text", this, &Bus_set_tbl::Change_text);
    c.Add("Bus_set_tbl.Start_new_bus", this, &Bus_set_tbl::Start_new_bus);
    c.Add("Bus_cont_btn.Open_bus_tbl", this, &Bus_set_tbl::Open_row);
    c.Add_panel("Bus_set_tbl", panel);
}
