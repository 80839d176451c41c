#pragma once
// The key/value preference store: integers and strings under string keys,
// kept in one file of the data directory and rewritten atomically on every
// change. Values survive games; the diamonds and the save live here.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Pref_store {
public:
    // An empty path keeps the store in memory only.
    explicit Pref_store(std::filesystem::path file = {});

    bool Has_key(const std::string& key) const;
    // A missing key, or one holding the other type, gives the default.
    int32_t Get_int(const std::string& key, int32_t def = 0) const;
    std::string Get_string(const std::string& key, const std::string& def = "") const;
    // A change is kept in memory and written to the file at once. When the
    // disk refuses, the file keeps its last good content, the change stays
    // in memory for the next write to carry, and the result is false with
    // the reason in Last_error().
    bool Set_int(const std::string& key, int32_t v);
    bool Set_string(const std::string& key, const std::string& v);
    // Set_string, taking v's text without a copy: v is left with the key's
    // text before (or empty), whose memory the caller may use again.
    bool Swap_string(const std::string& key, std::string& v);
    // A delete the disk refuses is undone, so that the store never forgets
    // what the file still holds (a save that would come back next time).
    bool Delete_key(const std::string& key);
    const std::string& Last_error() const { return last_error_; }

    // Several changes in one write of the file, so that they reach it all
    // together or not at all: strings and integers set, keys deleted. When
    // the disk refuses, none of them is kept, in memory either.
    struct Changes {
        std::vector<std::pair<std::string, int32_t>> ints;
        std::vector<std::pair<std::string, std::string>> strings;
        std::vector<std::string> deleted;
    };
    bool Apply(const Changes& c);

    // The largest file the store reads, and so the largest it writes.
    static constexpr size_t max_file_bytes = 64u * 1024u * 1024u;

    // Every key with its value as text, sorted by key.
    std::vector<std::pair<std::string, std::string>> All() const;
    const std::filesystem::path& Path() const { return file_; }
    void Reload();
    // The file's text, and back: Parse replaces every value with those of
    // the text, skipping what it cannot read, as a load does.
    std::string Text() const;
    void Parse(std::string_view text);

private:
    bool Write();
    void Text_into(std::string& out) const;
    std::filesystem::path file_;
    std::string last_error_;
    std::string text_;
    std::map<std::string, std::variant<int32_t, std::string>> values_;
};
