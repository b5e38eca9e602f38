/*
 * Turns a weapon's icon name into an asset address, loads it in a coroutine and puts the result in
 * an image. Load validates the name and starts LoadSprite, which owns the handle while it waits;
 * OnSpriteLoaded then either keeps the handle in place of the old one or releases it. Each handle
 * thus has one owner at a time, and the cancellation token tells a waiting load that the loader is
 * gone.
 */
#include "Game/Characters/UI/WeaponIconLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "Services/Weapons/Data/WeaponInfo.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetReference.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace GRVN::Game::Characters::UI {

WeaponIconLoader::WeaponIconLoader(std::shared_ptr<engine::assets::Addressables> addressables,
                                   engine::Ref<engine::ui::Image> image)
    : m_addressables(std::move(addressables)), m_image(std::move(image)) {}

WeaponIconLoader::~WeaponIconLoader() {
    // Cancelled first, so a load that completes later returns before it touches this object.
    m_lifetime.Cancel();
    Release();
}

std::optional<std::string> WeaponIconLoader::Address(const std::string& buttonIcon) {
    const bool allowed = !buttonIcon.empty() && std::all_of(buttonIcon.begin(), buttonIcon.end(), [](char c) {
        // The cast matters: std::isalnum is undefined for negative values, which a plain char can
        // hold for non-ASCII bytes.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
    });
    if (!allowed) {
        return std::nullopt;
    }
    // "Rifle_01" becomes the prefix, "Rifle_01" and ".png"; "a/b" has already been turned down
    // because of the slash.
    return std::string(ADDRESS_PREFIX) + buttonIcon + ADDRESS_SUFFIX;
}

void WeaponIconLoader::RegisterSprites(engine::assets::AssetCatalog& catalog,
                                       const std::vector<std::string>& buttonIcons) {
    for (const std::string& icon : buttonIcons) {
        if (const std::optional<std::string> address = Address(icon)) {
            catalog.Register<engine::ui::Sprite>(
                *address, [id = *address] { return std::make_shared<engine::ui::Sprite>(engine::ui::Sprite{id}); });
        }
    }
}

void WeaponIconLoader::Load(const Services::Weapons::Data::WeaponInfo& weaponInfo) {
    const std::optional<std::string> address = Address(weaponInfo.ButtonIcon);
    if (!address) {
        GRVNLogger::LogError(
            fmt::format("Weapon {} has no usable button icon: \"{}\"", weaponInfo.Id, weaponInfo.ButtonIcon));
        return;
    }
    // LoadSprite uses the assets without a null check, so this test has to come first.
    if (m_addressables) {
        LoadSprite(*address, m_lifetime.Token());
    }
}

void WeaponIconLoader::Release() {
    if (m_addressables && m_spriteHandle.IsValid()) {
        m_addressables->Release(m_spriteHandle);
    }
    // Clearing the handle makes a second Release do nothing. The image is not changed.
    m_spriteHandle = {};
}

engine::Task<> WeaponIconLoader::LoadSprite(std::string address, engine::CancellationToken token) {
    // A local copy, like the by-value address and token, outlives the loader in the coroutine;
    // members must not be used after the wait until the token has been checked.
    const std::shared_ptr<engine::assets::Addressables> addressables = m_addressables;
    engine::assets::AssetHandle<void> handle = addressables->LoadAssetAsync(engine::assets::AssetReference{address});
    // Held by this wait: if the loader goes first, the load is given back here.
    struct ReleaseUnlessTaken {
        std::shared_ptr<engine::assets::Addressables> addressables;
        engine::assets::AssetHandle<void>* handle;
        ~ReleaseUnlessTaken() {
            if (handle && handle->IsValid()) {
                addressables->Release(*handle);
            }
        }
    } guard{addressables, &handle};
    co_await handle.GetTask();
    if (token.IsCancellationRequested()) {
        co_return;
    }
    OnSpriteLoaded(address, handle);
    // OnSpriteLoaded has kept or released the handle by now, so the guard is disarmed to prevent a
    // second release.
    guard.handle = nullptr;
}

void WeaponIconLoader::OnSpriteLoaded(const std::string& address, engine::assets::AssetHandle<void> handle) {
    if (handle.Status() != engine::assets::AssetLoadStatus::Succeeded) {
        GRVNLogger::LogError(fmt::format("Failed to load sprite: {}", "no sprite at " + address));
        if (m_addressables && handle.IsValid()) {
            m_addressables->Release(handle);
        }
        return;
    }
    // The old icon is held until the new one has loaded, and must be released before its handle is
    // overwritten.
    Release();
    m_spriteHandle = std::move(handle);
    if (engine::ui::Image* image = m_image.Get()) {
        image->SetSpriteId(address);
    }
}

}  // namespace GRVN::Game::Characters::UI
