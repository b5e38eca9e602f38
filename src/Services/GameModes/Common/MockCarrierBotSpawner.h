#pragma once

#include <tuple>

#include "Services/GameModes/Common/ICarrierBotSpawner.h"

namespace GRVN::Services::GameModes::Common {

// The carrier spawner of a mode without briefcase carriers: it never has carriers or guards.
class MockCarrierBotSpawner final : public ICarrierBotSpawner {
public:
    using Interfaces = std::tuple<ICarrierBotSpawner>;

    const Bots& SpawnedCarrierBots() const override { return m_carriers; }
    const Bots& SpawnedGuardBots() const override { return m_guards; }
    void SetGuardsMoneyAmountToSpawnOnDeath(int32_t /*minAmount*/, int32_t /*maxAmount*/) override {}

private:
    Bots m_carriers;
    Bots m_guards;
};

}  // namespace GRVN::Services::GameModes::Common
