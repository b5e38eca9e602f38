#pragma once

#include <exception>

namespace engine {

// Carries cancellation through the task machinery. A task whose body lets it escape ends
// Canceled, quietly; reading the result of a canceled task throws it.
class TaskCanceledError : public std::exception {
public:
    const char* what() const noexcept override;
};

}  // namespace engine
