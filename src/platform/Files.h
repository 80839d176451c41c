#pragma once
// Files in the persistent data directory and reading of shipped resources.
// Every write is atomic: a temporary file is written, flushed to disk and
// renamed over the old one, so a crash leaves the old or the new content.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// $XDG_DATA_HOME/weekly-fortune, else ~/.local/share/weekly-fortune.
std::filesystem::path Default_data_dir();

bool Exists(const std::filesystem::path& p);
// Whole file, or nothing when it cannot be read or is larger than max_bytes.
std::optional<std::string> Read_all(const std::filesystem::path& p,
                                    size_t max_bytes = 64u * 1024u * 1024u);
// A file's bytes, read whole into memory that is not cleared first: for the
// large binary files (the life's history, fonts), which are read in one
// call and kept as they are.
struct Bytes {
    std::shared_ptr<char[]> data;
    size_t size = 0;
};
// Nothing when the file cannot be read, is no regular file or is larger
// than max_bytes, as Read_all.
std::optional<Bytes> Read_bytes(const std::filesystem::path& p, size_t max_bytes);
// What tells one version of a file from another without reading it: the
// file itself (device and inode; an atomic replace makes a new one), its
// size and the times of its last change.
struct Stamp {
    uint64_t dev = 0, ino = 0, size = 0;
    int64_t mtime_ns = 0, ctime_ns = 0;
    bool operator==(const Stamp&) const = default;
};
// The stamp of a regular file; nothing when there is none at the path.
std::optional<Stamp> Stamp_of(const std::filesystem::path& p);
// Atomic replace; creates the parent directory. False on failure, with the
// reason in *why when given ("<path>: No space left on device"); the old
// file is then as it was.
bool Write_atomic(const std::filesystem::path& p, std::string_view content,
                  std::string* why = nullptr);
// True when nothing is left at the path; the reason in *why otherwise.
bool Remove(const std::filesystem::path& p, std::string* why = nullptr);
// Renames `from` to `to` in the same folder, replacing nothing: false with
// the reason when `to` is taken or the rename fails.
bool Rename_to_free(const std::filesystem::path& from, const std::filesystem::path& to,
                    std::string* why = nullptr);

// Files kept aside in a folder (a damaged save, a stale copy in the way):
// "STEM-DATE" + ext, then "STEM-DATE-2" + ext, "-3" …, so that none is ever
// overwritten ("STEM" + ext and "STEM-2" + ext when the date is not known).
// The next number past those of that date already in the folder.
std::filesystem::path Free_name(const std::filesystem::path& dir, std::string_view stem,
                                std::string_view date, std::string_view ext);
// Removes all but the `keep` newest of those names in dir (by date, then
// number); what else is in the folder is not looked at.
void Keep_newest(const std::filesystem::path& dir, std::string_view stem, std::string_view ext,
                 size_t keep);

// One running game to a data folder: an advisory lock on a file in it,
// taken before anything else there is read or written and held for as long
// as this lives. The system lets it go when the process ends, however it
// ends, so a killed game never leaves a stale lock behind. Child processes
// (a web page opened from the game) do not inherit it.
class Folder_lock {
public:
    static constexpr const char* filename = "game.lock";
    enum class State {
        Held,      // this process holds the folder
        Busy,      // another game holds it
        Unlocked,  // no lock can be had there (a read-only folder): the game
                   // goes on, as it could not write there anyway
    };
    explicit Folder_lock(const std::filesystem::path& dir);
    ~Folder_lock();
    Folder_lock(const Folder_lock&) = delete;
    Folder_lock& operator=(const Folder_lock&) = delete;

    State state = State::Unlocked;
    // When Busy: the process that holds it, as it wrote itself in (0 when
    // not known). When Unlocked: why.
    long holder = 0;
    std::string why;

private:
    int fd_ = -1;
};

// Whether writes reach the disk before they count as done: the game's always
// do (every atomic write is flushed, and its folder; the history's appends
// too). Balance runs, whose files are scratch on a memory file system,
// write the same files in the same way without the flushes. Process-wide.
bool Durable();
// Durability set for as long as it lives, then as it was.
class Durability {
public:
    explicit Durability(bool on);
    ~Durability();
    Durability(const Durability&) = delete;
    Durability& operator=(const Durability&) = delete;

private:
    bool before_;
};
// Tests: from now on every write and removal fails with this errno value,
// as on a full disk (ENOSPC) or a read-only folder (EROFS); 0 ends it. A
// write fails where the disk would refuse it, after its temporary file is
// made, so that the cleaning up is tried too.
void Inject_write_failure(int err);
// Tests: the process kills itself (SIGKILL) right before its n-th change of
// the disk from now on, counting from 1 (a write, a rename, a removal, an
// append), as a power cut or a kill at that point would; 0 ends it.
void Kill_before_change(int n);
// Every change of the disk calls this first (the hook above).
void Before_change();
// Removes the temporary files that writes of processes that no longer run
// left behind in dir (a kill in the middle of a write leaves one).
void Remove_stale_temps(const std::filesystem::path& dir);

}  // namespace files
