#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/platform/Screen.h"

namespace engine::render {
class Camera;
}
namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui
namespace GRVN::Utils::Pools {
class ISceneObjectPoolFactory;
}

namespace GRVN::Game::Characters::UI {

class MoneyPointsComponent;

// The floating labels of a character's money gains, on a canvas of their own that is enabled
// only while a label flies. Without a level-points template each gain is a pooled money-gain
// label (MoneyPointsComponent): the first of a burst at the centre, the others at a random offset
// within ±randomOffset; a label ends with the last-item exit when no other label is entering, and
// `onComplete` runs when its exit ends. With a level-points template each gain is a
// fly-to-plate label (MoneyLevelPoints) made for it and destroyed at its end, `onComplete` then
// running; without a plate it flies to the canvas's centre, above the character. A label that
// cannot be made completes at once, so a gain is never lost. Once disposed (the character is
// gone) the labels still in flight complete nothing.
class MoneyPointsCanvas : public engine::di::Injectable<MoneyPointsCanvas, engine::Behaviour> {
public:
    static constexpr int32_t DEFAULT_POOL_SIZE = 3;
    static constexpr int32_t MAX_POOL_SIZE = 10;

    // The screen, to find a plate on it; without one a plate converts to the centre.
    void Construct(engine::di::Optional<engine::platform::Screen> screen) { m_screen = std::move(screen); }

    void SetCanvas(engine::Ref<engine::ui::Canvas> canvas) { m_canvas = std::move(canvas); }
    void SetMoneyPointsTemplate(std::string moneyPointsTemplate) {
        m_moneyPointsTemplate = std::move(moneyPointsTemplate);
    }
    void SetLevelPointsTemplate(std::string levelPointsTemplate) {
        m_levelPointsTemplate = std::move(levelPointsTemplate);
    }
    void SetRandomOffset(const glm::vec2& randomOffset) { m_randomOffset = randomOffset; }
    // The camera through which the world canvas is seen.
    void SetWorldCamera(engine::Ref<engine::render::Camera> worldCamera) { m_worldCamera = std::move(worldCamera); }

    // Registers the pool of money-gain labels under the canvas, prewarmed.
    void Setup(std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory);
    void SpawnMoneyPoints(int32_t amount, engine::Ref<engine::ui::RectTransform> playerPlate,
                          std::function<void()> onComplete);
    // Clears the label pool; later completions do nothing.
    void Dispose();

    int32_t EntryAnimationsPlaying() const { return m_moneyPointsEntryAnimationsPlaying; }
    int32_t AnimationsPlaying() const { return m_moneyPointsAnimationsPlaying; }

    // The point of the world canvas's plane, in its rectangle's local space, that the plate's
    // screen position falls on seen through `camera`; zero when it misses the plane or is not on
    // a screen-space canvas.
    static glm::vec3 ConvertOverlayToWorldSpaceLocal(const engine::ui::RectTransform& targetRect,
                                                     const engine::ui::Canvas& worldCanvas,
                                                     const engine::render::Camera& camera,
                                                     const engine::platform::Screen& screen);

protected:
    void OnDestroy() override { Dispose(); }

private:
    void SpawnLevelPoints(int32_t amount, const engine::Ref<engine::ui::RectTransform>& playerPlate,
                          std::function<void()> onComplete);
    void OnEntryAnimationFinished(MoneyPointsComponent& label, std::function<void()> onComplete);
    void OnExitAnimationFinished(MoneyPointsComponent& label, const std::function<void()>& onComplete);
    void UpdateCanvasEnabled();

    std::shared_ptr<engine::platform::Screen> m_screen;
    engine::Ref<engine::ui::Canvas> m_canvas;
    std::string m_moneyPointsTemplate;
    std::string m_levelPointsTemplate;
    glm::vec2 m_randomOffset{0.0f};
    engine::Ref<engine::render::Camera> m_worldCamera;
    std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> m_poolFactory;
    int32_t m_moneyPointsEntryAnimationsPlaying = 0;
    int32_t m_moneyPointsAnimationsPlaying = 0;
    bool m_disposed = false;
};

}  // namespace GRVN::Game::Characters::UI
