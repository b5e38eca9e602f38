#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Game/Crates/CrateFactory.h"
#include "Services/Weapons/Data/WeaponInfo.h"
#include "engine/di/Dependencies.h"

namespace engine::di {
class Container;
}
namespace GRVN::Services::Assets {
class IAssetReferenceService;
}
namespace GRVN::Utils {
class AssetReferenceTable;
}

namespace GRVN::Game::Crates {

// The crate factory of a game scene. The model id is the setting crateMedkitModel for a
// medkit, and the CrateModel of the weapon's record for a weapon crate; the template is the
// crates table's entry of that model id, loaded through the asset-reference service and made
// through the scene's container, which also answers the configuration, the weapons
// configuration and the cameras. A medkit takes the setting crateMedkitCollectCooldown as its
// cooldown, a weapon crate its record's CrateCooldown and the main camera for its label.
//
// Failures are logged and yield no crate: a model id the table lacks (also the empty one of a
// weapon the configuration lacks) yields no reference either; a template that loads nothing
// yields its reference. A load that ends after the container's life (the scene is gone) makes
// nothing, releases the reference and yields nothing.
class TemplateCrateFactory : public CrateFactory {
public:
    // The container is the scene's own (every container answers Container with itself); only a
    // weak handle to it is kept. The table comes as the binding's argument.
    using Inject = engine::di::Dependencies<engine::di::Container>;

    TemplateCrateFactory(const std::shared_ptr<engine::di::Container>& container,
                         std::shared_ptr<const Utils::AssetReferenceTable> cratesTable);

    engine::Task<SpawnedCrate> Create(CrateType crateType, std::string id, glm::vec3 position,
                                      engine::TransformRef parent) override;

private:
    // What is decided before the template loads.
    struct Order {
        CrateType crateType = CrateType::Medkit;
        std::string crateModel;
        engine::assets::AssetReference assetReference;
        std::optional<Services::Weapons::Data::WeaponInfo> weaponInfo;
        float collectCooldown = 0.0f;
        glm::vec3 position{0.0f};
        engine::TransformRef parent;
    };

    // Static, on copies: the factory may be gone by the time the template has loaded.
    static engine::Task<SpawnedCrate> Instantiate(std::weak_ptr<engine::di::Container> container,
                                                  std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
                                                  Order order);

    std::weak_ptr<engine::di::Container> m_container;
    std::shared_ptr<const Utils::AssetReferenceTable> m_cratesTable;
};

}  // namespace GRVN::Game::Crates
