#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/TaskCoreBase.h"

namespace engine::detail {

// A task's outcome together with its value.
template <typename T>
class TaskCore final : public TaskCoreBase {
    static_assert(!std::is_reference_v<T>, "a task returns a value; hold references in a pointer or wrapper");

public:
    template <typename U>
    void SetResult(U&& value) {
        m_value.emplace(std::forward<U>(value));
        SetRanToCompletion();
    }

    // The value; throws like ThrowIfNotRanToCompletion when there is none.
    T& Value() {
        ThrowIfNotRanToCompletion();
        return *m_value;
    }

private:
    std::optional<T> m_value;
};

template <>
class TaskCore<void> final : public TaskCoreBase {
public:
    void SetResult() { SetRanToCompletion(); }
    void Value() { ThrowIfNotRanToCompletion(); }
};

}  // namespace engine::detail
