/*
 * Awaits tasks without values one by one, holding back the first fault until the loop ends.
 */
#include "engine/async/WhenAll.h"

namespace engine {

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr fault;
    for (Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!fault) {
                fault = std::current_exception();
            }
        }
    }
    if (fault) {
        std::rethrow_exception(fault);
    }
}

}  // namespace engine
