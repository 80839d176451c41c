#include "business/Staff_move.h"

#include "core/Money.h"
#include "platform/Number_format.h"
#include "scenes/Game_scene.h"

void Staff_move::Next_move() {
    S.staff_txt.Calculate();
    money::Take(V.money, V.total_staff_salary);
    S.ledger.Spend(Ledger::Staff, V.total_staff_salary);
    no_fire.fill(false);
    // Written every week, with an empty amount when nobody is employed.
    msg.Log_msg(text.Labelled(text.staff_salary, num::Group(V.total_staff_salary)));
}

void Staff_move::Register(Commands& c) {
    c.Add("Staff_move.Next_move", this, &Staff_move::Next_move);
}
