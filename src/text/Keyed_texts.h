#pragma once
// Texts a class keeps as members, each read by its key from the language
// resources: the window's own texts, Play on's.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "text/Lang_file.h"
#include "text/Text_manager.h"

template <class T>
struct Keyed_text {
    std::string_view key;
    std::string T::*member;
};

// Every member of `t` from resources/Lang/<code>.xml of language `lang` (an
// index of Text_manager::lang_codes), in English when that file cannot be
// read; a key the file lacks leaves its member empty. The language read:
// `lang`, or 0 for English.
template <class T, std::size_t N>
std::size_t Load_keyed(T& t, const Keyed_text<T> (&members)[N],
                       const std::filesystem::path& resources, int lang) {
    for (const auto& [key, m] : members) (t.*m).clear();
    const auto& codes = Text_manager::lang_codes;
    const std::size_t i = lang >= 0 && std::size_t(lang) < codes.size() ? std::size_t(lang) : 0;
    auto read = [&](std::size_t code) {
        auto f = Lang_file::Read(resources / "Lang" / (codes[code] + ".xml"));
        if (f->status != Lang_file::Status::ok) return false;
        for (const auto& [key, m] : members)
            if (const std::string* v = f->Find(key)) t.*m = *v;
        return true;
    };
    if (read(i)) return i;
    if (i != 0) read(0);
    return 0;
}
