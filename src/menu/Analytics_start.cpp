/*
 * Turns collection on once the dependency check has answered, whatever the answer, and logs the
 * result; a weak pointer tells the callback whether its owner still exists.
 */
#include "menu/Analytics_start.h"

void Analytics_start::Start() {
    std::weak_ptr<bool> alive = alive_;
    service_.Check_dependencies_async([this, alive](Dependency_status st) {
        if (alive.expired()) return;
        service_.Set_collection_enabled(true);
        if (st == Dependency_status::Available) {
            log_("Analytics ready: " + service_.Default_instance());
        } else {
            log_("Analytics unavailable: could not resolve all dependencies: " + To_string(st));
        }
    });
}
