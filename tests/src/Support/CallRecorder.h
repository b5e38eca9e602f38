#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace GRVN::Tests {

// Records the names of the notifications it is handed to, in the order they are raised.
struct CallRecorder {
    template <typename... Args>
    engine::Delegate<Args...> Note(std::string name) {
        return engine::Delegate<Args...>([this, name](Args...) { calls.push_back(name); });
    }

    // The calls so far, forgotten afterwards.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    std::vector<std::string> calls;
};

}  // namespace GRVN::Tests
