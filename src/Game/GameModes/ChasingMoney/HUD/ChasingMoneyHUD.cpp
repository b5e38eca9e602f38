/*
 * Passes the money chase's HUD calls on to the widgets in m_modeParts, testing each reference
 * before use so that a HUD with missing parts still works. Initialize and Dispose run the team
 * HUD's share first and then the players' plates. A police level change reaches two widgets, the
 * star row and the announcement plate.
 */
#include "Game/GameModes/ChasingMoney/HUD/ChasingMoneyHUD.h"

#include <utility>
#include <vector>

#include "Game/GameModes/ChasingMoney/HUD/LevelPointsComponent.h"
#include "Game/GameModes/ChasingMoney/HUD/LevelPointsItem.h"
#include "Game/GameModes/ChasingMoney/HUD/LevelUpPlate.h"
#include "Game/GameModes/ChasingMoney/HUD/PoliceHUD.h"
#include "Game/GameModes/ChasingMoney/HUD/PoliceStarsPlate.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

void ChasingMoneyHUD::Construct(engine::di::Optional<engine::tween::TweenManager> tweens) {
    if (!tweens) {
        return;
    }
    std::vector<engine::Ref<engine::tween::TweenAnimation>> animations;
    // The tweens are spread over stars and plates, so they are gathered from the hierarchy and not
    // from m_modeParts. A tween added after this call is not reached by it.
    GetGameObject().GetComponentsInChildren<engine::tween::TweenAnimation>(animations, true);
    for (const auto& animation : animations) {
        animation->Construct(*tweens);
    }
}

void ChasingMoneyHUD::Initialize() {
    TeamGameModeHUD::Initialize();
    if (m_modeParts.levelPointsComponent) {
        m_modeParts.levelPointsComponent->Initialize();
    }
}

void ChasingMoneyHUD::Dispose() {
    TeamGameModeHUD::Dispose();
    if (m_modeParts.levelPointsComponent) {
        m_modeParts.levelPointsComponent->Dispose();
    }
}

// The star row receives index 0 too, so it can return to the first level; only the announcement is
// held back.
void ChasingMoneyHUD::SetPoliceLevelIndex(int32_t levelIndex) {
    if (m_modeParts.policeHUD) {
        m_modeParts.policeHUD->SetPoliceLevelIndex(levelIndex);
    }
    // The first level has no announcement.
    if (levelIndex >= 1 && m_modeParts.policeStarsPlate) {
        // Levels are counted from 0 but the plate takes a number from 1: index 1 is shown as 2.
        m_modeParts.policeStarsPlate->Show(levelIndex + 1);
    }
}

void ChasingMoneyHUD::SetPoliceSecondsLeft(float secondsLeft) {
    if (m_modeParts.policeHUD) {
        m_modeParts.policeHUD->SetSecondsLeft(secondsLeft);
    }
}

void ChasingMoneyHUD::ShowLevelUp(int32_t level, bool isMaxLevel) {
    LevelUpPlate* plate = m_modeParts.levelUpPlate.Get();
    if (plate == nullptr) {
        return;
    }
    if (isMaxLevel) {
        plate->ShowMaxLevelUp(level);
    } else {
        plate->ShowLevelUp(level);
    }
}

void ChasingMoneyHUD::UpdatePlayerPoints(const PlayerPoints& points, const PlayerDeathPlaces& deathPlaces) {
    if (m_modeParts.levelPointsComponent) {
        m_modeParts.levelPointsComponent->UpdatePlayerPoints(points, deathPlaces);
    }
}

void ChasingMoneyHUD::UpdatePlayerRanks(const PlayerPoints& points, const PlayerDeathPlaces& deathPlaces) {
    if (m_modeParts.levelPointsComponent) {
        m_modeParts.levelPointsComponent->UpdatePlayerRanks(points, deathPlaces);
    }
}

// Looked up at each call and not cached, since the plates belong to the points component. The
// result is empty when the component, the player's item or its rect is missing, so callers must
// test it.
engine::Ref<engine::ui::RectTransform> ChasingMoneyHUD::GetMainPlayerPlate() const {
    if (!m_modeParts.levelPointsComponent) {
        return {};
    }
    engine::Ref<LevelPointsItem> item = m_modeParts.levelPointsComponent->Item(LevelPointsComponent::PLAYER_ID);
    return item ? item->GetGameObject().GetComponent<engine::ui::RectTransform>()
                : engine::Ref<engine::ui::RectTransform>();
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
