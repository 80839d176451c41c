#pragma once
// The analytics and crash-report service. Before it may collect anything it
// checks that what it depends on is present; the check answers later, through
// a callback on the main thread. The shipped service is a local one that
// keeps nothing and has no dependencies to miss.
#include <functional>
#include <string>

enum class Dependency_status {
    Available,
    Unavailable_disabled,
    Unavailable_invalid,
    Unavailable_missing,
    Unavailable_permission,
    Unavailable_updating,
    Unavailable_other,
};

// The status as a debug-log line names it ("Unavailable_missing").
std::string To_string(Dependency_status s);

class Analytics_service {
public:
    virtual ~Analytics_service() = default;
    virtual void Check_dependencies_async(std::function<void(Dependency_status)> done) = 0;
    virtual void Set_collection_enabled(bool on) = 0;
    // The name of the service's default app instance.
    virtual std::string Default_instance() = 0;
};

// Keeps nothing, sends nothing; its dependencies are always there, so the
// check answers at once.
class Local_analytics_service : public Analytics_service {
public:
    void Check_dependencies_async(std::function<void(Dependency_status)> done) override {
        if (done) done(Dependency_status::Available);
    }
    void Set_collection_enabled(bool on) override { collection_enabled = on; }
    std::string Default_instance() override { return "[DEFAULT]"; }
    bool collection_enabled = false;
};
