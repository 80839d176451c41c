#pragma once
// What was made from a file's text, kept with the text: the configuration
// and the language resources are asked for at every scene start, but a text
// that comes back the same byte for byte is not parsed and checked again,
// and a file whose stamp (inode, size, change times) is the one it had when
// it was read is not even read again. A file changed on disk is always seen:
// a stamp is trusted only when the file had not been changed for a while
// before it was read, since a change within one tick of the file system's
// clock can leave the times as they were; such a file is read and compared.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

template <class T>
class Kept_file {
public:
    // settle_ns: how long a file must have stood unchanged before it was
    // read for its stamp to be trusted (tests shorten it).
    explicit Kept_file(int64_t settle_ns = kSettle_ns) : settle_ns_(settle_ns) {}

    // The kept value of file when it cannot have changed since it was read.
    std::shared_ptr<const T> Unchanged(const std::filesystem::path& file) const {
        std::optional<files::Stamp> now;
        for (const Entry& k : kept_) {
            if (!k.settled || k.file != file) continue;
            if (!now) now = files::Stamp_of(file);
            if (now && *now == k.stamp) return k.value;
        }
        return nullptr;
    }

    // The value of file: the kept one when the file cannot have changed
    // since it was read (and nothing is read), else what Get gives for its
    // text. Nothing when the file cannot be read, is no regular file or is
    // larger than max_bytes.
    template <class Make>
    std::shared_ptr<const T> Read(const std::filesystem::path& file, size_t max_bytes, Make make) {
        if (auto same = Unchanged(file)) return same;
        const std::optional<files::Stamp> stamp = files::Stamp_of(file);
        std::optional<std::string> text = files::Read_all(file, max_bytes);
        if (!text) return nullptr;
        return Get(file, *text, make, stamp);
    }

    // What make(text) makes (a shared pointer) for the text of file: the
    // kept one when the same file gave the same text before. `stamp` is the
    // file's, taken before its text was read. What make throws goes to the
    // caller, and nothing is kept.
    template <class Make>
    std::shared_ptr<const T> Get(const std::filesystem::path& file, std::string_view text,
                                 Make make, std::optional<files::Stamp> stamp = std::nullopt) {
        for (Entry& k : kept_)
            if (k.text == text && k.file == file) {
                k.Stamp_with(stamp, settle_ns_);
                return k.value;
            }
        std::shared_ptr<const T> value = make(text);
        if (kept_.size() >= kMax) kept_.erase(kept_.begin());
        kept_.push_back({file, std::string(text), value});
        kept_.back().Stamp_with(stamp, settle_ns_);
        return value;
    }

private:
    // A few files: a language or two, a configuration or two.
    static constexpr size_t kMax = 4;
    // Far more than any file system's clock tick.
    static constexpr int64_t kSettle_ns = 2'000'000'000;
    struct Entry {
        std::filesystem::path file;
        std::string text;
        std::shared_ptr<const T> value;
        files::Stamp stamp{};
        bool settled = false;

        void Stamp_with(const std::optional<files::Stamp>& s, int64_t settle_ns) {
            settled = false;
            if (!s) return;
            stamp = *s;
            const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
            settled = s->mtime_ns < now - settle_ns && s->ctime_ns < now - settle_ns;
        }
    };
    int64_t settle_ns_;
    std::vector<Entry> kept_;
};
