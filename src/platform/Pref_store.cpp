#include "platform/Pref_store.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/Files.h"
#include "platform/Number_format.h"

// The file: a first line naming the format, then one entry per line,
//   i<TAB>key<TAB>123
//   s<TAB>key<TAB>text
// with '\\', tab, newline and carriage return in keys and texts written as
// \\, \t, \n and \r, so that an entry is always exactly one line. A line that
// does not fit this form is skipped, and the rest of the file still loads.

namespace {

constexpr std::string_view header = "# weekly-fortune preferences 1";

// Runs of plain characters go in whole: the save, the largest value by far,
// has none of the four to escape.
void Escape_into(std::string& out, const std::string& s) {
    const char* p = s.c_str();
    const char* end = p + s.size();
    while (p < end) {
        // strcspn also stops at a NUL, which is kept as it is.
        size_t run = std::strcspn(p, "\\\t\n\r");
        out.append(p, run);
        p += run;
        if (p == end) break;
        switch (*p) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out.push_back(*p);
        }
        ++p;
    }
}

bool Unescape(std::string_view s, std::string& out) {
    out.clear();
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        if (++i == s.size()) return false;
        switch (s[i]) {
            case '\\': out.push_back('\\'); break;
            case 't': out.push_back('\t'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            default: return false;
        }
    }
    return true;
}

}  // namespace

Pref_store::Pref_store(std::filesystem::path file) : file_(std::move(file)) { Reload(); }

void Pref_store::Reload() {
    values_.clear();
    if (file_.empty()) return;
    auto text = files::Read_all(file_, max_file_bytes);
    if (!text) return;
    Parse(*text);
}

void Pref_store::Parse(std::string_view text) {
    values_.clear();
    std::string_view rest = text;
    std::string key, value;
    while (!rest.empty()) {
        size_t nl = rest.find('\n');
        // Every entry is written with its newline: a last line without one
        // was cut short and would give a truncated value.
        if (nl == std::string_view::npos) break;
        std::string_view line = rest.substr(0, nl);
        rest = rest.substr(nl + 1);
        // Tolerate a file that went through an editor with other line ends.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() < 2 || line[1] != '\t') continue;  // also the header
        char kind = line[0];
        std::string_view body = line.substr(2);
        size_t tab = body.find('\t');
        if (tab == std::string_view::npos) continue;
        if (!Unescape(body.substr(0, tab), key)) continue;
        std::string_view raw = body.substr(tab + 1);
        if (kind == 'i') {
            int32_t v = 0;
            if (!num::Parse_int(raw, v)) continue;
            values_[key] = v;
        } else if (kind == 's') {
            if (!Unescape(raw, value)) continue;
            values_[key] = std::move(value);
        }
    }
}

bool Pref_store::Has_key(const std::string& key) const { return values_.count(key) != 0; }

int32_t Pref_store::Get_int(const std::string& key, int32_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int32_t* v = std::get_if<int32_t>(&it->second);
    return v ? *v : def;
}

std::string Pref_store::Get_string(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

bool Pref_store::Set_int(const std::string& key, int32_t v) {
    values_[key] = v;
    return Write();
}

bool Pref_store::Set_string(const std::string& key, const std::string& v) {
    values_[key] = v;
    return Write();
}

bool Pref_store::Swap_string(const std::string& key, std::string& v) {
    auto& slot = values_[key];
    if (std::string* old = std::get_if<std::string>(&slot)) {
        old->swap(v);
    } else {
        slot = std::move(v);
        v.clear();
    }
    return Write();
}

bool Pref_store::Delete_key(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) return true;
    auto old = std::move(it->second);
    values_.erase(it);
    if (Write()) return true;
    values_[key] = std::move(old);
    return false;
}

bool Pref_store::Apply(const Changes& c) {
    const auto before = values_;
    for (const auto& [k, v] : c.ints) values_[k] = v;
    for (const auto& [k, v] : c.strings) values_[k] = v;
    for (const auto& k : c.deleted) values_.erase(k);
    if (Write()) return true;
    values_ = before;
    return false;
}

std::vector<std::pair<std::string, std::string>> Pref_store::All() const {
    std::vector<std::pair<std::string, std::string>> out;
    out.reserve(values_.size());
    for (const auto& [k, v] : values_) {
        if (const int32_t* i = std::get_if<int32_t>(&v))
            out.emplace_back(k, num::Int(*i));
        else
            out.emplace_back(k, std::get<std::string>(v));
    }
    return out;
}

std::string Pref_store::Text() const {
    std::string out;
    Text_into(out);
    return out;
}

void Pref_store::Text_into(std::string& out) const {
    out.assign(header);
    out.push_back('\n');
    for (const auto& [k, v] : values_) {
        const int32_t* i = std::get_if<int32_t>(&v);
        out += i ? "i\t" : "s\t";
        Escape_into(out, k);
        out.push_back('\t');
        if (i) {
            char buf[24];
            out.append(buf, num::Int_chars(*i, buf));
        } else
            Escape_into(out, std::get<std::string>(v));
        out.push_back('\n');
    }
}

bool Pref_store::Write() {
    last_error_.clear();
    if (file_.empty()) return true;
    // The file's text is built in one buffer that keeps its memory, as it is
    // written again at every save.
    std::string& out = text_;
    Text_into(out);
    // A file the store would not read back is not written. The values in
    // memory stay right even when the disk refuses; the next change tries
    // again.
    bool ok = out.size() <= max_file_bytes;
    if (!ok)
        last_error_ = file_.string() + ": larger than the " + std::to_string(max_file_bytes >> 20) +
                      " MB the preferences may hold";
    else
        ok = files::Write_atomic(file_, out, &last_error_);
    // A store of the game's own size keeps its buffer; a huge one lets it go.
    if (out.capacity() > (8u << 20)) std::string().swap(out);
    return ok;
}
