/*
 * Keeps what a character holds in step with its weapon service: the visible model, the ranged
 * attack's look and spawn point, and the animation's weapon type. Init subscribes to the services
 * and applies the weapon already in hand; later switches take the same path through ApplyWeapon. A
 * grenade throw goes through ShowModel alone, so the attack and the animation keep the settings of
 * the weapon in hand while the grenade is shown. The entries have to be in place before Init,
 * since a weapon applied without its entry gets no spawn point.
 */
#include "Game/Characters/Attacks/WeaponChooser.h"

#include <utility>

#include "Game/Characters/Animations/ICharacterAnimation.h"
#include "Game/Characters/Attacks/Grenades/ICharacterGrenadeService.h"
#include "Game/Characters/Attacks/IRangedAttack.h"
#include "Services/Weapons/IWeaponService.h"
#include "Services/Weapons/WeaponConstants.h"

namespace GRVN::Game::Characters::Attacks {

using Services::Weapons::Data::WeaponData;

WeaponChooser::~WeaponChooser() {
    ManageListeners(false);
}

glm::vec3 WeaponChooser::GrenadeSpawnPosition() const {
    // The flag is set before the search, so a character without a "grenade" entry is remembered as
    // such and the list is not searched again. Entries set after the first call are therefore not
    // seen here.
    if (!m_grenadeWeaponContextLookedUp) {
        m_grenadeWeaponContextLookedUp = true;
        for (const WeaponContext& context : m_weaponContexts) {
            if (context.weaponId == Services::Weapons::WeaponConstants::GRENADE) {
                m_grenadeWeaponContext = context;
                break;
            }
        }
    }
    if (!m_grenadeWeaponContext) {
        return glm::vec3(0.0f);
    }
    const engine::Transform* spawn = m_grenadeWeaponContext->bulletSpawnTransform.Get();
    return spawn ? spawn->Position() : glm::vec3(0.0f);
}

void WeaponChooser::Init(std::shared_ptr<Services::Weapons::IWeaponService> weaponService,
                         engine::Ref<Animations::ICharacterAnimation> characterAnimation,
                         engine::Ref<IRangedAttack> rangedAttack,
                         std::shared_ptr<Grenades::ICharacterGrenadeService> characterGrenadeService) {
    // Off the services given before, if any, then onto the new ones.
    ManageListeners(false);
    m_weaponService = std::move(weaponService);
    m_characterAnimation = std::move(characterAnimation);
    m_rangedAttack = std::move(rangedAttack);
    m_characterGrenadeService = std::move(characterGrenadeService);
    // Comes after all the members are set, because ManageListeners subscribes to whatever services
    // they hold at that moment.
    ManageListeners(true);
    // A weapon chosen before the listeners were added raised no call here, so it is applied by
    // hand.
    if (m_weaponService) {
        if (const std::shared_ptr<WeaponData> current = m_weaponService->CurrentWeapon()) {
            ApplyWeapon(*current);
        }
    }
}

void WeaponChooser::OnDestroy() {
    ManageListeners(false);
}

void WeaponChooser::ManageListeners(bool add) {
    // Without a weapon service the flag stays as it was, so a later Init can still subscribe.
    if (m_listenersAdded == add || !m_weaponService) {
        return;
    }
    m_listenersAdded = add;
    // The callbacks are built afresh on each call, so removal relies on two callbacks of the same
    // object and method counting as equal.
    const auto onWeaponSwitched =
        Services::Weapons::IWeaponService::WeaponCallback::From(this, &WeaponChooser::OnWeaponSwitched);
    const auto onThrowingStarted =
        Grenades::ICharacterGrenadeService::Callback::From(this, &WeaponChooser::OnThrowingStarted);
    const auto onThrowingFinished =
        Grenades::ICharacterGrenadeService::Callback::From(this, &WeaponChooser::OnThrowingFinished);
    if (add) {
        m_weaponService->WeaponSwitched().Add(onWeaponSwitched);
        if (m_characterGrenadeService) {
            m_characterGrenadeService->ThrowingStarted().Add(onThrowingStarted);
            m_characterGrenadeService->ThrowingFinished().Add(onThrowingFinished);
        }
    } else {
        m_weaponService->WeaponSwitched().Remove(onWeaponSwitched);
        if (m_characterGrenadeService) {
            m_characterGrenadeService->ThrowingStarted().Remove(onThrowingStarted);
            m_characterGrenadeService->ThrowingFinished().Remove(onThrowingFinished);
        }
    }
}

void WeaponChooser::OnWeaponSwitched(std::shared_ptr<WeaponData> weapon) {
    if (weapon) {
        ApplyWeapon(*weapon);
    }
}

void WeaponChooser::OnThrowingStarted() {
    // No null check is needed: this listener is added only when there is a grenade service.
    ShowModel(m_characterGrenadeService->WeaponInfo().Id);
}

void WeaponChooser::OnThrowingFinished() {
    if (const std::shared_ptr<WeaponData> current = m_weaponService->CurrentWeapon()) {
        ShowModel(current->Id());
    }
}

void WeaponChooser::ApplyWeapon(const WeaponData& weapon) {
    const WeaponContext* shown = ShowModel(weapon.Id());
    if (IRangedAttack* rangedAttack = m_rangedAttack.Get()) {
        // The returned task is not awaited, so the weapon type below is set without waiting for
        // the look to load.
        rangedAttack->UpdateCurrentWeapon(weapon.Info().ProjectileViewSettings,
                                          shown ? shown->bulletSpawnTransform : engine::TransformRef());
    }
    if (Animations::ICharacterAnimation* characterAnimation = m_characterAnimation.Get()) {
        characterAnimation->SetWeaponType(weapon.Info().WeaponType);
    }
}

const WeaponChooser::WeaponContext* WeaponChooser::ShowModel(const std::string& weaponId) {
    // Hiding takes a pass of its own because entries may share a model. If "a" and "b" used the
    // same one, a single pass for "a" would show it at the first entry and hide it again at the
    // second.
    for (const WeaponContext& context : m_weaponContexts) {
        if (engine::GameObject* model = context.weaponModel.Get()) {
            model->SetActive(false);
        }
    }
    const WeaponContext* shown = nullptr;
    for (const WeaponContext& context : m_weaponContexts) {
        if (context.weaponId != weaponId) {
            continue;
        }
        if (engine::GameObject* model = context.weaponModel.Get()) {
            model->SetActive(true);
        }
        // Points into m_weaponContexts, so it is good only until the entries are replaced.
        shown = &context;
    }
    return shown;
}

}  // namespace GRVN::Game::Characters::Attacks
