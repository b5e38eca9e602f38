/*
 * Forwards calls from a character's owner to the widgets above its head, keeping nothing itself
 * but the refs and the camera. SetParts has to come before Init, because Init hands the camera,
 * weapon service and pool factory to whichever parts are set and decides whether the canvas shows.
 * After that each setter looks its widget up through the Ref and does nothing when it is empty.
 * ShowMoneyPoints is the exception: its callback has to run even when there is no widget to
 * animate.
 */
#include "Game/Characters/UI/CharacterCanvas.h"

#include <fmt/format.h>

#include "Game/Characters/Money/MoneyCanvasComponent.h"
#include "Game/Characters/UI/MoneyPointsCanvas.h"
#include "Game/Characters/UI/ProgressBar.h"
#include "Game/Characters/UI/ReloadCharacterIndicator.h"
#include "Utils/Billboards/Billboard.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Characters::UI {

void CharacterCanvas::Init(bool showCanvas, engine::Ref<engine::render::Camera> worldCamera,
                           std::shared_ptr<Services::Weapons::IWeaponService> weaponService,
                           std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory) {
    // Stored first, since the billboard and the money-points canvas below read the member; the
    // parameter is moved from after this.
    m_worldCamera = std::move(worldCamera);
    if (engine::ui::Canvas* canvas = m_parts.canvas.Get()) {
        canvas->SetEnabled(showCanvas);
    }
    if (weaponService) {
        if (ReloadCharacterIndicator* reload = m_parts.reloadCharacterIndicator.Get()) {
            reload->Init(std::move(weaponService));
        }
    }
    // A hidden canvas is not turned every frame.
    if (Utils::Billboard* billboard = m_parts.billboard.Get()) {
        // The billboard also gets null when the canvas is shown but the camera ref is empty.
        engine::render::Camera* camera = showCanvas ? m_worldCamera.Get() : nullptr;
        billboard->SetCameraTransform(camera ? &camera->GetTransform() : nullptr);
    }
    if (MoneyPointsCanvas* points = m_parts.moneyPointsCanvas.Get()) {
        points->SetWorldCamera(m_worldCamera);
        points->Setup(std::move(poolFactory));
    }
    if (engine::GameObject* root = m_parts.root.Get()) {
        // Switches off what hangs under the root. The template puts the money-points object beside
        // the root, not under it, so this leaves that object active.
        root->SetActive(showCanvas);
    }
}

void CharacterCanvas::SetPlayerName(const std::string& name) {
    if (engine::ui::Text* text = m_parts.playerNameText.Get()) {
        text->SetText(name);
    }
}

void CharacterCanvas::ShowPlayerName(bool show) {
    if (engine::ui::Text* text = m_parts.playerNameText.Get()) {
        text->GetGameObject().SetActive(show);
    }
}

void CharacterCanvas::ShowHealthBar(bool show) {
    if (ProgressBar* bar = m_parts.progressBar.Get()) {
        bar->GetGameObject().SetActive(show);
    }
}

void CharacterCanvas::SetHealthFillAmount(float healthFillAmount, bool delayDamage) {
    if (ProgressBar* bar = m_parts.progressBar.Get()) {
        // Passed on unclamped. The template builds a full bar as 1.0, so 30 health out of 120
        // should arrive here as 0.25.
        bar->SetProgress(healthFillAmount, delayDamage);
    }
}

void CharacterCanvas::SetPlayerLevel(int32_t level) {
    if (engine::ui::Text* text = m_parts.playerLevelText.Get()) {
        // Level 7 becomes "LVL 7".
        text->SetText(fmt::format(PLAYER_LEVEL_FORMAT, level));
    }
}

void CharacterCanvas::SetMoneyAmount(int32_t amount) {
    if (Money::MoneyCanvasComponent* plate = m_parts.moneyCanvasComponent.Get()) {
        plate->SetAmount(amount);
    }
}

void CharacterCanvas::ShowMoneyCanvas(bool show) {
    if (Money::MoneyCanvasComponent* plate = m_parts.moneyCanvasComponent.Get()) {
        plate->ShowCanvas(show);
    }
}

void CharacterCanvas::SetRichestStatus(bool isRichest) {
    if (Money::MoneyCanvasComponent* plate = m_parts.moneyCanvasComponent.Get()) {
        plate->SetRichestStatus(isRichest);
    }
}

// When the money-points canvas is empty, `onComplete` runs before this returns, so a caller must
// have its own state ready before calling.
void CharacterCanvas::ShowMoneyPoints(int32_t amount, engine::Ref<engine::ui::RectTransform> playerPlate,
                                      std::function<void()> onComplete) {
    if (MoneyPointsCanvas* points = m_parts.moneyPointsCanvas.Get()) {
        points->SpawnMoneyPoints(amount, std::move(playerPlate), std::move(onComplete));
    } else if (onComplete) {
        // Without floating labels the gain still reaches whoever waits for it.
        onComplete();
    }
}

void CharacterCanvas::SetDangerMark(bool show) {
    if (engine::GameObject* mark = m_parts.dangerMark.Get()) {
        mark->SetActive(show);
    }
}

void CharacterCanvas::OnDestroy() {
    if (MoneyPointsCanvas* points = m_parts.moneyPointsCanvas.Get()) {
        // Gains still in flight are dropped here, and their `onComplete` does not run.
        points->Dispose();
    }
}

}  // namespace GRVN::Game::Characters::UI
