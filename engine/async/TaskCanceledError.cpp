/*
 * Supplies the fixed text reported when a canceled task's result is read.
 */
#include "engine/async/TaskCanceledError.h"

namespace engine {

const char* TaskCanceledError::what() const noexcept {
    return "The task was canceled.";
}

}  // namespace engine
