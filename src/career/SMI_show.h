#pragma once
// The media panel: interviews, posts on the character's own social networks
// and writing a book, all raising renown by a draw that rises with charisma;
// a finished book also pays royalties by the renown it meets.
#include <array>
#include <cstdint>
#include <string>

#include "core/Controller.h"
#include "platform/Ui_model.h"

struct SMI_panel : Panel {
    SMI_panel() : Panel("SMI_show") {}
    Label header{this, "header"};
    Label renown{this, "renown"};
    // What the last interview or post brought, until the week ends.
    Label outcome{this, "outcome"};
    Label publicity{this, "publicity"};
    Button social_btn{this, "social_btn"};
    Button journal_btn{this, "journal_btn"};
    Button blogger_btn{this, "blogger_btn"};
    Button TV_btn{this, "TV_btn"};
    Label book_header{this, "book_header"};
    Label book{this, "book"};
    Progress_bar book_bar{this, "book_bar"};
    Button write_btn{this, "write_btn"};
    Label help{this, "help", Role::help};
    Button close_btn{this, "close_btn"};
};

class SMI_show : public Controller {
public:
    explicit SMI_show(Game_context& g);
    void Journal();
    void Blogger();
    void TV();
    void Social();
    void Write_book();
    void Change_text();
    // The week is over: no last outcome to tell.
    void Clear_outcome();
    void Register(Commands& c) override;

    // Royalties of a book finished at this renown (before the book's own gain).
    static int64_t Royalty(int renown);

    static constexpr int ads_ap_price = 3;
    static constexpr int64_t journal_price = 10000;
    static constexpr int64_t blogger_price = 75000;
    static constexpr int64_t TV_price = 550000;
    static constexpr int renown_for_TV = 20;
    static constexpr int own_social_ap_price = 4;
    static constexpr int renown_for_social = 20;
    static constexpr int write_ap_price = 4;
    static constexpr int book_lim = 240;
    static constexpr std::array<int, 6> book_ren_gain{1, 2, 3, 4, 5, 8};

    // Renown gain bands {low, high} by charisma 0..5; social networks are
    // closed at charisma 0.
    struct Band {
        float low, high;
    };
    static constexpr std::array<Band, 6> journal_gain{
        {{0, 2.9f}, {1, 3.9f}, {2, 3.9f}, {3, 5.9f}, {4, 5.9f}, {5, 5.9f}}};
    static constexpr std::array<Band, 6> blogger_gain{
        {{2, 5.9f}, {3, 7.9f}, {5, 8.9f}, {6, 10.9f}, {8, 10.9f}, {10, 10.9f}}};
    static constexpr std::array<Band, 6> TV_gain{
        {{5, 10.9f}, {7, 15.9f}, {9, 15.9f}, {10, 15.9f}, {15, 20.9f}, {20, 20.9f}}};
    static constexpr std::array<Band, 6> social_gain{
        {{0, 0}, {0, 3.9f}, {2, 5.9f}, {4, 7.9f}, {5, 8.9f}, {6, 10.9f}}};

    bool init_text = false;
    SMI_panel panel;

private:
    void Init_text();
    // Draws the renown an action brought and tells it under the renown.
    void Gain(const std::array<Band, 6>& table, const std::string& action);
    int Charism() const;  // sk_charism as a safe index
};
