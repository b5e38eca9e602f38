/*
 * Flattens the UI into quads and labels in drawing order. Collect first walks the scenes to gather
 * root canvases, then sorts them and walks each canvas's tree, passing placement and alpha down
 * from parent to child. World canvases are emitted before overlay ones, so they end up underneath.
 * Quads and labels go to separate lists, and each label records how many quads came before it so
 * that the order between the two can be restored.
 */
#include "engine/render/UiDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::render {
namespace {

// The alpha of the enabled canvas groups on the object itself.
float OwnGroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const auto& component : object.Components()) {
        const auto* group = dynamic_cast<const ui::CanvasGroup*>(component.get());
        if (group && group->IsActiveAndEnabled()) {
            alpha *= group->Alpha();
        }
    }
    return alpha;
}

// The length of the rich-text tag at the start of `text` (<b>, <i>, <size=...>, <color=...> and
// their closings), 0 when it starts with none.
std::size_t RichTextTagLength(std::string_view text) {
    // Only known tags count. "<size=20>" gives 9 and "</b>" gives 4, while "<x>" or a "<" with no
    // ">" after it gives 0 and is kept as ordinary text.
    if (text.empty() || text.front() != '<') {
        return 0;
    }
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) {
        return 0;
    }
    std::string_view name = text.substr(1, end - 1);
    if (!name.empty() && name.front() == '/') {
        name.remove_prefix(1);
    } else if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
        // Only an opening tag has its value cut off; a closing tag must match by its bare name.
        name = name.substr(0, equals);
    }
    return name == "b" || name == "i" || name == "size" || name == "color" ? end + 1 : 0;
}

}  // namespace

void UiDrawList::Collect(Application& application, const platform::Screen& screen, const Camera* camera) {
    // AddWorldCanvas reads both pointers, so they are set before the walk and unset at the end,
    // when the caller's objects may go away.
    m_camera = camera;
    m_screen = &screen;
    m_worldCanvases.clear();
    m_quads.clear();
    m_texts.clear();
    m_textChars.clear();
    m_canvases.clear();
    SceneManager& scenes = application.Scenes();
    for (Scene* scene : scenes.LoadedScenes()) {
        for (const Ref<GameObject>& root : scene->GetRootGameObjects()) {
            CollectCanvases(*root);
        }
    }
    for (const Ref<GameObject>& root : scenes.PersistentScene().GetRootGameObjects()) {
        CollectCanvases(*root);
    }
    // Sorted by falling depth, so that nearer canvases are drawn over farther ones.
    std::sort(m_worldCanvases.begin(), m_worldCanvases.end(),
              [](const WorldCanvasEntry& a, const WorldCanvasEntry& b) { return a.depth > b.depth; });
    for (const WorldCanvasEntry& entry : m_worldCanvases) {
        GameObject& object = entry.canvas->GetGameObject();
        CollectElements(object, entry.placement, ui::CanvasGroup::EffectOn(object).alpha, true);
    }
    std::sort(m_canvases.begin(), m_canvases.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        const int32_t sortA = a.canvas->SortOrder();
        const int32_t sortB = b.canvas->SortOrder();
        // std::sort does not keep equal elements in place, so the order found in the walk settles
        // canvases with the same sort order.
        return sortA != sortB ? sortA < sortB : a.order < b.order;
    });
    for (const CanvasEntry& entry : m_canvases) {
        // An overlay canvas that gives no placement for this screen is skipped with its whole
        // tree.
        if (auto placement = entry.canvas->RootPlacement(screen)) {
            GameObject& object = entry.canvas->GetGameObject();
            CollectElements(object, *placement, ui::CanvasGroup::EffectOn(object).alpha, true);
        }
    }
    m_canvases.clear();
    m_worldCanvases.clear();
    m_camera = nullptr;
    m_screen = nullptr;
}

void UiDrawList::CollectCanvases(GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // The walk stops at the first canvas on each branch, even a disabled one, so nothing below a
    // disabled root canvas is drawn.
    if (auto canvas = object.GetComponent<ui::Canvas>()) {
        // The canvases below it belong to its tree.
        if (canvas->IsEnabled() && canvas->RenderMode() == ui::CanvasRenderMode::ScreenSpaceOverlay) {
            m_canvases.push_back({canvas.Get(), static_cast<int32_t>(m_canvases.size())});
        } else if (canvas->IsEnabled() && m_camera) {
            AddWorldCanvas(*canvas);
        }
        return;
    }
    for (Transform* child : object.GetTransform().Children()) {
        CollectCanvases(child->GetGameObject());
    }
}

void UiDrawList::AddWorldCanvas(ui::Canvas& canvas) {
    const Transform& transform = canvas.GetTransform();
    const glm::vec3 viewport = m_camera->WorldToViewportPoint(transform.Position());
    // Besides leaving out what is behind the camera or too close to it, this keeps the depth used
    // as a divisor below away from zero, given a positive near plane.
    if (viewport.z <= m_camera->NearClipPlane()) {
        return;
    }
    // Screen points per metre at that depth, from the vertical field of view.
    const float pointsPerMetre =
        m_screen->Size().y / (2.0f * viewport.z * std::tan(glm::radians(m_camera->FieldOfView()) * 0.5f));
    const auto rect = canvas.GetGameObject().GetComponent<ui::RectTransform>();
    const glm::vec2 size = rect ? rect->SizeDelta() : glm::vec2(0.0f);
    const glm::vec2 pivot = rect ? rect->Pivot() : glm::vec2(0.5f);
    WorldCanvasEntry entry;
    entry.canvas = &canvas;
    entry.depth = viewport.z;
    // The rect is measured from the pivot, which sits at zero: size (200, 100) with pivot (0.5,
    // 0.5) runs from (-100, -50) to (100, 50).
    entry.placement.rect = math::Rect::FromMinMax(-pivot * size, (glm::vec2(1.0f) - pivot) * size);
    // Viewport coordinates are fractions of the screen, so (0.5, 0.5) on 1920 by 1080 points
    // becomes (960, 540).
    entry.placement.origin = glm::vec2(viewport) * m_screen->Size();
    // The x scale serves both axes. With a height of 1080 points, a 60 degree field of view and
    // depth 10, a metre takes about 93.5 points, so a scale of 0.01 gives about 0.94 points per
    // canvas unit.
    entry.placement.scale = glm::vec2(std::abs(transform.LossyScale().x) * pointsPerMetre);
    m_worldCanvases.push_back(entry);
}

void UiDrawList::CollectElements(GameObject& node, const ui::RectPlacement& parent, float alpha, bool isCanvas) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    ui::RectPlacement placement = parent;
    // The root canvas arrives with its placement and alpha already worked out by Collect; applying
    // its RectTransform or groups here would count them twice.
    if (!isCanvas) {
        if (auto canvas = node.GetComponent<ui::Canvas>(); canvas && !canvas->IsEnabled()) {
            return;
        }
        // A node without a RectTransform hands its parent's placement on to its children
        // unchanged.
        if (auto rect = node.GetComponent<ui::RectTransform>()) {
            placement = rect->PlaceIn(parent);
        }
        // alpha is this call's own copy, so a group fades its node and the nodes below it but not
        // its siblings.
        alpha *= OwnGroupAlpha(node);
    }
    const math::Rect screenRect = placement.ScreenRect();
    for (const auto& component : node.Components()) {
        const auto* graphic = dynamic_cast<const ui::Graphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) {
            continue;
        }
        glm::vec4 color = graphic->Color();
        color.a *= alpha;
        if (const auto* image = dynamic_cast<const ui::Image*>(graphic)) {
            math::Rect filled = screenRect;
            // Only the width shrinks, so the left edge stays put: a 200 point rect filled to 0.25
            // is 50 points wide. At 0 it has no area and Add drops it.
            filled.width *= image->FillAmount();
            Add(filled, color);
        } else if (const auto* text = dynamic_cast<const ui::Text*>(graphic); text && !text->GetText().empty()) {
            AddText(text->GetText(), screenRect, color,
                    static_cast<float>(text->FontSize()) * std::abs(placement.scale.y), text->Alignment());
        }
    }
    for (Transform* child : node.GetTransform().Children()) {
        CollectElements(child->GetGameObject(), placement, alpha, false);
    }
}

void UiDrawList::Add(const math::Rect& rect, glm::vec4 color) {
    if (rect.width > 0.0f && rect.height > 0.0f && color.a > 0.0f) {
        m_quads.push_back({rect, color});
    }
}

}  // namespace engine::render

namespace engine::render {

void UiDrawList::AddText(const std::string& text, const math::Rect& rect, glm::vec4 color, float fontSize,
                         ui::TextAnchor alignment) {
    if (fontSize <= 0.0f || color.a <= 0.0f) {
        return;
    }
    // Labels keep offsets rather than pointers, because m_textChars may move its storage as later
    // labels are appended.
    const std::size_t begin = m_textChars.size();
    const std::string_view rest = text;
    for (std::size_t at = 0; at < rest.size();) {
        // A tag is skipped whole and anything else is copied one char at a time, so each turn
        // moves forward.
        if (const std::size_t tag = RichTextTagLength(rest.substr(at))) {
            at += tag;
        } else {
            m_textChars.push_back(rest[at++]);
        }
    }
    // The quad count at this moment fixes the layer: with 3 quads already listed, the label goes
    // over quads 0 to 2 and under quad 3 and later.
    m_texts.push_back({rect, color, fontSize, alignment, static_cast<uint32_t>(begin),
                       static_cast<uint32_t>(m_textChars.size() - begin), static_cast<uint32_t>(m_quads.size())});
}

}  // namespace engine::render
