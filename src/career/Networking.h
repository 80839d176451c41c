#pragma once
// Networking events, the only source of influence points: six kinds, each
// with its price in money and time, its entry conditions and a range of
// points whose upper part charisma reaches more often.
#include <array>
#include <cstdint>
#include <string>

#include "core/Controller.h"
#include "platform/Ui_model.h"

class Saver;

// One event row: its name (the button that attends it) and what it costs,
// yields and needs. The widgets sit in the panel itself, in row order, named
// after the row ("golf", "golf_yield" …).
struct Net_pref {
    Net_pref(Widget_group* owner, const std::string& id);
    Button name;
    Label yield, price, ap, condition;
};

struct Networking_panel : Panel {
    Networking_panel() : Panel("Networking") {}
    Label header{this, "header"};
    Net_pref work{this, "work"};
    Net_pref conf{this, "conf"};
    Net_pref golf{this, "golf"};
    Net_pref party{this, "party"};
    Net_pref charity{this, "charity"};
    Net_pref friends{this, "friends"};
    std::array<Net_pref*, 6> rows{&work, &conf, &golf, &party, &charity, &friends};
    Label help{this, "help", Role::help};
    Button close_btn{this, "close_btn"};
};

class Networking : public Controller {
public:
    static constexpr int kEvents = 6;
    Networking(Game_context& g, Saver& saver);
    // Game screen start: the panel's texts, which never change.
    void Start();
    void Work_ip_gain();
    void Conference();
    void Golf_club();
    void Party();
    void Charity();
    void Friends_resources();
    void Register(Commands& c) override;

    // Pays the event's money and time; false (with the notice) when short.
    bool Check_money_time(int n);
    // Draws the event's points and adds them.
    void Generate_ip(int n);

    static constexpr std::array<int, kEvents> AP_prices{4, 8, 4, 6, 6, 0};
    static constexpr std::array<int64_t, kEvents> ev_prices{200, 500, 1500, 10000, 25000, 0};
    static constexpr std::array<int, kEvents> in_points_mins{0, 0, 2, 5, 15, 50};
    static constexpr std::array<int, kEvents> in_points_maxs{4, 4, 10, 20, 30, 50};
    static constexpr std::array<float, 6> skill_bonus{0, 0.06f, 0.12f, 0.18f, 0.24f, 0.30f};
    static constexpr int golf_renown_lim = 20;
    static constexpr int party_house_lim = 5;
    static constexpr int party_renown_lim = 30;
    static constexpr int charity_house_lim = 7;
    static constexpr int charity_renown_lim = 50;
    static constexpr int friends_price = 5;

    Networking_panel panel;

    // Peers, wired by the scene.
    Saver& saver;
};
