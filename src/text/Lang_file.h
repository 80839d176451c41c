#pragma once
// A language resource ("Lang/<code>.xml") as its readers take it: every
// element's name with the text of its attribute "name" ("" without one), in
// document order. The text catalogue and the story texts both read the file
// at each scene start; its text is parsed once for as long as it stays the
// same.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Lang_file {
    enum class Status { ok, missing, broken };
    struct Entry {
        std::string key, value;
    };
    Status status = Status::missing;
    std::vector<Entry> entries;

    // The text under key (the last of them when the file gives a key twice,
    // as filling in the entries in order would leave it); null when the file
    // has none. Needs Index after the entries are in.
    const std::string* Find(std::string_view key) const;
    // The look-up table of Find, worked out once when the file is read: the
    // texts that want a few dozen keys do not walk its thousand entries.
    void Index();

    // Language resources are small; anything far larger is none of ours.
    static constexpr size_t max_bytes = 16u << 20;
    // Missing when the file cannot be read, broken when it is too large or
    // not a well-formed document.
    static std::shared_ptr<const Lang_file> Read(const std::filesystem::path& file);

private:
    // Open addressing by the key's hash: an entry's position + 1, 0 for none.
    std::vector<uint32_t> slots_;
};
