/*
 * Exchanges a chosen number of diamonds for money. The slider handler stores count and shows the
 * proceeds, and Sell_it checks that count against the diamonds held before it moves diamonds,
 * money and the ledger together, saves and closes.
 */
#include "finance/Sell_diamonds.h"

#include <algorithm>

#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "finance/Bank_calc.h"
#include "persistence/Saver.h"
#include "platform/Number_format.h"
#include "text/Text_manager.h"

Sell_diamonds::Sell_diamonds(Bank_calc& b, Panel* parent)
    : Panel("Sell_diamonds", parent), bank(b) {
    header.heading = true;
    close_btn.same_line = true;
    slider.on_change = [this](float v) { Set_sell_quant(v); };
    sell_btn.on_click = [this] { Sell_it(); };
    close_btn.on_click = [this] { Hide(); };
    on_show = [this] {
        const Text_manager& t = bank.text;
        slider.min = 0;
        slider.max = float(std::max(0, bank.V.diamonds));
        slider.Set_value(0);  // its change handler writes the count line
        close_btn.caption = t.close;
        sell_btn.caption = t.sell;
        header.text = t.sell_diamonds_btn;
    };
}

void Sell_diamonds::Set_sell_quant(float v) {
    count = std::max(0, num::To_int(v));
    const Text_manager& t = bank.text;
    // The count is widened before multiplying, since 50,000 diamonds at 50,000 each come to
    // 2,500,000,000, more than a 32-bit int holds. Sell_it does the same.
    count_txt.text = t.Count(t.n_diamonds, count) + " " +
                     t.Format(t.for_sum_txt, {num::Group(int64_t(count) * diamonds_price)});
}

void Sell_diamonds::Sell_it() {
    // A closed dialog's buttons cannot be pressed: no second sale.
    if (!shown) return;
    Variables& V = bank.V;
    // Set_sell_quant does not cap count at the holding, so this check does it. On refusal the
    // panel stays open.
    if (V.diamonds < count) {
        bank.msg.No_diam_msg();
        return;
    }
    V.Decrease_diamonds(count);
    money::Add(V.money, int64_t(count) * diamonds_price);
    bank.ctx.ledger.Earn(Ledger::Other_in, int64_t(count) * diamonds_price);
    // Saved after both sides of the exchange are done, so the save cannot hold the money together
    // with the diamonds already sold.
    bank.saver.Save();
    Hide();
}
