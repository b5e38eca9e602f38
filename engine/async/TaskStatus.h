#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine {

// Where a task stands. Running covers both executing and suspended; the other three are final.
enum class TaskStatus : int32_t { Running = 0, RanToCompletion = 1, Faulted = 2, Canceled = 3 };

constexpr auto EnumEntries(TaskStatus) {
    return std::array{EnumEntry{TaskStatus::Running, "Running"},
                      EnumEntry{TaskStatus::RanToCompletion, "RanToCompletion"},
                      EnumEntry{TaskStatus::Faulted, "Faulted"}, EnumEntry{TaskStatus::Canceled, "Canceled"}};
}

}  // namespace engine
