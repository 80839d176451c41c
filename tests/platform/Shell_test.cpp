/*
 * Runs the real shell object against a script named xdg-open, placed first on PATH, that logs what
 * it is given. The fixture swaps PATH before a test and restores it afterwards, so the desktop's
 * own opener is not the one found. The launch is not waited for, so the test polls the log before
 * comparing it. A separate recording shell is checked to keep its calls in fields.
 */
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A stand-in xdg-open on PATH that records its arguments, one per line.
class Shell_test : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("wf_shell_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        log_ = dir_ / "log";
        fs::path script = dir_ / "xdg-open";
        // Logs the argument count and the first argument, so a line starting with 1 and a bar
        // shows that the address arrived whole as one argument.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << log_.string() << "'\n";
        fs::permissions(script, fs::perms::owner_all);
        const char* p = std::getenv("PATH");
        old_path_ = p ? p : "";
        ::setenv("PATH", (dir_.string() + ":" + old_path_).c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", old_path_.c_str(), 1);
        fs::remove_all(dir_);
    }
    // The browser starts without us waiting, so give it a few seconds.
    std::string Wait_for_log(size_t lines) const {
        for (int i = 0; i < 500; ++i) {
            std::ifstream in(log_);
            std::stringstream ss;
            ss << in.rdbuf();
            std::string s = ss.str();
            if (size_t(std::count(s.begin(), s.end(), '\n')) >= lines) return s;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "<timeout>";
    }
    fs::path dir_, log_;
    std::string old_path_;
};

TEST_F(Shell_test, OpensOnlyWebAddressesAsOneArgumentWithoutAShell) {
    Shell shell;
    // Refused: other schemes, a bare scheme, control characters.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x", "http://",
                            "-http://x", "https://a\nb", "http://a\tb", "", "www.example.com"})
        shell.Open_url(url);
    const std::string tricky = "https://example.com/?q='$(touch pwned)';a&b|c `id` \"x y\"";
    shell.Open_url(tricky);
    // The whole log is compared, so a line from a refused address would break the match. Waiting
    // here also fixes the order of the two logged lines.
    EXPECT_EQ(Wait_for_log(1), "1|" + tricky + "\n");
    shell.Open_url("HTTP://Example.com");
    EXPECT_EQ(Wait_for_log(2), "1|" + tricky + "\n1|HTTP://Example.com\n");
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(dir_ / "pwned"));
}

TEST(Shell, RecordingShellOnlyRecords) {
    Recording_shell s;
    s.Open_url("https://example.com");
    s.Quit();
    EXPECT_EQ(s.opened, std::vector<std::string>{"https://example.com"});
    EXPECT_TRUE(s.quit_requested);
}

}  // namespace
