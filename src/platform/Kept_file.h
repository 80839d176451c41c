#pragma once
// What was made from a file's text, kept with the text: the configuration
// and the language resources are read from disk at every scene start, as
// they always were, but a text that comes back the same byte for byte is not
// parsed and checked again. Comparing the bytes costs far less than parsing
// them, and a file changed on disk is always seen.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

template <class T>
class Kept_file {
public:
    // What make(text) makes (a shared pointer) for the text of file: the
    // kept one when the same file gave the same text before. What make
    // throws goes to the caller, and nothing is kept.
    template <class Make>
    std::shared_ptr<const T> Get(const std::filesystem::path& file, std::string_view text,
                                 Make make) {
        for (const Entry& k : kept_)
            if (k.text == text && k.file == file) return k.value;
        std::shared_ptr<const T> value = make(text);
        if (kept_.size() >= kMax) kept_.erase(kept_.begin());
        kept_.push_back({file, std::string(text), value});
        return value;
    }

private:
    // A few files: a language or two, a configuration or two.
    static constexpr size_t kMax = 4;
    struct Entry {
        std::filesystem::path file;
        std::string text;
        std::shared_ptr<const T> value;
    };
    std::vector<Entry> kept_;
};
