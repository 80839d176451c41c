#pragma once
// The three ways the game tells the player something: the week's message log,
// pop-up notices (each its own window, closed by its own button), and the
// fixed not-enough-diamonds panel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ui_model.h"

class Text_manager;
class Messages;

// What a notice of the week is about, for Play on, which stops for some and
// folds others; a notice that answers the player's own action is Other.
enum class Notice_kind : unsigned char {
    Other,
    Illness,
    Grow_up,
    Company_bankrupt,
    Bond_default,
    Stock_bankrupt,
    Fine,
    Price_alert,
};

// One pop-up notice window.
class Show_msg : public Panel {
public:
    explicit Show_msg(Messages& owner) : Panel("msg_tbl"), owner_(owner) {}
    Label msg_txt{this, "msg_txt"};
    Button close_btn{this, "close_btn"};
    void Show_text(const std::string& t) { msg_txt.text = t; }
    Notice_kind kind = Notice_kind::Other;
    // The close button: removes this notice window.
    void Destroy_tbl();

private:
    Messages& owner_;
};

struct No_diam_tbl : Panel {
    No_diam_tbl() : Panel("no_diam_tbl") {}
    Label no_diam_close_btn{this, "no_diam_close_btn"};
    Label no_diam_get_btn{this, "no_diam_get_btn"};
    Label no_diam_msg{this, "no_diam_msg"};
};

class Messages {
public:
    explicit Messages(const Text_manager& text) : text_(text) {}

    void Log_msg(const std::string& temp) { log.push_back(temp); }
    void Standart_msg(const std::string& temp, Notice_kind kind = Notice_kind::Other);
    void No_diam_msg();
    // The not-enough-diamonds panel's buttons: get leads to the diamond
    // panel, close only hides.
    void Get_diamonds();
    void Close_no_diam() { no_diam_tbl.Hide(); }
    void Clear_log() { log.clear(); }

    // Closes the oldest-first notice at index i (its own close button).
    void Close_notice(size_t i);
    void Close_all_notices();
    void Remove(const Show_msg* m);

    std::vector<std::string> log;                    // the log container, in call order
    std::vector<std::unique_ptr<Show_msg>> notices;  // open notices, oldest first
    No_diam_tbl no_diam_tbl;
    // The panel's get button leads to the diamond panel; the scene wires it.
    std::function<void()> on_get_diamonds;

private:
    const Text_manager& text_;
};
