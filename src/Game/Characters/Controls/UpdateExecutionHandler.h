#pragma once

#include <functional>
#include <utility>

namespace GRVN::Game::Characters::Controls {

// A character's staggering gate: behaviour components run their expensive per-frame work (target
// searches, sight tests, destination updates) only when ExecuteUpdate answers true.
class UpdateExecutionHandler {
public:
    explicit UpdateExecutionHandler(std::function<bool()> executeFunc) : m_executeFunc(std::move(executeFunc)) {}

    // False when the handler was made without a callable.
    bool ExecuteUpdate() const { return m_executeFunc && m_executeFunc(); }

private:
    std::function<bool()> m_executeFunc;
};

}  // namespace GRVN::Game::Characters::Controls
