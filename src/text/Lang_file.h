#pragma once
// A language resource ("Lang/<code>.xml") as its readers take it: every
// element's name with the text of its attribute "name" ("" without one), in
// document order. The text catalogue and the story texts both read the file
// at each scene start; its text is parsed once for as long as it stays the
// same.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct Lang_file {
    enum class Status { ok, missing, broken };
    struct Entry {
        std::string key, value;
    };
    Status status = Status::missing;
    std::vector<Entry> entries;

    // Language resources are small; anything far larger is none of ours.
    static constexpr size_t max_bytes = 16u << 20;
    // Missing when the file cannot be read, broken when it is too large or
    // not a well-formed document.
    static std::shared_ptr<const Lang_file> Read(const std::filesystem::path& file);
};
