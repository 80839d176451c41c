#pragma once
// The coach's side of the preference store: whether the player wants the
// coach, and the steps and hints already shown, so that each is shown once
// per player whatever game is played. Nothing here touches a save.
#include <set>
#include <string>

class Pref_store;

namespace coach_prefs {

inline constexpr const char* kOn_key = "coach";           // 1: the coach is on
inline constexpr const char* kSteps_key = "coach_steps";  // steps done, by id
inline constexpr const char* kHints_key = "coach_hints";  // hints shown, by id

bool On(const Pref_store& p);
// Writes only a change, so that turning on what is on leaves the file alone.
void Set_on(Pref_store& p, bool on);
// The ids kept under a key (space-separated).
std::set<std::string> Ids(const Pref_store& p, const char* key);
void Add_id(Pref_store& p, const char* key, const std::string& id);
// Every step and hint comes back, and the coach is on.
void Again(Pref_store& p);

}  // namespace coach_prefs
