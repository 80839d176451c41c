#pragma once
// The key/value preference store: integers and strings under string keys,
// kept in one file of the data directory and rewritten atomically on every
// change. Values survive games; the diamonds and the save live here.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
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
    void Set_int(const std::string& key, int32_t v);
    void Set_string(const std::string& key, const std::string& v);
    void Delete_key(const std::string& key);

    // Every key with its value as text, sorted by key.
    std::vector<std::pair<std::string, std::string>> All() const;
    const std::filesystem::path& Path() const { return file_; }
    void Reload();

private:
    void Write() const;
    std::filesystem::path file_;
    std::map<std::string, std::variant<int32_t, std::string>> values_;
};
