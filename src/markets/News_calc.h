#pragma once
// The week's news page: reserved, insider, trade, random and forecast lines,
// the economy and industry lines, and the calendar step. Random news is not
// decoration: every item moves its asset's price in the same turn.
#include <array>
#include <string>

#include "core/Controller.h"

class News_show;
class Saver;

class News_calc : public Controller {
public:
    News_calc(Game_context& g, News_show& news_show, Saver& saver);
    // First step of a turn: empties the message log.
    void Clear_log();
    void Next_move();
    // The calendar: eleven months of four weeks make a year.
    void Change_date();
    // Lines 0..9: the economy and the nine industries.
    void Change_e_data();
    // One chance of bad and one of good news per asset.
    void Generate_news();
    // The economy-analysis button and the confirm of its offer.
    void Open_analyse_tbl();
    void Analyse_economy();
    void Register(Commands& c) override;

    static constexpr float news_chns = 0.075f;
    static constexpr int analyse_price = 1;
    static constexpr std::array<int, 5> e_kef{-2, -1, 0, 1, 2};
    static constexpr int reserved_lines = 10;

private:
    void Add_line(const std::string& t, int color);
    void Check_insider_news();
    void Check_bought_news();
    void Check_sold_news();
    void Check_forecast_news();
    void Make_ind_news(const std::string& ind_name, const std::string& state_name, int state_num,
                       int ind);
    void Show_analyse_res();

public:
    // Peers, wired by the scene.
    News_show& news_show;
    Saver& saver;
};
