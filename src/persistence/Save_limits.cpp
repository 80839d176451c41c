#include "persistence/Save_limits.h"

#include <algorithm>

#include "business/Bus_tables.h"
#include "core/Game_config.h"
#include "finance/Finance_config.h"

Save_limits Save_limits::Of_game(const Game_config& c) {
    Save_limits l;
    l.fixed_lists = true;
    const Bus_tables& bus = Bus_tables::Read(c);
    l.companies = size_t(*std::max_element(bus.bus_limits.begin(), bus.bus_limits.end()));
    l.bonds = size_t(std::max(1, c.Int(finance_config::Block(c, "bonds"), "obl_limit")));
    l.properties = size_t(std::max(1, c.Int(finance_config::Block(c, "estate"), "estate_limit")));
    // A week's page: the ten economy lines, then at most one insider tip and
    // one random item per asset, a purchase and a sale line per crypto and
    // stock, a forecast per company and a bankruptcy per stock.
    const size_t assets = size_t(kCrypto + kCommod + kStocks);
    l.news_lines = 10 + 2 * assets + 2 * size_t(kCrypto + kStocks) + l.companies + size_t(kStocks);
    l.price_hist = 25;  // the weeks of a company's share-price graph
    // Far above any name the game lets a player type and any news line it
    // composes; only a save made by hand comes near.
    l.name_bytes = 256;
    l.news_bytes = 1024;
    // Above the largest save these limits allow (every list full, every text
    // at its length and made of characters that need escaping), with room.
    l.text_bytes = 2u << 20;
    l.elements = 16384;
    return l;
}
