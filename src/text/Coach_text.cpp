// The coach's texts, read by key from the language resources.
#include "text/Coach_text.h"

#include "text/Lang_file.h"
#include "text/Text_manager.h"

namespace {

using Member = std::string Coach_text::*;

// Key and member both come from one name in the macro list, so the two cannot drift apart.
struct Own {
    const char* key;
    Member member;
};

const std::vector<Own>& Owns() {
    static const std::vector<Own> own = {
#define WF_COACH_MEMBER(name) {#name, &Coach_text::name},
        WF_COACH_TEXTS(WF_COACH_MEMBER)
#undef WF_COACH_MEMBER
    };
    return own;
}

}  // namespace

void Coach_text::Load(const std::filesystem::path& resources, int lang,
                      const std::vector<std::string>& keys) {
    texts_.clear();
    // Only keys given a slot here are filled: the reading loop walks the slots, not the file.
    for (const std::string& k : keys) texts_[k];
    for (const Own& o : Owns()) {
        this->*o.member = "";
        texts_[o.key];
    }
    const auto& codes = Text_manager::lang_codes;
    // An index outside the list, such as -1, selects 0, which is English.
    const size_t chosen = lang >= 0 && size_t(lang) < codes.size() ? size_t(lang) : 0;
    // English first, then the chosen language over it: a text a translation
    // lacks still reads.
    std::vector<size_t> order = {0};
    if (chosen != 0) order.push_back(chosen);
    for (size_t i : order) {
        auto f = Lang_file::Read(resources / "Lang" / (codes[i] + ".xml"));
        if (f->status != Lang_file::Status::ok) continue;
        for (auto& [key, value] : texts_)
            if (const std::string* v = f->Find(key)) value = *v;
    }
    // The members are copied only now, once both languages have been laid over each other.
    for (const Own& o : Owns()) this->*o.member = texts_[o.key];
}

const std::string& Coach_text::Get(const std::string& key) const {
    auto it = texts_.find(key);
    // An empty slot counts as missing. The result may then be the argument itself, so the caller's
    // key has to outlive the returned reference.
    return it != texts_.end() && !it->second.empty() ? it->second : key;
}

const std::vector<std::string>& Coach_text::Keys() {
    static const std::vector<std::string> keys = {
#define WF_COACH_KEY(name) #name,
        WF_COACH_TEXTS(WF_COACH_KEY)
#undef WF_COACH_KEY
    };
    return keys;
}
