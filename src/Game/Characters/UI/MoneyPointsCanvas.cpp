/*
 * Turns each money gain into a floating label and reports back when that label is done. A
 * level-points template sends the gain to a label that flies to the player's plate; otherwise a
 * pooled label plays an entry, then an exit, chained through callbacks. Two counts steer this:
 * labels in flight decide whether the canvas is enabled, and labels still entering decide the
 * offset and the kind of exit. Setup has to run before pooled labels can appear, and Dispose turns
 * later spawns and completions into no-ops.
 */
#include "Game/Characters/UI/MoneyPointsCanvas.h"

#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "Game/Characters/UI/MoneyLevelPoints.h"
#include "Game/Characters/UI/MoneyPointsComponent.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace GRVN::Game::Characters::UI {

void MoneyPointsCanvas::Setup(std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory) {
    m_poolFactory = std::move(poolFactory);
    if (!m_poolFactory || m_moneyPointsTemplate.empty()) {
        return;
    }
    engine::ui::Canvas* canvas = m_canvas.Get();
    // The pooled labels live under the canvas when there is one, else under this object, so the
    // local positions set at spawn are relative to that parent.
    m_poolFactory->SetupPool(m_moneyPointsTemplate, canvas ? &canvas->GetTransform() : &GetTransform(),
                             DEFAULT_POOL_SIZE, MAX_POOL_SIZE, true);
}

void MoneyPointsCanvas::SpawnMoneyPoints(int32_t amount, engine::Ref<engine::ui::RectTransform> playerPlate,
                                         std::function<void()> onComplete) {
    if (m_disposed) {
        return;
    }
    // The level-points template wins over the pooled one, and this path needs no pool factory.
    if (!m_levelPointsTemplate.empty()) {
        SpawnLevelPoints(amount, playerPlate, std::move(onComplete));
        return;
    }
    const engine::Ref<engine::GameObject> object =
        m_poolFactory ? m_poolFactory->Spawn(m_moneyPointsTemplate, GetTransform().Position(),
                                             GetTransform().Rotation(), 0.0f, {})
                      : engine::Ref<engine::GameObject>();
    const engine::Ref<MoneyPointsComponent> label =
        object ? object->GetComponent<MoneyPointsComponent>() : engine::Ref<MoneyPointsComponent>();
    // Checked before the counts go up, so a gain without a label leaves them balanced and still
    // completes.
    if (!label) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Both counts rise before the entry starts, because the callbacks lower them again: the entry
    // count when the entry ends, the other when the exit ends.
    ++m_moneyPointsAnimationsPlaying;
    ++m_moneyPointsEntryAnimationsPlaying;
    UpdateCanvasEnabled();
    glm::vec3 offset(0.0f);
    // The count already includes this label, so 1 means it enters alone and stays centred. A
    // second label spawned during that entry sees 2 and is scattered; with an offset of (30, 10)
    // it lands within 30 units sideways and 10 up or down.
    if (m_moneyPointsEntryAnimationsPlaying > 1) {
        engine::Random& random = App().GetRandom();
        offset = glm::vec3(random.Range(-m_randomOffset.x, m_randomOffset.x),
                           random.Range(-m_randomOffset.y, m_randomOffset.y), 0.0f);
    }
    engine::Transform& labelTransform = label->GetTransform();
    // Overrides the pose given at the spawn, which was in world space, and any offset the pooled
    // label had from an earlier gain.
    labelTransform.SetLocalPosition(offset);
    labelTransform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    label->SetAmount(amount);
    // The callback holds a reference it can test instead of a bare this, since the canvas may be
    // destroyed while the label is still moving.
    const engine::Ref<MoneyPointsCanvas> self = GetRefAs<MoneyPointsCanvas>();
    label->ShowEntry([self, onComplete = std::move(onComplete)](MoneyPointsComponent& entered) {
        if (MoneyPointsCanvas* canvas = self.Get()) {
            canvas->OnEntryAnimationFinished(entered, onComplete);
        }
    });
}

void MoneyPointsCanvas::SpawnLevelPoints(int32_t amount, const engine::Ref<engine::ui::RectTransform>& playerPlate,
                                         std::function<void()> onComplete) {
    const engine::Ref<engine::GameObject> object =
        App().Templates().Instantiate(m_levelPointsTemplate, GetGameObject().GetScene(), &GetTransform());
    const engine::Ref<MoneyLevelPoints> label =
        object ? object->GetComponent<MoneyLevelPoints>() : engine::Ref<MoneyLevelPoints>();
    if (!label) {
        if (object) {
            App().Scenes().Destroy(*object);
        }
        if (onComplete) {
            onComplete();
        }
        return;
    }
    ++m_moneyPointsAnimationsPlaying;
    UpdateCanvasEnabled();
    // The local origin stays the target when the plate, canvas, camera or screen is missing.
    glm::vec3 target(0.0f);
    const engine::ui::RectTransform* plate = playerPlate.Get();
    const engine::ui::Canvas* canvas = m_canvas.Get();
    const engine::render::Camera* camera = m_worldCamera.Get();
    if (plate && canvas && camera && m_screen) {
        target = ConvertOverlayToWorldSpaceLocal(*plate, *canvas, *camera, *m_screen);
    }
    label->SetAmount(amount);
    const engine::Ref<MoneyPointsCanvas> self = GetRefAs<MoneyPointsCanvas>();
    label->ShowFlyAnimation(target, [self, object, onComplete = std::move(onComplete)] {
        MoneyPointsCanvas* owner = self.Get();
        if (!owner || owner->m_disposed) {
            return;
        }
        // The count, the label and the canvas state are settled before onComplete, so a callback
        // that spawns the next gain starts from current values.
        --owner->m_moneyPointsAnimationsPlaying;
        if (engine::GameObject* flown = object.Get()) {
            owner->App().Scenes().Destroy(*flown);
        }
        owner->UpdateCanvasEnabled();
        if (onComplete) {
            onComplete();
        }
    });
}

void MoneyPointsCanvas::OnEntryAnimationFinished(MoneyPointsComponent& label, std::function<void()> onComplete) {
    if (m_disposed) {
        return;
    }
    // Read before the decrement, while this label still counts itself. If three labels are
    // entering, the first two to finish see 3 and 2 and fade out; the third sees 1 and gets the
    // last-item exit.
    const bool onlyOneEntering = m_moneyPointsEntryAnimationsPlaying == 1;
    --m_moneyPointsEntryAnimationsPlaying;
    const engine::Ref<MoneyPointsCanvas> self = GetRefAs<MoneyPointsCanvas>();
    label.ShowExitAnimation(onlyOneEntering, [self, onComplete = std::move(onComplete)](MoneyPointsComponent& left) {
        if (MoneyPointsCanvas* canvas = self.Get()) {
            canvas->OnExitAnimationFinished(left, onComplete);
        }
    });
}

void MoneyPointsCanvas::OnExitAnimationFinished(MoneyPointsComponent& label, const std::function<void()>& onComplete) {
    if (m_disposed) {
        return;
    }
    // The entry count was already lowered when the exit began, so just the in-flight count is left
    // to settle here.
    --m_moneyPointsAnimationsPlaying;
    if (m_poolFactory) {
        m_poolFactory->Despawn(m_moneyPointsTemplate, label.GetGameObject().GetRef(), 0.0f, {});
    }
    UpdateCanvasEnabled();
    if (onComplete) {
        onComplete();
    }
}

void MoneyPointsCanvas::Dispose() {
    if (m_disposed) {
        return;
    }
    // Set before the pool is cleared, so a completion arriving during or after that finds the
    // canvas disposed. OnDestroy comes here too, which makes a second call normal.
    m_disposed = true;
    if (m_poolFactory && !m_moneyPointsTemplate.empty()) {
        m_poolFactory->ClearPool(m_moneyPointsTemplate);
    }
}

void MoneyPointsCanvas::UpdateCanvasEnabled() {
    if (engine::ui::Canvas* canvas = m_canvas.Get()) {
        canvas->SetEnabled(m_moneyPointsAnimationsPlaying > 0);
    }
}

// Casts a ray from the camera through the plate's screen centre and intersects it with the canvas
// plane. Every case without a usable hit returns the local origin, which callers can't tell apart
// from a real hit there.
glm::vec3 MoneyPointsCanvas::ConvertOverlayToWorldSpaceLocal(const engine::ui::RectTransform& targetRect,
                                                             const engine::ui::Canvas& worldCanvas,
                                                             const engine::render::Camera& camera,
                                                             const engine::platform::Screen& screen) {
    const std::optional<engine::math::Rect> screenRect = targetRect.ScreenRect(screen);
    const glm::vec2 screenSize = screen.Size();
    if (!screenRect || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return glm::vec3(0.0f);
    }
    // The screen point as normalised device coordinates, unprojected to a ray from the camera.
    const glm::vec2 ndc = screenRect->Center() / screenSize * 2.0f - glm::vec2(1.0f);
    // Projection times view takes world space to clip space, so the inverse leads back. On a 1920
    // wide screen a plate centred at x = 1440 has an ndc x of 0.5.
    const glm::mat4 inverse = glm::inverse(camera.ProjectionMatrix() * camera.ViewMatrix());
    const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    // The perspective divide below needs a non-zero w.
    if (nearPoint.w == 0.0f || farPoint.w == 0.0f) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 direction = glm::vec3(farPoint) / farPoint.w - origin;
    const engine::Transform& canvasTransform = worldCanvas.GetTransform();
    const glm::vec3 normal = canvasTransform.Forward();
    const float facing = glm::dot(normal, direction);
    // The ray runs parallel to the plane and has no single crossing point.
    if (facing == 0.0f) {
        return glm::vec3(0.0f);
    }
    // The direction is not normalised, so the distance is a fraction of the near-to-far span: 0 on
    // the near plane, 1 on the far one. With the near point at z = 1, the far point at z = 101 and
    // the canvas at z = 11 it is 10 / 100 = 0.1. A negative value means the plane lies behind the
    // near point.
    const float distance = glm::dot(canvasTransform.Position() - origin, normal) / facing;
    if (distance < 0.0f) {
        return glm::vec3(0.0f);
    }
    return canvasTransform.InverseTransformPoint(origin + direction * distance);
}

}  // namespace GRVN::Game::Characters::UI
