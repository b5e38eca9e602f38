#pragma once

#include <memory>
#include <tuple>

#include "Services/Configs/FeatureConfigService.h"
#include "Services/Weapons/IWeaponsConfigService.h"
#include "engine/di/Dependencies.h"

namespace QModules::GameConfiguration::ConfigLoader {
class Weapons;
}

namespace GRVN::Services::Weapons {

// Turns the weapons tab into WeaponInfo records. Main thread only.
class WeaponsConfigService : public Configs::FeatureConfigService, public IWeaponsConfigService {
public:
    using Interfaces = std::tuple<IWeaponsConfigService, engine::di::IInitializable, engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<Configs::Config, QModules::EventsManager::IEventBus>;
    WeaponsConfigService(std::shared_ptr<Configs::Config> facade,
                         std::shared_ptr<QModules::EventsManager::IEventBus> bus);

    // The record of one weapons row: the attack interval is 1 / rate of fire, +infinity for a
    // rate of exactly 0.
    static Data::WeaponInfo ToWeaponInfo(const QModules::GameConfiguration::ConfigLoader::Weapons& row);

    const WeaponsById& Weapons() const override { return m_weapons; }
    std::optional<Data::WeaponInfo> GetWeaponById(std::string_view id) const override;

protected:
    void InitializeFeature() override {}
    void DisposeFeature() override;
    // A row without an id or with a repeated one is logged and skipped.
    void LoadConfigData() override;

private:
    WeaponsById m_weapons;
};

}  // namespace GRVN::Services::Weapons
