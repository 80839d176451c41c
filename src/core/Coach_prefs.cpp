// The coach's keys in the preference store.
#include "core/Coach_prefs.h"

#include <sstream>

#include "platform/Pref_store.h"

namespace coach_prefs {

// A missing key reads as 0, so the coach is off until it is turned on.
bool On(const Pref_store& p) {
    return p.Get_int(kOn_key, 0) == 1;
}

void Set_on(Pref_store& p, bool on) {
    // The key must also exist: a first "off" is written although On already gives false, which
    // records the choice.
    if (On(p) == on && p.Has_key(kOn_key)) return;
    p.Set_int(kOn_key, on ? 1 : 0);
}

std::set<std::string> Ids(const Pref_store& p, const char* key) {
    std::set<std::string> out;
    std::istringstream in(p.Get_string(key));
    for (std::string id; in >> id;) out.insert(id);
    return out;
}

// Rewrites the whole list in sorted order: "a c" plus "b" becomes "a b c". An id already there
// causes no write.
void Add_id(Pref_store& p, const char* key, const std::string& id) {
    std::set<std::string> ids = Ids(p, key);
    if (!ids.insert(id).second) return;
    std::string s;
    for (const std::string& x : ids) s += (s.empty() ? "" : " ") + x;
    p.Set_string(key, s);
}

void Again(Pref_store& p) {
    if (p.Has_key(kSteps_key)) p.Delete_key(kSteps_key);
    if (p.Has_key(kHints_key)) p.Delete_key(kHints_key);
    Set_on(p, true);
}

}  // namespace coach_prefs
