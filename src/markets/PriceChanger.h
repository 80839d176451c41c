#pragma once
// Moves the market every week: prices, trends, histories, offers and
// demands, unrealised gains and dividends.
#include "core/Controller.h"

class PriceChanger : public Controller {
public:
    using Controller::Controller;
    void Start();
    void Next_move();
    void Register(Commands& c) override;
};
