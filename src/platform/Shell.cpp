#include "platform/Shell.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool Starts_with_nocase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool Openable(std::string_view url) {
    size_t scheme = Starts_with_nocase(url, "https://") ? 8 : Starts_with_nocase(url, "http://") ? 7 : 0;
    if (scheme == 0 || url.size() == scheme) return false;
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

// The PATH search happens here, before fork: between fork and exec only
// async-signal-safe calls are allowed, and execvp's search is not one of them.
std::string Find_in_path(const char* name) {
    const char* path = std::getenv("PATH");
    std::string_view rest = (path && *path) ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        size_t colon = rest.find(':');
        std::string_view dir = rest.substr(0, colon);
        // Built by appends: g++ 12 gives a false -Wrestrict on a + "/" + b.
        std::string full(dir.empty() ? std::string_view(".") : dir);
        full.push_back('/');
        full.append(name);
        if (::access(full.c_str(), X_OK) == 0) return full;
        if (colon == std::string_view::npos) return {};
        rest.remove_prefix(colon + 1);
    }
}

}  // namespace

void Shell::Open_url(const std::string& url) {
    if (!Openable(url)) {
        std::fprintf(stderr, "weekly-fortune: not opening a non-web address\n");
        return;
    }
    std::string exe = Find_in_path("xdg-open");
    if (exe.empty()) {
        std::fprintf(stderr, "weekly-fortune: xdg-open not found, cannot open %s\n", url.c_str());
        return;
    }
    // Everything the child needs is built before fork.
    std::string arg0 = "xdg-open";
    std::string arg1 = url;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};

    pid_t mid = ::fork();
    if (mid < 0) {
        std::fprintf(stderr, "weekly-fortune: cannot start xdg-open: %s\n", std::strerror(errno));
        return;
    }
    if (mid == 0) {
        // The intermediate child forks once more and exits at once, so the
        // browser is adopted by init and we never wait on it or leave a zombie.
        ::setsid();
        pid_t grand = ::fork();
        if (grand != 0) ::_exit(grand < 0 ? 1 : 0);
        int null_fd = ::open("/dev/null", O_RDWR);
        if (null_fd >= 0) {
            ::dup2(null_fd, 0);
            ::dup2(null_fd, 1);
            ::dup2(null_fd, 2);
            if (null_fd > 2) ::close(null_fd);
        }
        // Don't hand the game's open files to the browser.
        ::close_range(3, ~0u, 0);
        ::execv(exe.c_str(), argv);
        ::_exit(127);
    }
    // Only the intermediate child is waited for, and it exits immediately.
    int status = 0;
    while (::waitpid(mid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "weekly-fortune: cannot start xdg-open\n");
}
