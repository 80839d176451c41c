// The window's setting texts, read from the language resources by key.
#include "text/Window_text.h"

#include "text/Keyed_texts.h"

namespace {

// Every text by its key, in the order they are declared.
constexpr Keyed_text<Window_text> kMembers[] = {
#define WF_WINDOW_MEMBER(name) {#name, &Window_text::name},
    WF_WINDOW_TEXTS(WF_WINDOW_MEMBER)
#undef WF_WINDOW_MEMBER
};

}  // namespace

void Window_text::Load(const std::filesystem::path& resources, int lang_) {
    Load_keyed(*this, kMembers, resources, lang_);
    lang = lang_;
}

const std::vector<std::string>& Window_text::Keys() {
    static const std::vector<std::string> keys = {
#define WF_WINDOW_KEY(name) #name,
        WF_WINDOW_TEXTS(WF_WINDOW_KEY)
#undef WF_WINDOW_KEY
    };
    return keys;
}
