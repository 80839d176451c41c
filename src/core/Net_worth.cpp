// Net worth: cash, holdings, bonds, deposit, property and company stakes, less the loan.
#include "core/Net_worth.h"

#include <algorithm>

#include "core/Bus_data.h"
#include "core/Variables.h"
#include "platform/Number_format.h"

namespace {

// Units held × current price over one asset class; a damaged record may have
// lists of different lengths, so only the common part counts.
double Holdings(const std::vector<int64_t>& hold, const std::vector<float>& prices) {
    double sum = 0;
    size_t n = std::min(hold.size(), prices.size());
    for (size_t i = 0; i < n; ++i) sum += double(hold[i]) * double(prices[i]);
    return sum;
}

}  // namespace

Net_worth Net_worth::Of(const Variables& V) {
    Net_worth w;
    w.cash = V.money;
    w.crypto = num::To_long(Holdings(V.crypto_hold, V.crypto_cur_prices));
    w.commod = num::To_long(Holdings(V.commod_hold, V.commod_cur_prices));
    w.stocks = num::To_long(Holdings(V.stocks_hold, V.stocks_cur_prices));
    double bonds = 0;
    for (int64_t s : V.obl_sums) bonds += double(s);
    w.bonds = num::To_long(bonds);
    w.deposit = V.deposit_sum;
    double estate = 0;
    for (int32_t kind : V.estate_sizes)
        if (kind >= 0 && size_t(kind) < V.estate_prices.size())
            estate += double(V.estate_prices[size_t(kind)]);
    w.estate = num::To_long(estate);
    double companies = 0;
    for (const Bus_data& b : V.bus_data)
        companies += double(b.your_share) * double(b.stock_price) *
                     (double(b.your_stocks) + double(b.stocks_av));
    w.companies = num::To_long(companies);
    w.loan = V.loan_sum;
    w.total = num::To_long(double(w.cash) + double(w.crypto) + double(w.commod) + double(w.stocks) +
                           double(w.bonds) + double(w.deposit) + double(w.estate) +
                           double(w.companies) - double(w.loan));
    return w;
}
