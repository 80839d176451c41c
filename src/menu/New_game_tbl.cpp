#include "menu/New_game_tbl.h"

#include "persistence/Params.h"

New_game_tbl::New_game_tbl(Params& p) : Panel("New_game_tbl"), params_(p) {
    country.on_change = [this](int v) { Choose_country(v); };
    biogr.on_change = [this](int v) { Choose_bio(v); };
    name.on_change = [this](const std::string& v) { Set_name(v); };
}

void New_game_tbl::Choose_country(int set) {
    params_.Set_country(set);
    country.value = set;
    country_descr.text = set >= 0 && size_t(set) < countr_descriptions.size()
                             ? countr_descriptions[size_t(set)] : "";
}

void New_game_tbl::Choose_bio(int set) {
    params_.Set_bio(set);
    biogr.value = set;
    biogr_descr_lbl.text = set >= 0 && size_t(set) < biogr_descr.size() ? biogr_descr[size_t(set)] : "";
}

void New_game_tbl::Set_name(const std::string& v) {
    params_.Set_name(v);
    name.text = v;
}
