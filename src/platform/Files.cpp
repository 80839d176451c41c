#include "platform/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace files {
namespace {

bool Absolute_env(const char* name, fs::path& out) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return false;
    fs::path p(v);
    // The base directory rules say a relative value is to be ignored.
    if (!p.is_absolute()) return false;
    out = p;
    return true;
}

bool Write_fully(int fd, std::string_view content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

void Sync_dir(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems refuse fsync on a directory; the rename has been
    // made either way, so this is best effort.
    ::fsync(fd);
    ::close(fd);
}

std::atomic<unsigned> temp_counter{0};
std::atomic<int> injected_failure{0};
std::atomic<int> kill_countdown{0};
std::atomic<bool> durable{true};

bool Fail(std::string* why, const fs::path& p, const std::string& reason) {
    std::fprintf(stderr, "weekly-fortune: cannot write %s: %s\n", p.c_str(), reason.c_str());
    if (why) *why = p.string() + ": " + reason;
    return false;
}

}  // namespace

fs::path Default_data_dir() {
    fs::path base;
    if (Absolute_env("XDG_DATA_HOME", base)) return base / "weekly-fortune";
    if (Absolute_env("HOME", base)) return base / ".local" / "share" / "weekly-fortune";
    return fs::path("weekly-fortune-data");
}

std::optional<Stamp> Stamp_of(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    auto ns = [](const timespec& t) { return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    return Stamp{uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size), ns(st.st_mtim),
                 ns(st.st_ctim)};
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

std::optional<std::string> Read_all(const fs::path& p, size_t max_bytes) {
    // O_NONBLOCK so that a FIFO planted at the path cannot hang the open;
    // it is refused just below as not a regular file.
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) > max_bytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    out.resize(size_t(st.st_size));
    size_t got = 0;
    // Read up to one byte past the limit: the file may grow after fstat.
    // The end of a file as large as fstat said is found with a small read
    // on the side, so the text is not grown (and zeroed) only to see it.
    for (;;) {
        if (got == out.size()) {
            if (out.size() > max_bytes) break;
            char probe[512];
            ssize_t n = ::read(fd, probe, sizeof probe);
            if (n < 0) {
                if (errno == EINTR) continue;
                ::close(fd);
                return std::nullopt;
            }
            if (n == 0) break;
            out.resize(std::min(max_bytes + 1, std::max<size_t>(out.size() * 2, 4096)));
            const size_t take = std::min(size_t(n), out.size() - got);
            std::memcpy(out.data() + got, probe, take);
            got += take;
            if (take < size_t(n)) break;  // past the limit: refused below
            continue;
        }
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += size_t(n);
    }
    ::close(fd);
    if (got > max_bytes) return std::nullopt;
    out.resize(got);
    return out;
}

std::optional<Bytes> Read_bytes(const fs::path& p, size_t max_bytes) {
    // O_NONBLOCK so that a FIFO planted at the path cannot hang the open.
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) > max_bytes) {
        ::close(fd);
        return std::nullopt;
    }
    const size_t want = size_t(st.st_size);
    Bytes out{std::shared_ptr<char[]>(new char[want == 0 ? 1 : want]), 0};
    bool grew = false;
    for (;;) {
        char probe;
        ssize_t n = out.size < want ? ::read(fd, out.data.get() + out.size, want - out.size)
                                    : ::read(fd, &probe, 1);  // the end, where fstat said
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        if (out.size == want) {
            grew = true;
            break;
        }
        out.size += size_t(n);
    }
    ::close(fd);
    if (!grew) return out;
    // Longer than when it was opened: read again, whole, as a text would be.
    auto all = Read_all(p, max_bytes);
    if (!all) return std::nullopt;
    Bytes again{std::shared_ptr<char[]>(new char[all->empty() ? 1 : all->size()]), all->size()};
    std::memcpy(again.data.get(), all->data(), all->size());
    return again;
}

bool Durable() { return durable.load(); }

Durability::Durability(bool on) : before_(durable.exchange(on)) {}

Durability::~Durability() { durable = before_; }

void Inject_write_failure(int err) { injected_failure = err; }

void Kill_before_change(int n) { kill_countdown = n; }

void Before_change() {
    if (kill_countdown.load() > 0 && --kill_countdown == 0) ::kill(::getpid(), SIGKILL);
}

bool Write_atomic(const fs::path& p, std::string_view content, std::string* why) {
    if (p.empty() || !p.has_filename()) return Fail(why, p, "not a file name");
    Before_change();
    fs::path dir = p.parent_path();
    std::error_code ec;
    if (!dir.empty()) {
        fs::create_directories(dir, ec);
        if (ec) return Fail(why, dir, ec.message());
    }
    fs::path tmp = p;
    tmp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(temp_counter.fetch_add(1));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return Fail(why, p, std::strerror(errno));
    int err = injected_failure;
    const bool flush = durable.load();
    if (err == 0 && (!Write_fully(fd, content) || (flush && ::fsync(fd) != 0))) err = errno;
    // close() can report a delayed write error; it counts as a failure too.
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(tmp.c_str(), p.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(tmp.c_str());
        return Fail(why, p, std::strerror(err));
    }
    if (flush) Sync_dir(dir);
    return true;
}

bool Remove(const fs::path& p, std::string* why) {
    Before_change();
    std::error_code ec;
    if (int err = injected_failure; err != 0 && Exists(p))
        ec = std::error_code(err, std::generic_category());
    else
        fs::remove(p, ec);
    // Success means nothing is left at the path, whether or not there was;
    // under a folder that is a file nothing can be.
    if (ec == std::errc::not_a_directory) ec.clear();
    if (ec && why) *why = p.string() + ": " + ec.message();
    return !ec;
}

bool Rename_to_free(const fs::path& from, const fs::path& to, std::string* why) {
    auto fail = [&](int err) {
        if (why) *why = from.string() + ": " + std::strerror(err);
        return false;
    };
    Before_change();
    if (int err = injected_failure; err != 0) return fail(err);
    // renameat2 with RENAME_NOREPLACE is not on every file system; with
    // one game to a folder, a look first is enough.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) return fail(EEXIST);
    if (::rename(from.c_str(), to.c_str()) != 0) return fail(errno);
    Sync_dir(to.parent_path());
    return true;
}

namespace {

// "STEM[-DATE][-N]EXT" -> (DATE, N), N = 1 without a number; false for any
// other name.
bool Aside_name(std::string_view name, std::string_view stem, std::string_view ext,
                std::string& date, uint64_t& n) {
    if (name.size() < stem.size() + ext.size() || name.substr(0, stem.size()) != stem ||
        name.substr(name.size() - ext.size()) != ext)
        return false;
    std::string_view mid = name.substr(stem.size(), name.size() - stem.size() - ext.size());
    date.clear();
    n = 1;
    // "-YYYY-MM-DD" first, then "-N".
    if (mid.size() >= 11 && mid[0] == '-' && mid[5] == '-' && mid[8] == '-') {
        date = std::string(mid.substr(1, 10));
        mid.remove_prefix(11);
    }
    if (mid.empty()) return true;
    if (mid.size() < 2 || mid[0] != '-' || mid.size() > 10) return false;
    uint64_t v = 0;
    for (char c : mid.substr(1)) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + uint64_t(c - '0');
    }
    if (v < 2) return false;
    n = v;
    return true;
}

}  // namespace

fs::path Free_name(const fs::path& dir, std::string_view stem, std::string_view date,
                   std::string_view ext) {
    // Past the highest number of that date, so that the newest always sorts
    // last, even when older ones have been removed.
    uint64_t top = 0;
    std::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string d;
        uint64_t n = 0;
        if (Aside_name(it->path().filename().string(), stem, ext, d, n) && d == date)
            top = std::max(top, n);
    }
    std::string base(stem);
    if (!date.empty()) base += "-" + std::string(date);
    for (uint64_t n = top + 1;; ++n) {
        fs::path p =
            dir / (base + (n > 1 ? "-" + std::to_string(n) : std::string()) + std::string(ext));
        if (!fs::exists(fs::symlink_status(p, ec))) return p;
    }
}

void Keep_newest(const fs::path& dir, std::string_view stem, std::string_view ext, size_t keep) {
    struct Kept {
        std::string date;
        uint64_t n;
        fs::path path;
    };
    std::vector<Kept> found;
    std::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        Kept k;
        if (Aside_name(it->path().filename().string(), stem, ext, k.date, k.n)) {
            k.path = it->path();
            found.push_back(std::move(k));
        }
    }
    if (found.size() <= keep) return;
    std::sort(found.begin(), found.end(), [](const Kept& a, const Kept& b) {
        return a.date != b.date ? a.date > b.date : a.n > b.n;
    });
    for (size_t i = keep; i < found.size(); ++i) {
        std::error_code rm;
        fs::remove_all(found[i].path, rm);
    }
}

Folder_lock::Folder_lock(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    const fs::path file = dir / filename;
    // Opened as it is: a second game must change nothing, this file included.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd_ < 0) {
        why = file.string() + ": " + std::strerror(errno);
        return;
    }
    int rc;
    while ((rc = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc == 0) {
        state = State::Held;
        // Who holds it, for the message a second game gives.
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd_, 0) == 0) (void)::pwrite(fd_, pid.data(), pid.size(), 0);
        return;
    }
    const int err = errno;
    if (err == EWOULDBLOCK) {
        state = State::Busy;
        char buf[32] = {};
        const ssize_t n = ::pread(fd_, buf, sizeof buf - 1, 0);
        if (n > 0) holder = std::strtol(buf, nullptr, 10);
        if (holder < 0) holder = 0;
    } else {
        // A file system without locks: nothing to be had, nothing to wait for.
        why = file.string() + ": " + std::strerror(err);
    }
    ::close(fd_);
    fd_ = -1;
}

Folder_lock::~Folder_lock() {
    // Closing lets go of the lock; the file stays, empty of meaning.
    if (fd_ >= 0) ::close(fd_);
}

void Remove_stale_temps(const fs::path& dir) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        size_t at = name.rfind(".tmp.");
        if (at == std::string::npos) continue;
        // name.tmp.PID.N
        const std::string rest = name.substr(at + 5);
        size_t dot = rest.find('.');
        if (dot == std::string::npos) continue;
        long pid = std::strtol(rest.substr(0, dot).c_str(), nullptr, 10);
        if (pid <= 0 || pid == long(::getpid())) continue;
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;  // still running
        std::error_code rm;
        fs::remove(it->path(), rm);
    }
}

}  // namespace files
