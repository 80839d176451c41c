#pragma once
// Switches the analytics and crash-report service on when the menu starts and
// says in the debug log whether it could.
#include <functional>
#include <memory>
#include <string>

#include "platform/Analytics_service.h"

class Analytics_start {
public:
    using Log = std::function<void(const std::string&)>;
    Analytics_start(Analytics_service& service, Log log) : service_(service), log_(std::move(log)) {}
    // The menu scene's start.
    void Start();

private:
    Analytics_service& service_;
    Log log_;
    // The check may answer after the menu is gone; then nobody is told.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
