#pragma once
// The application's shell: open a web address in the user's browser, quit.
#include <string>
#include <vector>

class Shell {
public:
    virtual ~Shell() = default;
    // Runs xdg-open with the address as its one argument, directly (fork and
    // exec, no shell), and does not wait for it. Only http and https addresses
    // are opened.
    virtual void Open_url(const std::string& url);
    virtual void Quit() { quit_requested = true; }
    bool quit_requested = false;
};

// Records what it was asked to do instead of doing it: console and tests.
class Recording_shell : public Shell {
public:
    void Open_url(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};
