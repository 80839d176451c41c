// The life's story texts, read from the language resources by key.
#include "text/Story_text.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text/Lang_file.h"
#include "text/Text_manager.h"

namespace {

using Member = std::string Story_text::*;

const std::unordered_map<std::string_view, Member>& Members() {
    static const std::unordered_map<std::string_view, Member> m = {
#define WF_STORY_MEMBER(name) {#name, &Story_text::name},
        WF_STORY_TEXTS(WF_STORY_MEMBER)
#undef WF_STORY_MEMBER
    };
    return m;
}

// The story texts a language file fills, value by value in its order,
// worked out once per file read: a scene start looks up no key.
const std::vector<std::pair<Member, const std::string*>>& Filling_of(
    const std::shared_ptr<const Lang_file>& f) {
    // Holding the file keeps the entries that the value pointers refer to alive, and no other file
    // can take its address, so comparing pointers is enough to recognise it. One file is kept at a
    // time.
    static std::shared_ptr<const Lang_file> kept_file;
    static std::vector<std::pair<Member, const std::string*>> kept;
    if (kept_file == f) return kept;
    const auto& members = Members();
    std::vector<std::pair<Member, const std::string*>> fill;
    // File order matters: when a key occurs twice, both pairs are kept and the later value is
    // written last.
    for (const Lang_file::Entry& e : f->entries) {
        auto it = members.find(std::string_view(e.key));
        if (it != members.end()) fill.emplace_back(it->second, &e.value);
    }
    kept_file = f;
    kept = std::move(fill);
    return kept;
}

bool Read(Story_text& t, const std::filesystem::path& file) {
    auto f = Lang_file::Read(file);
    // Nothing has been written to the texts at this point, so the caller can still try another
    // file.
    if (f->status != Lang_file::Status::ok) return false;
    for (const auto& [member, value] : Filling_of(f)) t.*member = *value;
    return true;
}

}  // namespace

void Story_text::Load(const std::filesystem::path& resources, int lang) {
    // A fill touches only the keys its file has; without clearing, the others would keep the
    // previous language's words.
    for (const auto& [key, m] : Members()) (this->*m).clear();
    const auto& codes = Text_manager::lang_codes;
    const std::string& code =
        lang >= 0 && size_t(lang) < codes.size() ? codes[size_t(lang)] : codes[0];
    // The index comes from the element's position, so the code must stay a reference into the list
    // and not a copy.
    this->lang = &code - codes.data();
    // The fallback is for whole files: a key absent from a readable translation stays empty.
    if (Read(*this, resources / "Lang" / (code + ".xml"))) return;
    this->lang = 0;
    if (code != codes[0]) Read(*this, resources / "Lang" / (codes[0] + ".xml"));
}

std::string Story_text::Labelled(std::string_view label, std::string_view value) const {
    std::string out(label);
    // French sets a no-break space before the colon, so the label cannot be parted from it at a
    // line end.
    if (Text_manager::lang_codes[size_t(lang)] == "FR") out += "\u00A0";
    out += ": ";
    out += value;
    return out;
}

std::string Story_text::Day(std::string_view iso) const {
    auto digits = [&](size_t from, size_t n, int& out) {
        out = 0;
        for (size_t i = from; i < from + n; ++i) {
            if (iso[i] < '0' || iso[i] > '9') return false;
            out = out * 10 + (iso[i] - '0');
        }
        return true;
    };
    int year = 0, month = 0, day = 0;
    // The length is tested first, so the fixed positions exist when they are read. Days are
    // checked against 31 whatever the month; text that fails is returned unchanged.
    if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-' || !digits(0, 4, year) ||
        !digits(5, 2, month) || !digits(8, 2, day) || month < 1 || month > 12 || day < 1 ||
        day > 31 || fame_day.find('{') == std::string::npos)
        return std::string(iso);
    // Day, month, year: with the pattern "{0}.{1}.{2}", "2031-05-09" becomes "09.05.2031", zeros
    // kept.
    const std::string_view args[] = {iso.substr(8, 2), iso.substr(5, 2), iso.substr(0, 4)};
    std::string out;
    for (size_t i = 0; i < fame_day.size(); ++i) {
        const char c = fame_day[i];
        if (c == '{' && i + 2 < fame_day.size() && fame_day[i + 2] == '}' &&
            fame_day[i + 1] >= '0' && fame_day[i + 1] <= '2') {
            out += args[fame_day[i + 1] - '0'];
            // Two steps here and one from the loop pass the three characters of a placeholder.
            i += 2;
            continue;
        }
        out.push_back(c);
    }
    return out;
}

std::string Story_text::Format(std::string_view pattern,
                               std::initializer_list<std::string_view> args) const {
    // The catalogue's own filling, which reads nothing of its texts.
    static const Text_manager filler;
    return filler.Format(pattern, args);
}

const std::string* Story_text::Find(std::string_view key) const {
    const auto& m = Members();
    auto it = m.find(key);
    // An unknown key gives null, a known key without a text gives an empty string. The pointer
    // leads into this object, so a later load changes what it shows.
    return it == m.end() ? nullptr : &(this->*(it->second));
}

const std::vector<std::string>& Story_text::Keys() {
    static const std::vector<std::string> keys = {
#define WF_STORY_KEY(name) #name,
        WF_STORY_TEXTS(WF_STORY_KEY)
#undef WF_STORY_KEY
    };
    return keys;
}
