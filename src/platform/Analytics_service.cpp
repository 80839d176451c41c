/*
 * Maps a dependency status to the spelling of its enumerator.
 */
#include "platform/Analytics_service.h"

std::string To_string(Dependency_status s) {
    switch (s) {
        case Dependency_status::Available: return "Available";
        case Dependency_status::Unavailable_disabled: return "Unavailable_disabled";
        case Dependency_status::Unavailable_invalid: return "Unavailable_invalid";
        case Dependency_status::Unavailable_missing: return "Unavailable_missing";
        case Dependency_status::Unavailable_permission: return "Unavailable_permission";
        case Dependency_status::Unavailable_updating: return "Unavailable_updating";
        case Dependency_status::Unavailable_other: return "Unavailable_other";
    }
    // Reached only when s holds a number that is none of the enumerators; with no default above, a
    // compiler can warn about an enumerator left out.
    return "Unknown";
}
