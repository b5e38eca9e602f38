/*
 * Maps each load status to a string literal, which the caller must not free; a value outside the
 * enumeration falls through the switch to "Unknown".
 */
#include "engine/navigation/NavMeshLoadResult.h"

namespace engine::navigation {

const char* NavMeshLoadStatusName(NavMeshLoadStatus status) {
    switch (status) {
        case NavMeshLoadStatus::Loaded:
            return "Loaded";
        case NavMeshLoadStatus::Malformed:
            return "Malformed";
        case NavMeshLoadStatus::VersionMismatch:
            return "VersionMismatch";
        case NavMeshLoadStatus::Stale:
            return "Stale";
    }
    return "Unknown";
}

}  // namespace engine::navigation
