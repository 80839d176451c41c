#pragma once
// Views of the trading tab's two panels: the asset list with its column
// names over the lines, and the trading panel with its figures in columns.
namespace ui {
void Register_trade_views();
}
