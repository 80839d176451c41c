/*
 * Wears renown down once a week, then clears the media panel's last outcome and redraws that panel
 * if it is open.
 */
#include "career/SMI_move.h"

#include <algorithm>

#include "career/SMI_show.h"
#include "core/Variables.h"
#include "platform/Number_format.h"
#include "platform/Random.h"

SMI_move::SMI_move(Game_context& g, SMI_show& smi_show_) : Controller(g), smi_show(smi_show_) {}

void SMI_move::Next_move() {
    int top = V.renown > 74 ? 8 : V.renown >= 50 ? 4 : V.renown >= 20 ? 2 : 1;
    int pr = std::clamp(V.PR_man, 0, int(manager_bonus.size()) - 1);
    // At renown 80 the largest draw is 8.9; a manager of level 5 halves it to 4.45.
    int wear = num::To_int(rnd.range(min, float(top) + 0.9f) * manager_bonus[size_t(pr)]);
    // Wear stops at 20: 22 less 5 gives 20, not 17.
    if (V.renown > floor) V.renown = std::max(floor, V.renown - wear);
    smi_show.Clear_outcome();
    if (smi_show.panel.shown) smi_show.Change_text();
}

void SMI_move::Register(Commands& c) {
    c.Add("SMI_move.Next_move", this, &SMI_move::Next_move);
}
