// The life's own file and the steps of its end.
#include "persistence/Life_file.h"

#include <unistd.h>

#include <chrono>
#include <pugixml.hpp>
#include <random>

#include "core/Life_rules.h"
#include "persistence/Alerts_file.h"
#include "persistence/History_file.h"
#include "platform/Files.h"
#include "platform/Number_format.h"
#include "platform/Pref_store.h"
#include "platform/Xml.h"

namespace {

bool Id_form(const std::string& id) {
    if (id.size() != 16) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

Life_file Life_file::Read(const std::filesystem::path& dir) {
    Life_file f;
    auto text = files::Read_all(dir / filename, 4096);
    if (!text) return f;
    pugi::xml_document doc;
    if (!xml::Parse(doc, *text)) return f;
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "Life") return f;
    std::string id = root.attribute("id").value();
    const std::string of = root.attribute("of").value();
    uint64_t v = 0;
    bool digits = !of.empty() && of.size() <= 20;
    for (char c : of) digits = digits && c >= '0' && c <= '9';
    if (!Id_form(id) || !digits) return f;
    for (char c : of) v = v * 10 + uint64_t(c - '0');
    f.id = std::move(id);
    f.of = v;
    return f;
}

bool Life_file::Write(const std::filesystem::path& dir, std::string* why) const {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Life");
    root.append_attribute("id").set_value(id.c_str());
    root.append_attribute("of").set_value(std::to_string(of).c_str());
    return files::Write_atomic(dir / filename, xml::To_string_pretty(doc), why);
}

std::string Life_file::New_id() {
    // Not from the game's random source: a life's identity must not move the
    // draws of the game, and two games played from one seed are two lives.
    std::random_device device;
    uint64_t v = (uint64_t(device()) << 32) ^ uint64_t(device());
    v ^= uint64_t(std::chrono::system_clock::now().time_since_epoch().count()) * 0x9e3779b97f4a7c15ull;
    v ^= uint64_t(::getpid()) << 17;
    static const char* const kHex = "0123456789abcdef";
    std::string id(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) id[size_t(i)] = kHex[v & 0xF];
    return id;
}

Life_file Life_file::Begin(uint64_t of) {
    Life_file f;
    f.id = New_id();
    f.of = of;
    return f;
}

bool Life_file::End(const std::filesystem::path& dir, Pref_store& prefs, const Fame_entry& life,
                    std::optional<int32_t> diamonds, int* rank, bool* fame_failed,
                    std::string* why) {
    if (rank) *rank = -1;
    if (fame_failed) *fame_failed = false;
    Hall_of_fame note;
    note.Add_any(life);
    Pref_store::Changes end;
    end.deleted.push_back("Saved");
    end.strings.emplace_back(ended_key, note.Text());
    if (diamonds) end.ints.emplace_back("diamonds", *diamonds);
    if (!prefs.Apply(end)) {
        if (why) *why = prefs.Last_error();
        return false;
    }
    std::string rest;
    if (!Finish_end(dir, prefs, rank, &rest)) {
        if (fame_failed) *fame_failed = true;
        if (why) *why = rest;
    }
    return true;
}

bool Life_file::Finish_end(const std::filesystem::path& dir, Pref_store& prefs, int* rank,
                           std::string* why) {
    if (rank) *rank = -1;
    if (!prefs.Has_key(ended_key)) return true;
    bool ok = true;
    auto fail = [&](const std::string& w) {
        if (why && ok) *why = w;
        ok = false;
    };
    const std::vector<Fame_entry> noted = Hall_of_fame::Parse(prefs.Get_string(ended_key)).All();
    // The player's record first: the hall takes the life, once (a weekly
    // challenge's in its week's table).
    if (noted.size() == 1) {
        const auto file = dir / Hall_of_fame::filename;
        std::string damaged;
        Hall_of_fame fame = Hall_of_fame::Read(file, &damaged);
        const bool held = fame.Holds(noted[0].id);
        const int at = fame.Add_any(noted[0]);
        if (rank) *rank = at;
        std::string w;
        if (!held && at >= 0 && !files::Write_atomic(file, fame.Text(), &w)) {
            if (rank) *rank = -1;
            fail(w);
        }
    }
    // Then what went with the save. The life's file stays until the next
    // new game: a life saved again after its end (the game screen's menu
    // button saves) is still the same life when it ends again.
    for (const char* name :
         {"Save.xml", History_file::filename, Alerts_file::filename, Life_rules::filename}) {
        std::string w;
        if (!files::Remove(dir / name, &w)) fail(w);
    }
    if (ok && !prefs.Delete_key(ended_key)) fail(prefs.Last_error());
    return ok;
}
