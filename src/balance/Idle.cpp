// The idle player: presses next week and nothing else.
#include "balance/Strategy.h"

class Idle : public Strategy {
public:
    void Week(Player&) override {}
    void Raise_money(Player&) override {}
};

std::unique_ptr<Strategy> Make_idle() {
    return std::make_unique<Idle>();
}
