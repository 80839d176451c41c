/*
 * Keeps the diamond count in memory and writes each change through to the preference store when
 * one is set.
 */
#include "core/Variables.h"

#include "platform/Pref_store.h"

void Variables::Decrease_diamonds(int temp) {
    diamonds -= temp;
    if (prefs_) prefs_->Set_int("diamonds", diamonds);
}

void Variables::Increase_diamonds(int temp) {
    diamonds += temp;
    if (prefs_) prefs_->Set_int("diamonds", diamonds);
}

void Variables::Read_diamonds() { diamonds = prefs_ ? prefs_->Get_int("diamonds", 0) : 0; }
