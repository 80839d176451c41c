#pragma once
// The news tab: the week's news page with its date and coloured lines, the
// switch to the message log, the economy analysis and the help.
#include <memory>
#include <string>
#include <vector>

#include "core/Controller.h"
#include "platform/Ui_model.h"

class News_calc;

// One line of the news page; the label's colour is the line's code (-1 bad,
// drawn red; +1 good, drawn green; anything else black).
struct News_line : Widget_group {
    Label news_text_pref{this, "news_text_pref"};
};

struct Log_line : Widget_group {
    Label log_msg{this, "log_msg"};
};

// The message log as a list that always mirrors the log itself: steps of the
// turn after the news redraw, and actions between turns, keep adding lines
// while the tab is open. Empty while the news page is the one shown.
class Log_view : public List_base {
public:
    Log_view(Widget_group* owner, std::string name, const std::vector<std::string>& log,
             const bool& shown)
        : List_base(owner, std::move(name)), log_(log), shown_(shown) {}
    size_t Size() const override;
    const Widget_group& Line(size_t i) const override;

private:
    void Sync() const;
    const std::vector<std::string>& log_;
    const bool& shown_;
    mutable std::vector<std::unique_ptr<Log_line>> lines_;
};

class News_show;

// Sits on the news page and asks the news panel to redraw whenever the page
// comes back into view.
class news_trigger {
public:
    explicit news_trigger(News_show& n) : news(n) {}
    void On_enable();
    News_show& news;
};

struct News_panel : Panel {
    explicit News_panel(const std::vector<std::string>& log)
        : Panel("News_show"), log_pos(this, "log_pos", log, log_page) {}
    bool log_page = false;  // the message log is shown instead of the news

    Label header{this, "header"};
    Label date{this, "date"};
    Button news_btn{this, "news_btn"};
    Button log_btn{this, "log_btn"};
    Button analyse_economy_btn{this, "analyse_economy_btn"};
    Button help_btn{this, "help_btn"};
    // Over the lines while the sector news is hidden: why, and how to read it.
    Label sectors_note{this, "sectors_note"};
    List<News_line> news_spawn_pos{this, "news_spawn_pos"};
    Log_view log_pos;

    // The offer of the economy analysis, for diamonds.
    struct Offer_tbl : Panel {
        explicit Offer_tbl(Panel* p) : Panel("analyse_offer_tbl", p) {}
        Label analyse_ec_txt{this, "analyse_ec_txt"};
        Button analyse_btn{this, "analyse_btn"};
        Button close_tbl_btn{this, "close_tbl_btn"};
    } analyse_offer_tbl{this};

    // The analysis result: the chance that the economy moves next week.
    struct Res_tbl : Panel {
        explicit Res_tbl(Panel* p) : Panel("res_tbl", p) {}
        Label res_text{this, "res_text"};
        Button close_btn{this, "close_btn"};
    } res_tbl{this};

    // Help for whichever page is shown.
    struct Help_tbl : Panel {
        explicit Help_tbl(Panel* p) : Panel("news_help_tbl", p) {}
        Label news_help{this, "news_help"};
        Label log_help{this, "log_help"};
        Button close_help_btn{this, "close_help_btn"};
    } help_tbl{this};
};

class News_show : public Controller {
public:
    News_show(Game_context& g, News_calc& news_calc);

    // Redraws the date and the page from the record.
    void Change_text();
    // The two page buttons.
    void Show_news();
    void Show_log();
    void Open_help();
    void Close_help();
    void Close_analyse_tbl();
    void Close_res_tbl();
    // The fixed texts, set once: when the panel is first shown, or when one of
    // its dialogs opens first.
    void Init_text_set();
    void Register(Commands& c) override;

    News_panel panel;
    news_trigger trigger{*this};
    bool init_text = false;

private:
    void Set_page_widgets();
    // The date and the lines from the page noted by the last Change_text.
    void Compose();
    struct Shown {
        int32_t week = 0, month = 0, year = 0;
        // The lines shown, the first `lines` of them; the strings keep their
        // memory from week to week.
        size_t lines = 0;
        bool sectors_hidden = false;
        std::vector<std::string> texts;
        std::vector<int> colors;
    } shown_;

public:
    // Peers, wired by the scene.
    News_calc& news_calc;
};
