/*
 * Turns a crate type, id and position into a live crate in two stages. Create settles what can be
 * known at once, namely the model id, cooldown, weapon record and asset reference, and packs it
 * into an Order. Instantiate takes the Order, awaits the template, makes the object and
 * initialises the crate component found on it. A crate thus reaches the caller already set up, and
 * the exit taken decides who is left holding the asset reference.
 */
#include "Game/Crates/TemplateCrateFactory.h"

#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "Game/Crates/MedkitCrate.h"
#include "Game/Crates/WeaponCrate.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/Weapons/IWeaponsConfigService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "Utils/Settings/AssetReferenceTable.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pose.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"

namespace GRVN::Game::Crates {

namespace {

// The model id is appended to each of these. NO_REFERENCE also reports a weapon id without a
// record, and the line then ends in an empty id.
constexpr const char* NO_REFERENCE = "[GameInstaller] CreateCrate: assetReference is null for crateModel: ";
constexpr const char* NOTHING_LOADED = "[GameInstaller] CreateCrate: task.Result is null for crateModel: ";
constexpr const char* NO_CRATE = "[GameInstaller] CreateCrate: the template has no crate for crateModel: ";

}  // namespace

TemplateCrateFactory::TemplateCrateFactory(const std::shared_ptr<engine::di::Container>& container,
                                           std::shared_ptr<const Utils::AssetReferenceTable> cratesTable)
    : m_container(container), m_cratesTable(std::move(cratesTable)) {}

// Not a coroutine itself: it runs to its end within the caller's call, and a failure here comes
// back as a task that already holds an empty result.
engine::Task<SpawnedCrate> TemplateCrateFactory::Create(CrateType crateType, std::string id, glm::vec3 position,
                                                        engine::TransformRef parent) {
    const std::shared_ptr<engine::di::Container> container = m_container.lock();
    if (!container) {
        GRVNLogger::LogError("[GameInstaller] CreateCrate: the scene's container is gone");
        return engine::Task<SpawnedCrate>::FromResult({});
    }
    Order order;
    order.crateType = crateType;
    order.position = position;
    order.parent = std::move(parent);
    const std::shared_ptr<Services::Configs::Config> config = container->Resolve<Services::Configs::Config>();
    if (crateType == CrateType::Medkit) {
        if (config) {
            order.crateModel = config->Settings().crateMedkitModel;
            order.collectCooldown = static_cast<float>(config->Settings().crateMedkitCollectCooldown);
        }
    } else if (const auto weapons = container->Resolve<Services::Weapons::IWeaponsConfigService>()) {
        // Medkits ignore the id; a weapon crate is looked up by it. An unknown id leaves
        // crateModel empty and weaponInfo unset, which the check below turns away.
        order.weaponInfo = weapons->GetWeaponById(id);
        if (order.weaponInfo) {
            order.crateModel = order.weaponInfo->CrateModel;
            order.collectCooldown = order.weaponInfo->CrateCooldown;
        }
    }
    std::optional<engine::assets::AssetReference> reference =
        m_cratesTable ? m_cratesTable->GetElement(std::string_view(order.crateModel)) : std::nullopt;
    // A weapon crate without its record could not be set up: the same as no template.
    if (!reference || !reference->IsValid() || (crateType == CrateType::Weapon && !order.weaponInfo)) {
        GRVNLogger::LogError(NO_REFERENCE + order.crateModel);
        return engine::Task<SpawnedCrate>::FromResult({});
    }
    order.assetReference = std::move(*reference);
    return Instantiate(m_container, container->Resolve<Services::Assets::IAssetReferenceService>(), std::move(order));
}

engine::Task<SpawnedCrate> TemplateCrateFactory::Instantiate(
    std::weak_ptr<engine::di::Container> container, std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
    Order order) {
    // Filled with the reference up front, so the returns below that yield spawned hand it to the
    // caller for release even when no crate was made.
    SpawnedCrate spawned{{}, order.assetReference};
    if (!assets) {
        co_return spawned;
    }
    const std::shared_ptr<engine::assets::ObjectTemplate> loaded =
        co_await assets->LoadAssetReferenceTask<engine::assets::ObjectTemplate>(order.assetReference);
    // The scene can end during the await, so the container is locked anew and its lifetime token
    // checked before loaded is looked at. The empty result tells the caller of no reference, hence
    // the release here.
    const std::shared_ptr<engine::di::Container> owner = container.lock();
    if (!owner || owner->LifetimeToken().IsCancellationRequested()) {
        assets->UnloadAssetReference(order.assetReference);
        co_return SpawnedCrate{};
    }
    if (!loaded) {
        GRVNLogger::LogError(NOTHING_LOADED + order.crateModel);
        co_return spawned;
    }
    const engine::Ref<engine::GameObject> object = owner->InstantiateTemplate(
        loaded->templateName, engine::Pose{order.position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)}, order.parent.Get());
    engine::GameObject* made = object.Get();
    if (made == nullptr) {
        co_return spawned;
    }
    if (order.crateType == CrateType::Medkit) {
        if (const engine::Ref<MedkitCrate> medkit = made->GetComponent<MedkitCrate>()) {
            medkit->Init(order.collectCooldown);
            spawned.crate = medkit;
        }
    } else if (const engine::Ref<WeaponCrate> weapon = made->GetComponent<WeaponCrate>()) {
        const auto cameras = owner->Resolve<Scene::ICamerasProvider>();
        // Create turned away weapon orders without a record, so weaponInfo holds a value here.
        weapon->Init(*order.weaponInfo, cameras ? cameras->MainCamera() : engine::Ref<engine::render::Camera>(),
                     order.collectCooldown);
        spawned.crate = weapon;
    }
    // The template made an object without the expected component. It is destroyed so that it does
    // not stay in the scene, while the reference still goes to the caller.
    if (!spawned.crate) {
        GRVNLogger::LogError(NO_CRATE + order.crateModel);
        made->GetScene().App().Scenes().Destroy(*made);
    }
    co_return spawned;
}

}  // namespace GRVN::Game::Crates
