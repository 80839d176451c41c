/*
 * Lays out five labels as one row and fills them with strings the caller has already formatted,
 * keeping no figures of its own.
 */
#pragma once
// One line of the list of bonds held.
#include <string>

#include "platform/Ui_model.h"

struct Obl_pref : Widget_group {
    Label country_txt{this, "country_txt"};
    Label invested_txt{this, "invested_txt", Role::figure};
    Label repay_txt{this, "repay_txt", Role::figure};
    Label interest_txt{this, "interest_txt", Role::figure};
    Label risk_txt{this, "risk_txt", Role::figure};

    Obl_pref() {
        // country_txt is left out because it begins the row; the four figures follow it on the
        // same line.
        for (Label* l : {&invested_txt, &repay_txt, &interest_txt, &risk_txt}) l->same_line = true;
    }
    void Set_text(const std::string& country, const std::string& invested, const std::string& repay,
                  const std::string& interest, const std::string& risk) {
        country_txt.text = country;
        invested_txt.text = invested;
        repay_txt.text = repay;
        interest_txt.text = interest;
        risk_txt.text = risk;
    }
};
