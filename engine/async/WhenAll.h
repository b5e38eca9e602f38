#pragma once

#include <exception>
#include <utility>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

// Completes when every task has: with their values in the given order. When some fault, the
// first fault in list order is rethrown once all have finished (the others count as observed).
// When one is canceled, the whole ends Canceled at that point; the rest run on unobserved.
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> values;
    values.reserve(tasks.size());
    std::exception_ptr fault;
    for (Task<T>& task : tasks) {
        try {
            values.push_back(std::move(co_await task));
        } catch (...) {
            if (!fault) {
                fault = std::current_exception();
            }
        }
    }
    if (fault) {
        std::rethrow_exception(fault);
    }
    co_return values;
}

Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace engine
