#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"

namespace engine::platform {
class Screen;
}
namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace GRVN::Game::WorldEffects {

// Keeps an icon at the end of a fill bar: in LateUpdate, after the frame's other work, when the
// fill amount changed (beyond the engine's approximate comparison) since it last moved the icon,
// the icon's anchored x becomes the fill area's width times the fill amount; its y stays. The
// first LateUpdate always places it. The fill area's width is its laid-out width on the screen's
// canvas, or its size delta's x where it is on no screen canvas or there is no screen.
class BarFollower : public engine::di::Injectable<BarFollower, engine::Behaviour> {
public:
    void Construct(engine::di::Optional<engine::platform::Screen> screen) { m_screen = std::move(screen); }

    void SetFillImage(engine::Ref<engine::ui::Image> image) { m_fillImage = std::move(image); }
    void SetIconToFollow(engine::Ref<engine::ui::RectTransform> icon) { m_iconToFollow = std::move(icon); }
    void SetFillArea(engine::Ref<engine::ui::RectTransform> area) { m_fillArea = std::move(area); }

protected:
    void LateUpdate() override;

private:
    float FillAreaWidth(const engine::ui::RectTransform& area) const;

    engine::Ref<engine::ui::Image> m_fillImage;
    engine::Ref<engine::ui::RectTransform> m_iconToFollow;
    engine::Ref<engine::ui::RectTransform> m_fillArea;
    std::shared_ptr<engine::platform::Screen> m_screen;
    float m_previousFill = -1.0f;
};

}  // namespace GRVN::Game::WorldEffects
