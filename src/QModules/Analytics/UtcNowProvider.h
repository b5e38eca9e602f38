#pragma once

#include <memory>

#include "QModules/Analytics/ITimeProvider.h"

namespace engine {
class Clock;
}

namespace QModules::Analytics {

// The current UTC time of the engine's clock (simulated in tests and headless runs).
class UtcNowProvider final : public ITimeProvider {
public:
    explicit UtcNowProvider(std::shared_ptr<const engine::Clock> clock);

    engine::DateTime time() const override;

private:
    std::shared_ptr<const engine::Clock> m_clock;
};

}  // namespace QModules::Analytics
