// The texts of past lives, milestones, cards and the weekly challenge.
#include "text/Lives_text.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/Number_format.h"
#include "text/Lang_file.h"
#include "text/Text_manager.h"

namespace {

using Member = std::string Lives_text::*;

const std::unordered_map<std::string_view, Member>& Members() {
    static const std::unordered_map<std::string_view, Member> m = {
#define WF_LIVES_MEMBER(name) {#name, &Lives_text::name},
        WF_LIVES_TEXTS(WF_LIVES_MEMBER)
#undef WF_LIVES_MEMBER
    };
    return m;
}

// The catalogue's way of putting figures into patterns, in a language.
const Text_manager& Composer(int lang) {
    static std::array<std::unique_ptr<Text_manager>, 12> kept;
    size_t i = lang >= 0 && size_t(lang) < kept.size() ? size_t(lang) : 0;
    if (!kept[i]) {
        kept[i] = std::make_unique<Text_manager>();
        kept[i]->lang = int(i);
    }
    return *kept[i];
}

}  // namespace

void Lives_text::Read(const std::shared_ptr<const Lang_file>& english,
                      const std::shared_ptr<const Lang_file>& language, size_t chosen,
                      const std::vector<std::string>& keys) {
    for (const auto& [key, m] : Members()) (this->*m).clear();
    auto extra = std::make_shared<Extra>();
    static const std::vector<std::string> fixed = [] {
        std::vector<std::string> k = {"country_t1", "country_t2", "country_t3", "biorg_0",
                                      "biorg_1",    "biorg_2",    "biorg_3",    "biorg_4",
                                      "biorg_5",    "date_txt"};
        for (int m = 0; m < 12; ++m) k.push_back("month_" + std::to_string(m));
        return k;
    }();
    // English first, then the language over it: a text it lacks (or leaves
    // empty) stays English. The kept file is indexed: each text is looked
    // up, the file is not walked.
    auto read = [&](const std::shared_ptr<const Lang_file>& f) {
        if (!f || f->status != Lang_file::Status::ok) return false;
        auto take = [&f](std::string_view key) -> const std::string* {
            const std::string* v = f->Find(key);
            return v && !v->empty() ? v : nullptr;
        };
        const auto& members = Members();
        for (const auto& [key, m] : members)
            if (const std::string* v = take(key)) this->*m = *v;
        for (const auto* list : {&keys, &fixed})
            for (const std::string& k : *list)
                if (const std::string* v = take(k); v && !members.count(k)) (*extra)[k] = *v;
        return true;
    };
    extra->reserve(keys.size() + fixed.size());
    read(english);
    lang = chosen != 0 && read(language) ? int(chosen) : 0;
    extra_ = std::move(extra);
}

void Lives_text::Load(const std::filesystem::path& resources, int lang_,
                      const std::vector<std::string>& keys) {
    const auto& codes = Text_manager::lang_codes;
    const size_t chosen = lang_ >= 0 && size_t(lang_) < codes.size() ? size_t(lang_) : 0;
    // The files as they are now (the same kept files while they have not
    // changed) tell whether what was made from them still holds.
    auto english = Lang_file::Read(resources / "Lang" / (codes[0] + ".xml"));
    auto language =
        chosen != 0 ? Lang_file::Read(resources / "Lang" / (codes[chosen] + ".xml")) : nullptr;
    struct Kept {
        std::filesystem::path resources;
        size_t lang;
        std::vector<std::string> keys;
        std::shared_ptr<const Lang_file> english, language;
        Lives_text texts;
    };
    static std::vector<Kept> kept;
    for (const Kept& k : kept)
        if (k.lang == chosen && k.english == english && k.language == language &&
            k.resources == resources && k.keys == keys) {
            *this = k.texts;
            return;
        }
    Read(english, language, chosen, keys);
    // A few sets of keys at most are asked for in a run; the oldest goes.
    if (kept.size() >= 4) kept.erase(kept.begin());
    kept.push_back({resources, chosen, keys, std::move(english), std::move(language), *this});
}

const std::string& Lives_text::Get(const std::string& key) const {
    if (!extra_) return key;
    auto it = extra_->find(key);
    return it == extra_->end() ? key : it->second;
}

std::string Lives_text::Date(int week, int month, int year) const {
    const std::string key = "month_" + std::to_string(std::clamp(month, 0, 11)), date = "date_txt";
    const std::string name = Get(key);
    // Calendar figures are never grouped: the year 2025 is no amount.
    return Format(Get(date), {num::Int(week), name, num::Int(year)});
}

std::string Lives_text::Country(int32_t c) const {
    // The record's countries run from the developing (0) to the developed (2).
    static const char* const keys[] = {"country_t3", "country_t2", "country_t1"};
    if (c < 0 || c > 2) return {};
    if (!extra_) return {};
    auto it = extra_->find(keys[c]);
    return it == extra_->end() ? std::string() : it->second;
}

std::string Lives_text::Biography(int32_t b) const {
    if (b < 0 || b > 5) return {};
    if (!extra_) return {};
    auto it = extra_->find("biorg_" + std::to_string(b));
    return it == extra_->end() ? std::string() : it->second;
}

std::string Lives_text::Format(std::string_view pattern,
                               std::initializer_list<std::string_view> args) const {
    return Composer(lang).Format(pattern, args);
}

std::string Lives_text::Count(std::string_view forms, int64_t n) const {
    return Composer(lang).Count(forms, n);
}

std::string Lives_text::Labelled(std::string_view label, std::string_view value) const {
    return Composer(lang).Labelled(label, value);
}

const std::vector<std::string>& Lives_text::Keys() {
    static const std::vector<std::string> keys = {
#define WF_LIVES_KEY(name) #name,
        WF_LIVES_TEXTS(WF_LIVES_KEY)
#undef WF_LIVES_KEY
    };
    return keys;
}
