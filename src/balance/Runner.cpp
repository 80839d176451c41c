// A pool of forked workers, one life each, results back over pipes.
#include "balance/Runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A signal handler may do very little; setting a flag of this type is allowed. The loop in
// Run_lives polls it and does the real stopping.
volatile std::sig_atomic_t interrupted = 0;
void On_signal(int) {
    interrupted = 1;
}

// A life that has not finished in this long is stuck, whatever the machine's
// load: a whole life takes a few seconds.
constexpr auto kLife_limit = std::chrono::minutes(10);

// The parent's record of one child: fd is the read end of its pipe, index is its place in both the
// plans and the results, and out gathers the result line, which may arrive in pieces.
struct Worker {
    pid_t pid = -1;
    int fd = -1;
    size_t index = 0;
    std::string out;
    std::chrono::steady_clock::time_point started;
};

// A write may take only part of the data or be broken off by a signal, so it goes on from where it
// stopped. On any other error it gives up silently, and the parent judges by what arrived.
void Write_all(int fd, const std::string& s) {
    const char* p = s.data();
    size_t left = s.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        left -= size_t(n);
    }
}

// Must not return: the child is a copy of the parent in the middle of its loop and would otherwise
// go on to start workers itself.
[[noreturn]] void Child(Life_plan plan, int fd) {
    // The fork inherits the parent's handler, which only sets a flag that nothing in the child
    // checks. The default action lets a signal end the child.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::error_code ec;
    fs::create_directories(plan.data_dir, ec);
    Life_result r = Play_life(plan);
    Write_all(fd, r.Line() + "\n");
    ::close(fd);
    fs::remove_all(plan.data_dir, ec);
    // No exit handlers and no stdio flush: they belong to the parent.
    ::_exit(0);
}

Life_result Failed(const Life_plan& plan, Life_result::End end, const std::string& why) {
    Life_result r(plan);
    r.end = end;
    r.note = why;
    return r;
}

std::string Status_text(int status) {
    if (WIFSIGNALED(status)) return std::string("killed by signal ") + strsignal(WTERMSIG(status));
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    return "ended";
}

}  // namespace

fs::path Default_scratch() {
    std::error_code ec;
    fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                        ? fs::path("/dev/shm")
                        : fs::temp_directory_path(ec);
    // The process id keeps two runs at the same time from sharing, and at the end deleting, one
    // directory.
    return base / ("wf-balance-" + std::to_string(::getpid()));
}

std::vector<Life_result> Run_lives(std::vector<Life_plan> lives, const Run_options& opt) {
    std::vector<Life_result> results(lives.size());
    std::vector<Worker> running;
    // With fewer than one job nothing would ever start, so one is the minimum.
    const size_t jobs = size_t(std::max(1, opt.jobs));
    size_t next = 0, done = 0;
    interrupted = 0;
    struct sigaction sa {};
    sa.sa_handler = On_signal;
    sigemptyset(&sa.sa_mask);
    struct sigaction old_int {
    }, old_term{};
    sigaction(SIGINT, &sa, &old_int);
    sigaction(SIGTERM, &sa, &old_term);

    // The callback sees lives in the order they finish, while the results are stored by index in
    // the order of the plans.
    auto finish = [&](Worker& w, Life_result r) {
        results[w.index] = std::move(r);
        ++done;
        if (opt.on_result) opt.on_result(results[w.index], done);
    };

    while (done < lives.size()) {
        while (!interrupted && running.size() < jobs && next < lives.size()) {
            Life_plan& plan = lives[next];
            plan.data_dir = opt.scratch / ("life-" + std::to_string(next));
            int fds[2];
            if (::pipe2(fds, O_CLOEXEC) != 0)
                throw std::system_error(errno, std::generic_category(), "pipe");
            pid_t pid = ::fork();
            if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
            if (pid == 0) {
                ::close(fds[0]);
                Child(plan, fds[1]);
            }
            ::close(fds[1]);
            // With the parent's write end closed, the worker holds the only one left, so a read of
            // zero bytes means that it has ended.
            Worker w;
            w.pid = pid;
            w.fd = fds[0];
            w.index = next++;
            w.started = std::chrono::steady_clock::now();
            running.push_back(std::move(w));
        }
        if (running.empty()) break;  // interrupted before every life started

        std::vector<pollfd> pfd;
        for (Worker& w : running) pfd.push_back({w.fd, POLLIN, 0});
        // The one-second timeout lets the time limit be checked even when no worker writes
        // anything.
        int n = ::poll(pfd.data(), pfd.size(), 1000);
        if (n < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "poll");

        auto now = std::chrono::steady_clock::now();
        // Going backwards matters: erasing entry i shifts only those after it, so the remaining
        // indices still match pfd.
        for (size_t i = running.size(); i-- > 0;) {
            Worker& w = running[i];
            bool ended = false;
            if (n > 0 && (pfd[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                char buf[4096];
                ssize_t got = ::read(w.fd, buf, sizeof buf);
                if (got > 0)
                    w.out.append(buf, size_t(got));
                else if (got == 0 || errno != EINTR)
                    ended = true;
            }
            bool late = now - w.started > kLife_limit;
            if (!ended && !late && !interrupted) continue;
            if (!ended) ::kill(w.pid, SIGKILL);  // our own worker, by its id
            ::close(w.fd);
            int status = 0;
            // Collecting the exit status keeps the ended child from staying behind as a zombie.
            while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
            }
            Life_result r;
            const Life_plan& plan = lives[w.index];
            // A killed worker is Jammed if it was late, even when the run was interrupted too. One
            // that ended by itself is judged by its line first; the exit status is used only if
            // that can't be read.
            if (!ended) {
                r = Failed(plan, late ? Life_result::Jammed : Life_result::Crashed,
                           late ? "did not finish in ten minutes" : "interrupted");
            } else if (!Life_result::From_line(w.out, r)) {
                r = Failed(plan, Life_result::Crashed, "worker " + Status_text(status));
            }
            std::error_code ec;
            // A worker that was killed or crashed did not get to remove its own directory.
            fs::remove_all(plan.data_dir, ec);
            finish(w, std::move(r));
            running.erase(running.begin() + std::ptrdiff_t(i));
        }
        if (interrupted && running.empty()) break;
    }
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGTERM, &old_term, nullptr);
    // Lives never started keep their plan and say why.
    for (size_t i = next; i < lives.size(); ++i)
        results[i] = Failed(lives[i], Life_result::Crashed, "interrupted");
    std::error_code ec;
    fs::remove_all(opt.scratch, ec);
    return results;
}
