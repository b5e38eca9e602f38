#include "Game/GameModes/ChasingMoney/HUD/ChasingMoneyHUD.h"

#include <utility>

#include "Game/GameModes/ChasingMoney/HUD/ChasingMoneyHUDScreen.h"
#include "Game/GameModes/ChasingMoney/HUD/LevelPointsComponent.h"
#include "Game/GameModes/ChasingMoney/HUD/LevelPointsItem.h"
#include "Game/GameModes/ChasingMoney/HUD/LevelUpPlate.h"
#include "Game/GameModes/ChasingMoney/HUD/PoliceHUD.h"
#include "Game/GameModes/ChasingMoney/HUD/PoliceStarsPlate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace GRVN::Game::GameModes::ChasingMoney::HUD {
namespace {

LevelPointsComponent* LevelPoints(const engine::Ref<ChasingMoneyHUDScreen>& screen) {
    return screen ? screen->GetParts().levelPointsComponent.Get() : nullptr;
}

}  // namespace

void ChasingMoneyHUD::Initialize() {
    m_initialized = true;
    if (LevelPointsComponent* levelPoints = LevelPoints(m_screen)) {
        levelPoints->Initialize();
    }
}

void ChasingMoneyHUD::Dispose() {
    if (LevelPointsComponent* levelPoints = LevelPoints(m_screen)) {
        levelPoints->Dispose();
    }
    m_lastPoints.reset();
}

void ChasingMoneyHUD::AttachScreen(engine::Ref<ChasingMoneyHUDScreen> screen) {
    m_screen = std::move(screen);
    if (!m_screen) {
        return;
    }
    LevelPointsComponent* levelPoints = LevelPoints(m_screen);
    if (levelPoints && m_initialized) {
        levelPoints->Initialize();
    }
    if (levelPoints && m_lastPoints) {
        levelPoints->UpdatePlayerPoints(m_lastPoints->points, m_lastPoints->deathPlaces);
    }
    // The stars as they stand; a level already announced is not announced again.
    if (PoliceHUD* police = m_screen->GetParts().policeHUD.Get()) {
        police->SetPoliceLevelIndex(m_policeLevelIndex);
        if (m_policeSecondsLeft) {
            police->SetSecondsLeft(*m_policeSecondsLeft);
        }
    }
}

void ChasingMoneyHUD::SetPoliceLevelIndex(int32_t levelIndex) {
    m_policeLevelIndex = levelIndex;
    if (!m_screen) {
        return;
    }
    if (PoliceHUD* police = m_screen->GetParts().policeHUD.Get()) {
        police->SetPoliceLevelIndex(levelIndex);
    }
    // The first level has no announcement.
    if (levelIndex >= 1) {
        if (PoliceStarsPlate* plate = m_screen->GetParts().policeStarsPlate.Get()) {
            plate->Show(levelIndex + 1);
        }
    }
}

void ChasingMoneyHUD::SetPoliceSecondsLeft(float secondsLeft) {
    m_policeSecondsLeft = secondsLeft;
    if (!m_screen) {
        return;
    }
    if (PoliceHUD* police = m_screen->GetParts().policeHUD.Get()) {
        police->SetSecondsLeft(secondsLeft);
    }
}

void ChasingMoneyHUD::ShowLevelUp(int32_t level, bool isMaxLevel) {
    LevelUpPlate* plate = m_screen ? m_screen->GetParts().levelUpPlate.Get() : nullptr;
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
    m_lastPoints = LastPoints{points, deathPlaces};
    if (LevelPointsComponent* levelPoints = LevelPoints(m_screen)) {
        levelPoints->UpdatePlayerPoints(points, deathPlaces);
    }
}

void ChasingMoneyHUD::UpdatePlayerRanks(const PlayerPoints& points, const PlayerDeathPlaces& deathPlaces) {
    if (LevelPointsComponent* levelPoints = LevelPoints(m_screen)) {
        levelPoints->UpdatePlayerRanks(points, deathPlaces);
    }
}

engine::Ref<engine::ui::RectTransform> ChasingMoneyHUD::GetMainPlayerPlate() const {
    LevelPointsComponent* levelPoints = LevelPoints(m_screen);
    if (levelPoints == nullptr) {
        return {};
    }
    engine::Ref<LevelPointsItem> item = levelPoints->Item(LevelPointsComponent::PLAYER_ID);
    return item ? item->GetGameObject().GetComponent<engine::ui::RectTransform>()
                : engine::Ref<engine::ui::RectTransform>();
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
