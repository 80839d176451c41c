// The window's setting texts, read from the language resources by key.
#include "text/Window_text.h"

#include <string_view>
#include <unordered_map>

#include "text/Lang_file.h"
#include "text/Text_manager.h"

namespace {

using Member = std::string Window_text::*;

// The table is built once, on the first call, from the header's list. Its string_view keys point
// at string literals, so they stay valid as long as the map does.
const std::unordered_map<std::string_view, Member>& Members() {
    static const std::unordered_map<std::string_view, Member> m = {
#define WF_WINDOW_MEMBER(name) {#name, &Window_text::name},
        WF_WINDOW_TEXTS(WF_WINDOW_MEMBER)
#undef WF_WINDOW_MEMBER
    };
    return m;
}

// Keys the table lacks are skipped, and a repeated key keeps its last value. On false, t is
// unchanged.
bool Read(Window_text& t, const std::filesystem::path& file) {
    auto f = Lang_file::Read(file);
    if (f->status != Lang_file::Status::ok) return false;
    const auto& members = Members();
    for (const Lang_file::Entry& e : f->entries)
        if (auto it = members.find(std::string_view(e.key)); it != members.end())
            t.*(it->second) = e.value;
    return true;
}

}  // namespace

void Window_text::Load(const std::filesystem::path& resources, int lang) {
    for (const auto& [key, m] : Members()) (this->*m).clear();
    const auto& codes = Text_manager::lang_codes;
    const size_t i = lang >= 0 && size_t(lang) < codes.size() ? size_t(lang) : 0;
    // The number asked for is kept even when entry 0 stands in for it, so that Follow does not
    // load again on its next call.
    this->lang = lang;
    if (Read(*this, resources / "Lang" / (codes[i] + ".xml"))) return;
    // Entry 0 has already failed if i is 0; the texts then stay empty.
    if (i != 0) Read(*this, resources / "Lang" / (codes[0] + ".xml"));
}

const std::vector<std::string>& Window_text::Keys() {
    static const std::vector<std::string> keys = {
#define WF_WINDOW_KEY(name) #name,
        WF_WINDOW_TEXTS(WF_WINDOW_KEY)
#undef WF_WINDOW_KEY
    };
    return keys;
}
