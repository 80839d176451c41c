#pragma once
// Closes every open dialog of a panel: before a weekly step, or when the
// panel itself is hidden.
#include "platform/Ui_model.h"

struct Tables_closer {
    explicit Tables_closer(Panel& p) : panel(p) {}
    // Hides the direct sub-panels that are shown; deeper ones are left as
    // they are (they disappear with their parent anyway).
    void Close_tables() {
        for (Panel* c : panel.children)
            if (c->shown) c->Hide();
    }
    Panel& panel;
};
