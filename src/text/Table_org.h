#pragma once
// The business window: shows the company selection and hides the management
// and share-trading panels when it opens; hides both when it closes.
#include "platform/Ui_model.h"

struct Table_org : Panel {
    Table_org() : Panel("Table_org") {
        on_show = [this] {
            if (manage) manage->Hide();
            if (select) select->Show();
            if (shares) shares->Hide();
        };
        on_hide = [this] {
            if (manage) manage->Hide();
            if (shares) shares->Hide();
        };
        close_btn.on_click = [this] { Hide(); };
    }
    Button close_btn{this, "close_btn"};
    // The business panels set these when they are built.
    Panel* manage = nullptr;
    Panel* select = nullptr;
    Panel* shares = nullptr;
};
