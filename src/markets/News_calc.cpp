#include "markets/News_calc.h"

#include <algorithm>

#include "core/Bus_data.h"
#include "core/Messages.h"
#include "core/Variables.h"
#include "markets/News_show.h"
#include "persistence/Saver.h"
#include "platform/Number_format.h"
#include "platform/Random.h"
#include "text/Text_manager.h"

News_calc::News_calc(Game_context& g, News_show& news_show_, Saver& saver_)
    : Controller(g), news_show(news_show_), saver(saver_) {}

void News_calc::Clear_log() {
    msg.Clear_log();
}

void News_calc::Add_line(const std::string& t, int color) {
    V.news_cont.push_back(t);
    V.news_colors.push_back(color);
}

void News_calc::Next_move() {
    V.news_cont.clear();
    V.news_colors.clear();
    // The economy and industry lines are written after the economy step.
    for (int i = 0; i < reserved_lines; ++i) Add_line("temp", 0);
    Check_insider_news();
    Check_bought_news();
    Check_sold_news();
    Generate_news();
    // The week's news lines come first; the calendar advances after them and
    // before the forecasts of the player's companies.
    Change_date();
    Check_forecast_news();
    V.economy_analysed = false;
}

void News_calc::Change_date() {
    V.week += 1;
    if (V.week > 3) {
        V.month += 1;
        V.week = 0;
    }
    if (V.month >= 11) {
        V.week = 0;
        V.month = 0;
        V.year += 1;
    }
}

void News_calc::Check_insider_news() {
    for (size_t k = 0; k < V.ins_crypto.size(); ++k)
        if (V.ins_crypto[k]) Add_line(text.Format(text.insider_buy_txt, {text.crypto_names[k]}), 1);
    for (size_t k = 0; k < V.ins_commod.size(); ++k)
        if (V.ins_commod[k]) Add_line(text.Format(text.insider_buy_txt, {text.commod_names[k]}), 1);
    for (size_t k = 0; k < V.ins_stocks.size(); ++k)
        if (V.ins_stocks[k]) Add_line(text.Format(text.insider_buy_txt, {text.stock_names[k]}), 1);
}

void News_calc::Check_bought_news() {
    auto line = [this](const std::string& name) {
        Add_line(text.Format(text.bought_news_txt, {V.player_name, name}), 1);
    };
    for (size_t k = 0; k < V.bought_crypto.size(); ++k)
        if (V.bought_crypto[k]) line(text.crypto_names[k]);
    for (size_t k = 0; k < V.bought_stocks.size(); ++k)
        if (V.bought_stocks[k]) line(text.stock_names[k]);
}

void News_calc::Check_sold_news() {
    auto line = [this](const std::string& name) {
        Add_line(text.Format(text.sold_news_txt, {V.player_name, name}), -1);
    };
    for (size_t k = 0; k < V.sold_crypto.size(); ++k)
        if (V.sold_crypto[k]) line(text.crypto_names[k]);
    for (size_t k = 0; k < V.sold_stocks.size(); ++k)
        if (V.sold_stocks[k]) line(text.stock_names[k]);
}

void News_calc::Generate_news() {
    // Both tests use the same draw, so an asset gets at most one item.
    auto draw = [this](int32_t& counter, const std::string& bad, const std::string& good) {
        float v = rnd.value();
        if (v < news_chns) {
            counter -= 1;
            Add_line(bad, -1);
        }
        if (news_chns > 1 - v) {
            counter += 1;
            Add_line(good, 1);
        }
    };
    for (size_t k = 0; k < V.crypto_news.size(); ++k)
        draw(V.crypto_news[k], text.Format(text.crypto_neg_txt, {text.crypto_names[k]}),
             text.Format(text.crypto_pos_txt, {text.crypto_names[k]}));
    for (size_t k = 0; k < V.commod_news.size(); ++k)
        draw(V.commod_news[k], text.commod_neg_news[k], text.commod_pos_news[k]);
    for (size_t k = 0; k < V.stock_news.size(); ++k)
        draw(V.stock_news[k], text.stocks_neg_news[k], text.stocks_pos_news[k]);
}

void News_calc::Check_forecast_news() {
    for (const Bus_data& b : V.bus_data) {
        if (b.forecast == 1)
            Add_line(text.Format(text.fc_pos_news_txt, {V.player_name, b.bus_name}), 1);
        else if (b.forecast == -1)
            Add_line(text.Format(text.fc_neg_news_txt, {V.player_name, b.bus_name}), -1);
    }
}

void News_calc::Make_ind_news(const std::string& ind_name, const std::string& state_name,
                              int state_num, int ind) {
    // "Sector IT" in the language's own order ("BT sektörü").
    V.news_cont[size_t(ind)] = text.Labelled(text.Format(text.sector_txt, {ind_name}), state_name);
    V.news_colors[size_t(ind)] = state_num;
}

void News_calc::Change_e_data() {
    // The panel and a restored game call this too: a page that never had its
    // reserved lines (a new game before its first turn, a damaged save) gets
    // them here instead of being written past its end.
    V.news_colors.resize(V.news_cont.size(), 0);
    while (V.news_cont.size() < size_t(reserved_lines)) Add_line("temp", 0);

    // A value outside the ring can only come from stored data: name it by the
    // nearest end.
    int e = std::clamp(V.e_index, e_kef.front(), e_kef.back());
    size_t pos = size_t(std::find(e_kef.begin(), e_kef.end(), e) - e_kef.begin());
    V.news_cont[0] = text.Labelled(text.economy_state, text.economy_names[pos]);
    V.news_colors[0] = V.e_index > 0 ? 1 : V.e_index < 0 ? -1 : 0;

    auto state = [this](int ind) -> const std::string& {
        return text.subind_names[size_t(std::clamp(ind + 1, 0, 2))];
    };
    struct Row {
        const std::string& name;
        int index;
    };
    const Row rows[9] = {
        {text.crypto_ind_name, V.ind_c_crypto},    {text.commod_ind_names[0], V.ind_c_raw},
        {text.commod_ind_names[1], V.ind_c_metal}, {text.commod_ind_names[2], V.ind_c_agro},
        {text.stock_ind_names[0], V.ind_c_it},     {text.stock_ind_names[1], V.ind_c_bio},
        {text.stock_ind_names[2], V.ind_c_prod},   {text.stock_ind_names[3], V.ind_c_fin},
        {text.stock_ind_names[4], V.ind_c_energy}};
    for (int i = 0; i < 9; ++i)
        Make_ind_news(rows[i].name, state(rows[i].index), rows[i].index, i + 1);
}

void News_calc::Open_analyse_tbl() {
    news_show.Init_text_set();
    if (V.economy_analysed)
        Show_analyse_res();
    else
        news_show.panel.analyse_offer_tbl.Show();
}

void News_calc::Analyse_economy() {
    if (V.diamonds < analyse_price) {
        msg.No_diam_msg();
        return;
    }
    V.economy_analysed = true;
    V.Decrease_diamonds(analyse_price);
    // Diamonds are real money to the player: keep the purchase even if the
    // game is killed before the next turn.
    saver.Save();
    news_show.panel.analyse_offer_tbl.Hide();
    Show_analyse_res();
}

void News_calc::Show_analyse_res() {
    auto& res = news_show.panel.res_tbl;
    res.Show();
    res.res_text.text = text.analyse_res + num::Percent(float(V.e_index_count) * 0.01f);
}

void News_calc::Register(Commands& c) {
    c.Add("News_calc.Clear_log", this, &News_calc::Clear_log);
    c.Add("News_calc.Next_move", this, &News_calc::Next_move);
    c.Add("News_calc.Change_date", this, &News_calc::Change_date);
    c.Add("News_calc.Change_e_data", this, &News_calc::Change_e_data);
    c.Add("News_calc.Generate_news", this, &News_calc::Generate_news);
    c.Add("News_calc.Open_analyse_tbl", this, &News_calc::Open_analyse_tbl);
    c.Add("News_calc.Analyse_economy", this, &News_calc::Analyse_economy);
}
