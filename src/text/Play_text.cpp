// The texts of Play on and the price alerts, read from the language resources by key.
#include "text/Play_text.h"

#include <string_view>
#include <unordered_map>

#include "text/Lang_file.h"
#include "text/Text_manager.h"

namespace {

using Member = std::string Play_text::*;

const std::unordered_map<std::string_view, Member>& Members() {
    static const std::unordered_map<std::string_view, Member> m = {
#define WF_PLAY_MEMBER(name) {#name, &Play_text::name},
        WF_PLAY_TEXTS(WF_PLAY_MEMBER)
#undef WF_PLAY_MEMBER
    };
    return m;
}

bool Read(Play_text& t, const std::filesystem::path& file) {
    auto f = Lang_file::Read(file);
    if (f->status != Lang_file::Status::ok) return false;
    const auto& members = Members();
    for (const Lang_file::Entry& e : f->entries)
        if (auto it = members.find(std::string_view(e.key)); it != members.end())
            t.*(it->second) = e.value;
    return true;
}

}  // namespace

void Play_text::Load(const std::filesystem::path& resources, int lang) {
    for (const auto& [key, m] : Members()) (this->*m).clear();
    const auto& codes = Text_manager::lang_codes;
    const size_t i = lang >= 0 && size_t(lang) < codes.size() ? size_t(lang) : 0;
    this->lang = int(i);
    if (Read(*this, resources / "Lang" / (codes[i] + ".xml"))) return;
    this->lang = 0;
    if (i != 0) Read(*this, resources / "Lang" / (codes[0] + ".xml"));
}

const std::vector<std::string>& Play_text::Keys() {
    static const std::vector<std::string> keys = {
#define WF_PLAY_KEY(name) #name,
        WF_PLAY_TEXTS(WF_PLAY_KEY)
#undef WF_PLAY_KEY
    };
    return keys;
}
