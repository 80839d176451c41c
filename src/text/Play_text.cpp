// The texts of Play on and the price alerts, read from the language resources by key.
#include "text/Play_text.h"

#include "text/Keyed_texts.h"

namespace {

// Every text by its key, in the order they are declared.
constexpr Keyed_text<Play_text> kMembers[] = {
#define WF_PLAY_MEMBER(name) {#name, &Play_text::name},
    WF_PLAY_TEXTS(WF_PLAY_MEMBER)
#undef WF_PLAY_MEMBER
};

}  // namespace

void Play_text::Load(const std::filesystem::path& resources, int lang_) {
    lang = int(Load_keyed(*this, kMembers, resources, lang_));
}

const std::vector<std::string>& Play_text::Keys() {
    static const std::vector<std::string> keys = {
#define WF_PLAY_KEY(name) #name,
        WF_PLAY_TEXTS(WF_PLAY_KEY)
#undef WF_PLAY_KEY
    };
    return keys;
}
