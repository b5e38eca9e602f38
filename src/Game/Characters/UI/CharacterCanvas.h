#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::render {
class Camera;
}
namespace engine::ui {
class Canvas;
class RectTransform;
class Text;
}  // namespace engine::ui
namespace GRVN::Utils {
class Billboard;
}
namespace GRVN::Utils::Pools {
class ISceneObjectPoolFactory;
}
namespace GRVN::Services::Weapons {
class IWeaponService;
}
namespace GRVN::Game::Characters::Money {
class MoneyCanvasComponent;
}

namespace GRVN::Game::Characters::UI {

class MoneyPointsCanvas;
class ProgressBar;
class ReloadCharacterIndicator;

// The pieces of a character canvas, set by its template. The money plate, the money-points
// canvas, the danger mark and the level text may be empty; every operation that needs one of
// them does nothing without it.
struct CharacterCanvasParts {
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::GameObject> root;
    engine::Ref<Utils::Billboard> billboard;
    engine::Ref<engine::ui::Text> playerNameText;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<ReloadCharacterIndicator> reloadCharacterIndicator;
    engine::Ref<Money::MoneyCanvasComponent> moneyCanvasComponent;
    engine::Ref<MoneyPointsCanvas> moneyPointsCanvas;
    engine::Ref<engine::GameObject> dangerMark;
    engine::Ref<engine::ui::Text> playerLevelText;
};

// The world-space canvas above a character: name, level, health bar, money plate, danger mark,
// reload ring and the floating money gains. It lives as long as its character.
class CharacterCanvas : public engine::Behaviour {
public:
    static constexpr const char* PLAYER_LEVEL_FORMAT = "LVL {0}";

    void SetParts(CharacterCanvasParts parts) { m_parts = std::move(parts); }
    const CharacterCanvasParts& Parts() const { return m_parts; }

    // Once, at the owner's set-up. The canvas and its root are shown exactly when `showCanvas`;
    // a shown canvas faces `worldCamera`. The reload ring follows `weaponService` when one is
    // given; the money-points canvas needs `poolFactory` (the local player passes both, police
    // and bots neither).
    void Init(bool showCanvas, engine::Ref<engine::render::Camera> worldCamera,
              std::shared_ptr<Services::Weapons::IWeaponService> weaponService,
              std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory);

    void SetPlayerName(const std::string& name);
    void ShowPlayerName(bool show);
    void ShowHealthBar(bool show);
    // The health bar jumps to the fill, or animates to it with `delayDamage`.
    void SetHealthFillAmount(float healthFillAmount, bool delayDamage);
    void SetPlayerLevel(int32_t level);
    void SetMoneyAmount(int32_t amount);
    void ShowMoneyCanvas(bool show);
    void SetRichestStatus(bool isRichest);
    // A floating label of `amount` (see MoneyPointsCanvas::SpawnMoneyPoints); `onComplete` runs
    // when the label has finished, unless the canvas was disposed first.
    void ShowMoneyPoints(int32_t amount, engine::Ref<engine::ui::RectTransform> playerPlate,
                         std::function<void()> onComplete);
    void SetDangerMark(bool show);

    // The camera given to Init; empty before it.
    const engine::Ref<engine::render::Camera>& WorldCamera() const { return m_worldCamera; }

protected:
    void OnDestroy() override;

private:
    CharacterCanvasParts m_parts;
    engine::Ref<engine::render::Camera> m_worldCamera;
};

}  // namespace GRVN::Game::Characters::UI
