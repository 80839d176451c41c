/*
 * Runs the weekly payroll: recounts the salary total, takes it from the player's money, books it
 * in the ledger, then lifts the hiring lock so that recent recruits can be fired.
 */
#include "business/Staff_move.h"

#include "business/Staff_txt.h"
#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "platform/Number_format.h"
#include "text/Text_manager.h"

Staff_move::Staff_move(Game_context& g, Staff_txt& staff_txt_)
    : Controller(g), staff_txt(staff_txt_) {}

void Staff_move::Next_move() {
    staff_txt.Calculate();
    money::Take(V.money, V.total_staff_salary);
    ctx.ledger.Spend(Ledger::Staff, V.total_staff_salary);
    // Cleared before Fire_state, which reads these flags to unlock the fire buttons.
    no_fire.fill(false);
    staff_txt.Fire_state();
    // Written every week, with an empty amount when nobody is employed.
    msg.Log_msg(text.Labelled(text.staff_salary, num::Group(V.total_staff_salary)));
}

void Staff_move::Register(Commands& c) {
    c.Add("Staff_move.Next_move", this, &Staff_move::Next_move);
}
