#pragma once
// The week's news page: reserved, insider, trade, random and forecast lines,
// the economy and industry lines, and the calendar step.
#include "core/Controller.h"

class News_calc : public Controller {
public:
    using Controller::Controller;
    // First step of a turn: empties the message log.
    void Clear_log();
    void Next_move();
    // The calendar: eleven months of four weeks make a year.
    void Change_date();
    void Change_e_data();
    void Register(Commands& c) override;
};
