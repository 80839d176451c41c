// Price alerts: set on the trading panel, watched after every week.
#include "markets/Price_alerts.h"

#include <algorithm>
#include <cmath>

#include "core/Messages.h"
#include "core/Variables.h"
#include "markets/Asset_class.h"
#include "markets/Trade_table_manager.h"
#include "persistence/Params.h"
#include "platform/App_services.h"
#include "platform/Number_format.h"
#include "text/Play_text.h"
#include "text/Text_manager.h"

// The widget callbacks hold a pointer to this object, so it must stay where it was built for as
// long as the widgets can call them.
Price_alerts::Price_alerts(Game_context& g, const Play_text& play_text,
                           Trade_table_manager& trade_table_manager_)
    : Controller(g), pt(play_text), trade_table_manager(trade_table_manager_) {
    alert_tbl.header.heading = true;
    alert_tbl.price.max_length = 24;
    // One row: the question, the price, the two answers.
    alert_tbl.price.same_line = alert_tbl.above_btn.same_line = alert_tbl.below_btn.same_line =
        true;
    alert_tbl.price.on_change = [this](const std::string& v) { Set_price(v); };
    alert_tbl.above_btn.on_click = [this] { Add_above(); };
    alert_tbl.below_btn.on_click = [this] { Add_below(); };
    alerts_list.header.heading = true;
}

void Price_alerts::Start() {
    alerts.clear();
    // No real asset has these numbers, so the next Change_text treats the shown asset as new and
    // empties the price field.
    shown_industry_ = shown_asset_ = -1;
    // A new game's launcher has deleted the file with the save.
    if (ctx.params.Get_load_dat()) {
        std::string why;
        // A reading problem is only logged; the game goes on with whatever list Read returned.
        alerts = Alerts_file::Read(ctx.app.opt.data_dir / Alerts_file::filename, &why);
        if (!why.empty()) ctx.app.Debug_log(std::string(Alerts_file::filename) + ": " + why);
    }
    Change_text();
}

// Turns typed text into plain digits with a dot, then parses it. With a comma as decimal mark and
// a dot as group mark, "1.250,5" becomes "1250.5". On failure the output keeps its old value.
bool Price_alerts::Parse_typed(const std::string& typed, float& out) {
    const num::Marks& m = num::Language();
    std::string plain;
    for (size_t i = 0; i < typed.size();) {
        if (typed.compare(i, m.decimal.size(), m.decimal) == 0) {
            plain += '.';
            i += m.decimal.size();
        } else if (!m.group.empty() && typed.compare(i, m.group.size(), m.group) == 0) {
            i += m.group.size();
        } else if (typed[i] == ' ' || typed[i] == '\t') {
            ++i;
        } else if (typed.compare(i, 2, "\xC2\xA0") == 0 ||
                   typed.compare(i, 3, "\xE2\x80\xAF") == 0) {
            // The second byte tells the two apart, since one character has two bytes and the other
            // three; the whole character must be skipped.
            i += typed[i + 1] == '\xA0' ? 2 : 3;  // the no-break spaces some languages group with
        } else {
            char ch = typed[i++];
            // Signs and letters end the attempt here, so neither "-5" nor "1e5" is taken as a
            // price.
            if (!(ch >= '0' && ch <= '9') && ch != '.') return false;
            plain += ch;
        }
    }
    float v = 0;
    // Zero and values too large for a float are refused like unreadable text.
    if (plain.empty() || !num::Parse_float(plain, v) || !std::isfinite(v) || v <= 0) return false;
    out = v;
    return true;
}

// The text is cut here as well as limited in the field, because the command can pass a string of
// any length.
void Price_alerts::Set_price(const std::string& typed) {
    std::string cut = Text_field::Cut(typed, alert_tbl.price.max_length);
    alert_tbl.price.text = cut;
    float v = 0;
    // Zero stands for no usable price, and Add answers it with a message.
    typed_price = Parse_typed(cut, v) ? v : 0;
}

void Price_alerts::Add_above() {
    Add(trade_table_manager.indusrty, trade_table_manager.asset_num, true, typed_price);
}

void Price_alerts::Add_below() {
    Add(trade_table_manager.indusrty, trade_table_manager.asset_num, false, typed_price);
}

float Price_alerts::Price_of(const Price_alert& a) const {
    return assets::Get(assets::Lists(V, a.industry).prices, a.asset, 0.0f);
}

// The checks run before anything is stored, and the price is looked up only once the asset is
// known to exist.
void Price_alerts::Add(int industry, int asset, bool above, float price) {
    Price_alert a{industry, asset, above, price};
    if (!assets::Valid(V, industry, asset)) return;  // no asset the panels can show
    if (!(std::isfinite(price) && price > 0)) return msg.Standart_msg(pt.alert_no_price);
    const float now = Price_of(a);
    // An alert that is already met is refused, but an equal price is accepted: an alert above 100
    // can be set at exactly 100, and Check fires it only once the price is higher.
    if (above && now > price)
        return msg.Standart_msg(text.Format(pt.alert_is_above, {num::Price(price)}));
    if (!above && now < price)
        return msg.Standart_msg(text.Format(pt.alert_is_below, {num::Price(price)}));
    // A duplicate is passed over without a message, and it does not count against the limit.
    if (std::find(alerts.begin(), alerts.end(), a) == alerts.end()) {
        if (alerts.size() >= Alerts_file::max_alerts)
            return msg.Standart_msg(
                text.Format(pt.alert_limit, {num::Int(int64_t(Alerts_file::max_alerts))}));
        alerts.push_back(a);
        Write();
    }
    Change_text();
}

void Price_alerts::Remove(int i) {
    // The index can come from a command as well as from a row, so any number has to be expected.
    if (i < 0 || size_t(i) >= alerts.size()) return;
    alerts.erase(alerts.begin() + i);
    Write();
    Change_text();
}

void Price_alerts::Check() {
    if (alerts.empty()) return;
    bool fired = false;
    for (size_t i = 0; i < alerts.size();) {
        // This refers into the list, so the message must be built before the erase below makes it
        // invalid.
        const Price_alert& a = alerts[i];
        const float now = Price_of(a);
        if (a.above ? now > a.price : now < a.price) {
            std::string name = assets::Name(text, a.industry, a.asset);
            msg.Standart_msg(text.Format(a.above ? pt.alert_fired_above : pt.alert_fired_below,
                                         {name, num::Price(now), num::Price(a.price)}),
                             Notice_kind::Price_alert);
            // A fired alert is removed and so reports once. The index stays put because the next
            // alert has moved into this place.
            alerts.erase(alerts.begin() + std::ptrdiff_t(i));
            fired = true;
        } else {
            ++i;
        }
    }
    // One write covers all alerts fired in the same week.
    if (fired) Write();
    // Needed even when nothing fired, since the hint in the price field shows the current price.
    Change_text();
}

std::string Price_alerts::Line(const Price_alert& a) const {
    return text.Format(a.above ? pt.alert_line_above : pt.alert_line_below,
                       {assets::Name(text, a.industry, a.asset), num::Price(a.price)});
}

void Price_alerts::Fill(List<Alert_line>& list, std::vector<std::unique_ptr<Alert_line>>& retired,
                        bool only_shown_asset) {
    // A click on a remove button ends up here while that row's own callback is still running. The
    // old rows are therefore kept until the next fill instead of being destroyed under it.
    retired = std::move(list.lines);
    list.lines.clear();
    for (size_t i = 0; i < alerts.size(); ++i) {
        const Price_alert& a = alerts[i];
        if (only_shown_asset && (a.industry != shown_industry_ || a.asset != shown_asset_))
            continue;
        Alert_line& l = list.Add();
        // This is the position among all alerts, not among the rows shown: when rows are filtered,
        // the first one may stand for alert 3. Each change to the alerts must be followed by a new
        // fill, or the buttons would remove the wrong one.
        l.index = i;
        l.text.text = Line(a);
        l.remove_btn.caption = pt.alert_remove;
        l.remove_btn.same_line = true;
        l.remove_btn.on_click = [this, i] { Remove(int(i)); };
    }
}

void Price_alerts::Change_text() {
    const int industry = trade_table_manager.indusrty, asset = trade_table_manager.asset_num;
    auto& t = alert_tbl;
    t.header.text = pt.alert_header;
    t.help.text = pt.alert_help;
    t.above_btn.caption = pt.alert_above;
    t.below_btn.caption = pt.alert_below;
    // The field starts empty for each asset, its hint the price of now.
    if (industry != shown_industry_ || asset != shown_asset_) {
        // The shown asset is noted before the rows are filled, because Fill filters by it. A price
        // being typed survives redraws for the same asset.
        shown_industry_ = industry;
        shown_asset_ = asset;
        Set_price(std::string());
    }
    const float now = assets::Get(assets::Lists(V, industry).prices, asset, 0.0f);
    // Without a current price the hint is the bare label.
    t.price.placeholder = now > 0 ? text.Labelled(pt.alert_price, num::Price(now)) : pt.alert_price;
    Fill(t.lines, retired_tbl_, true);
    alerts_list.header.text = pt.alert_list;
    alerts_list.none.text = pt.alert_none;
    alerts_list.none.visible = alerts.empty();
    Fill(alerts_list.lines, retired_list_, false);
}

// A failed write leaves the alerts in memory, and the next change tries again with the full list.
void Price_alerts::Write() {
    std::string why;
    if (Alerts_file::Write(ctx.app.opt.data_dir / Alerts_file::filename, alerts, &why)) {
        told_failure_ = false;
        return;
    }
    ctx.app.Debug_log(why);
    // Told once, until a write works again.
    if (!told_failure_) msg.Standart_msg(pt.alert_write_fail);
    told_failure_ = true;
}

// Add is open to callers with arguments of their own, which is why it checks asset and price
// itself.
void Price_alerts::Register(Commands& c) {
    c.Add("Price_alerts.Set_price", this, &Price_alerts::Set_price);
    c.Add("Price_alerts.Add_above", this, &Price_alerts::Add_above);
    c.Add("Price_alerts.Add_below", this, &Price_alerts::Add_below);
    c.Add("Price_alerts.Add", this, &Price_alerts::Add);
    c.Add("Price_alerts.Remove", this, &Price_alerts::Remove);
    c.Add_panel("alert_tbl", alert_tbl);
    c.Add_panel("alerts_list", alerts_list);
}
