// The texts of Play on and the price alerts, read from the language resources by key.
#include "text/Play_text.h"

#include <string_view>

#include "text/Lang_file.h"
#include "text/Text_manager.h"

namespace {

using Member = std::string Play_text::*;

struct Keyed {
    std::string_view key;
    Member member;
};

// Every text by its key, in the order they are declared.
constexpr Keyed kMembers[] = {
#define WF_PLAY_MEMBER(name) {#name, &Play_text::name},
    WF_PLAY_TEXTS(WF_PLAY_MEMBER)
#undef WF_PLAY_MEMBER
};

bool Read(Play_text& t, const std::filesystem::path& file) {
    auto f = Lang_file::Read(file);
    if (f->status != Lang_file::Status::ok) return false;
    for (const auto& [key, m] : kMembers)
        if (const std::string* v = f->Find(key)) t.*m = *v;
    return true;
}

}  // namespace

void Play_text::Load(const std::filesystem::path& resources, int lang) {
    for (const auto& [key, m] : kMembers) (this->*m).clear();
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
