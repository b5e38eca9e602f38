#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/async/CancellationSource.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine::assets {
class Addressables;
class AssetCatalog;
}  // namespace engine::assets
namespace engine::ui {
class Image;
}
namespace GRVN::Services::Weapons::Data {
struct WeaponInfo;
}

namespace GRVN::Game::Characters::UI {

// The weapon icon of the HUD's weapon buttons: loads the sprite of a weapon's ButtonIcon through
// the addressable assets and shows it in the image once loaded, holding that one load until the
// next succeeds (or the loader goes). A failed load is logged as "Failed to load sprite: {0}"
// and the image keeps its icon. Loads are not cancelled by a newer one: the later completion
// wins. A ButtonIcon of anything but letters, digits, "_" and "-" is logged and not loaded, so
// no outside text shapes an address. Owned by its button; the loads end with it.
class WeaponIconLoader {
public:
    static constexpr const char* ADDRESS_PREFIX = "Assets/_Core/Sprites/Game/UI/HUD/Buttons/Weapons/SM_Wep_";
    static constexpr const char* ADDRESS_SUFFIX = ".png";

    WeaponIconLoader(std::shared_ptr<engine::assets::Addressables> addressables, engine::Ref<engine::ui::Image> image);
    ~WeaponIconLoader();
    WeaponIconLoader(const WeaponIconLoader&) = delete;
    WeaponIconLoader& operator=(const WeaponIconLoader&) = delete;

    // Makes each icon's address loadable as a sprite of that address; icons that make no address
    // are left out (and logged when a weapon asks for them).
    static void RegisterSprites(engine::assets::AssetCatalog& catalog, const std::vector<std::string>& buttonIcons);
    // The icon's address, or none for a ButtonIcon that is empty or has other characters.
    static std::optional<std::string> Address(const std::string& buttonIcon);

    void Load(const Services::Weapons::Data::WeaponInfo& weaponInfo);
    // Gives back the held icon.
    void Release();

    const engine::assets::AssetHandle<void>& SpriteHandle() const { return m_spriteHandle; }

private:
    engine::Task<> LoadSprite(std::string address, engine::CancellationToken token);
    void OnSpriteLoaded(const std::string& address, engine::assets::AssetHandle<void> handle);

    std::shared_ptr<engine::assets::Addressables> m_addressables;
    engine::Ref<engine::ui::Image> m_image;
    engine::assets::AssetHandle<void> m_spriteHandle;
    engine::CancellationSource m_lifetime;
};

}  // namespace GRVN::Game::Characters::UI
