#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/IWeaponChooser.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Services::Weapons::Data {
class WeaponData;
}

namespace GRVN::Game::Characters::Attacks {

// The weapon chooser on an armed character: one entry per weapon the character can hold, and
// "grenade" for characters that throw. A weapon id without an entry shows no model and gives the
// attack no spawn point.
class WeaponChooser : public engine::Behaviour, public IWeaponChooser {
public:
    WeaponChooser() = default;
    // Also removes the listeners of a chooser that never woke, so no service calls it afterwards.
    ~WeaponChooser() override;
    WeaponChooser(const WeaponChooser&) = delete;
    WeaponChooser& operator=(const WeaponChooser&) = delete;

    // One weapon in the character's hand.
    struct WeaponContext {
        // A weapon row id of the configuration, or "grenade".
        std::string weaponId;
        // The model in the hand, shown only while its weapon is.
        engine::Ref<engine::GameObject> weaponModel;
        // The muzzle; for "grenade" the point where the grenade leaves the hand.
        engine::TransformRef bulletSpawnTransform;
    };

    // Authoring: the entries, set before Init.
    void SetWeaponContexts(std::vector<WeaponContext> weaponContexts) { m_weaponContexts = std::move(weaponContexts); }
    const std::vector<WeaponContext>& WeaponContexts() const { return m_weaponContexts; }

    // The first "grenade" entry is looked up at the first call and kept.
    glm::vec3 GrenadeSpawnPosition() const override;
    void Init(std::shared_ptr<Services::Weapons::IWeaponService> weaponService,
              engine::Ref<Animations::ICharacterAnimation> characterAnimation, engine::Ref<IRangedAttack> rangedAttack,
              std::shared_ptr<Grenades::ICharacterGrenadeService> characterGrenadeService) override;

protected:
    // Removes the listeners.
    void OnDestroy() override;

private:
    // Adding or removing twice does nothing.
    void ManageListeners(bool add);
    void OnWeaponSwitched(std::shared_ptr<Services::Weapons::Data::WeaponData> weapon);
    void OnThrowingStarted();
    void OnThrowingFinished();
    void ApplyWeapon(const Services::Weapons::Data::WeaponData& weapon);
    // Hides every model, then shows those of the id; the last matching entry, or none.
    const WeaponContext* ShowModel(const std::string& weaponId);

    std::vector<WeaponContext> m_weaponContexts;
    std::shared_ptr<Services::Weapons::IWeaponService> m_weaponService;
    engine::Ref<Animations::ICharacterAnimation> m_characterAnimation;
    engine::Ref<IRangedAttack> m_rangedAttack;
    std::shared_ptr<Grenades::ICharacterGrenadeService> m_characterGrenadeService;
    // A copy of the first "grenade" entry, once looked up; none when there is no such entry.
    mutable std::optional<WeaponContext> m_grenadeWeaponContext;
    mutable bool m_grenadeWeaponContextLookedUp = false;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Game::Characters::Attacks
