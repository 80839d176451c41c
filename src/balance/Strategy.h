#pragma once
// A way of playing a whole life, for balance runs: before every press of the
// next-move button the strategy takes its week's decisions through the
// player's operations. The habits most players share (a job, the way of life
// the age expects, health) are here for every strategy to use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Player;
class Variables;

class Strategy {
public:
    virtual ~Strategy() = default;
    // The week's decisions, before the next-move button.
    virtual void Week(Player& p) = 0;
    // The turn was refused for negative money: raise what can be raised.
    // A strategy that does nothing here goes bankrupt.
    virtual void Raise_money(Player& p);
    // The business warning was shown: a company's account is negative.
    virtual void Company_warning(Player&) {}

    // The strategies a balance run knows, in report order.
    static const std::vector<std::string>& Names();
    static std::unique_ptr<Strategy> Make(const std::string& name);

    // What the promotion bonus at the top of the ladder brought in, and the
    // influence points spent on contracts while there.
    int64_t top_bonus_money = 0;
    int64_t top_contract_ip = 0;
    // Medical insurance with the way of life (Live); a strategy may go without.
    bool insure = true;

protected:
    // The living standard the character is measured against at this age:
    // below it health or happiness fall every week.
    struct Standard {
        int food, car, house;
    };
    static Standard Standard_at(int age);

    // Looks for a job while there is none.
    void Find_job(Player& p);
    // A trader's working week: a job, the age's way of life, fit, the
    // career and the professional skill (time management once it is high
    // enough), all leaving `reserve_weeks` of living costs. The reserve.
    long long Work_and_live(Player& p, int reserve_weeks);
    // Asks for a promotion when the chance is good and the skill allows; at
    // the top, first turns `contract_ip` influence points into contracts.
    void Climb(Player& p, float min_chance, int contract_ip = 0);
    // Hard work with the action points above `keep`.
    void Work_hard(Player& p, int keep);
    // Books and courses for one skill (numbers as on the skills panel) with
    // the action points above `keep`; courses while money is above `reserve`.
    void Train(Player& p, int skill, int keep, long long reserve);
    // Food, car and house up to the age's standard plus `above`, when the
    // purchase leaves `reserve`; insurance on. At least the cheapest car:
    // it sells back at its price and gives action points and happiness.
    void Live(Player& p, int above, long long reserve);
    // The doctor and sport when health is below `health`, games and a
    // party when happiness is below `happy`.
    void Keep_fit(Player& p, float health, float happy);
    // Sells holdings, property, car and house, in that order, until money
    // is not negative (bonds and deposits cannot be sold).
    void Sell_down(Player& p);
    // Every asset class held sold at the market, as far as demand allows.
    void Sell_assets(Player& p);
    // Renown from interviews and posts, up to `target`, with the
    // action points above `keep`.
    void Get_known(Player& p, int target, int keep, long long reserve);
    // The networking event that brings most influence per action point of
    // those open to the character, as often as the points above `keep` allow.
    void Network(Player& p, int keep, long long reserve);
    // Donations to the ruling party up to the relations the global projects
    // need, then the projects themselves once money and influence allow.
    void Go_for_goals(Player& p, long long reserve);
    // Money kept back for about `weeks` of the present living costs.
    long long Reserve(Player& p, int weeks);

    // Last week's change of an asset, as the asset list's arrows show it.
    struct Pick {
        int code, k;
        double rise;
    };
    static std::vector<Pick> Changes(const Variables& V);
    static const std::vector<int64_t>& Held(const Variables& V, int code);
    // The cash above `reserve` into what rose most last week (2 % or more),
    // as much of each as the week's offer and the money allow.
    void Buy_risers(Player& p, long long reserve);
    // The bank's largest loan at the present rating, taken again larger
    // (the old one repaid first) whenever the rating has raised the limit.
    void Borrow_to_limit(Player& p);
};
