/*
 * Turns the frame's touches into pointer events on UI objects. OnInput runs in the input phase and
 * drives down, move, up and cancel by finger; a press raycasts the canvases and remembers its
 * press and drag targets, so later events go to those objects wherever the finger moves. Raycasts
 * and name searches share one canvas list, rebuilt for the query and emptied after it. Handlers
 * may alter the UI while they run, which is why targets are kept as references and locked just
 * before use.
 */
#include "engine/ui/UiEventRouter.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecutePointerEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Starting capacities only; both lists grow past them when needed.
constexpr std::size_t EXPECTED_POINTERS = 10;
constexpr std::size_t EXPECTED_CANVASES = 16;

bool IsRaycastTarget(const GameObject& object) {
    for (const auto& component : object.Components()) {
        // The cast finds graphics of any derived type; a disabled one takes no pointers even when
        // flagged as a target.
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->RaycastTarget() && graphic->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Whether a canvas group on the object itself lets pointers pass through its subtree.
bool OwnGroupPassesPointers(const GameObject& object) {
    for (const auto& component : object.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        // Either setting alone is enough: a group that is not interactable is passed through too,
        // so what lies behind it can be hit.
        if (group && group->IsActiveAndEnabled() && (!group->BlocksRaycasts() || !group->Interactable())) {
            return true;
        }
    }
    return false;
}

// A canvas below the root one hides its elements while disabled.
bool IsHiddenNestedCanvas(const GameObject& object) {
    auto canvas = object.GetComponent<Canvas>();
    return canvas && !canvas->IsEnabled();
}

Ref<GameObject> RefOf(GameObject* object) {
    return object ? object->GetRef() : Ref<GameObject>();
}

}  // namespace

UiEventRouter::UiEventRouter(Application& application, const input::TouchInput& touches, const platform::Screen& screen)
    : m_application(application), m_touches(touches), m_screen(screen) {
    m_pointers.reserve(EXPECTED_POINTERS);
    m_canvases.reserve(EXPECTED_CANVASES);
    // The callback is bound to this object, so the destructor has to remove an equal delegate
    // before the router goes.
    m_application.AddPhaseCallback(FramePhase::Input, Delegate<>::From(this, &UiEventRouter::OnInput));
}

UiEventRouter::~UiEventRouter() {
    m_application.RemovePhaseCallback(FramePhase::Input, Delegate<>::From(this, &UiEventRouter::OnInput));
}

void UiEventRouter::OnInput() {
    const std::vector<input::Touch>& touches = m_touches.Touches();
    for (std::size_t i = 0; i < touches.size(); ++i) {
        // Copied, with the size read again on each pass, so the loop holds no reference into the
        // list while handlers run.
        const input::Touch touch = touches[i];
        switch (touch.phase) {
            case input::TouchPhase::Began:
                PointerDown(touch.fingerId, touch.position);
                break;
            case input::TouchPhase::Moved:
                PointerMove(touch.fingerId, touch.position);
                break;
            case input::TouchPhase::Stationary:
                break;
            case input::TouchPhase::Ended:
            case input::TouchPhase::Canceled:
                // A move in the frame of the lift still reaches the drag target first.
                PointerMove(touch.fingerId, touch.position);
                if (touch.phase == input::TouchPhase::Ended) {
                    PointerUp(touch.fingerId, touch.position);
                } else {
                    PointerCancel(touch.fingerId);
                }
                break;
        }
    }
}

void UiEventRouter::PointerDown(int32_t pointerId, const glm::vec2& position) {
    if (FindPointer(pointerId)) {
        // A down for a finger still tracked ends the old press first: its target gets an up
        // without a click, and the id keeps a single state.
        PointerCancel(pointerId);
    }
    PointerState state{pointerId, {}, {}, position, position};
    if (Ref<GameObject> hit = Raycast(position)) {
        GameObject& element = *hit;
        GameObject* press = FindPointerEventHandler(element, PointerEventKind::Down);
        // An element that handles only clicks still becomes the press target, since a click is
        // sent only to the object recorded here.
        state.press = RefOf(press ? press : FindPointerEventHandler(element, PointerEventKind::Click));
        state.drag = RefOf(FindPointerEventHandler(element, PointerEventKind::Drag));
    }
    // Stored before the down handler runs, so PressedObject already answers for this finger inside
    // it.
    m_pointers.push_back(state);
    if (const auto target = state.press.Weak().lock()) {
        ExecutePointerEvent(*target, PointerEventKind::Down,
                            {pointerId, position, position, glm::vec2(0.0f), &m_screen});
    }
}

void UiEventRouter::PointerMove(int32_t pointerId, const glm::vec2& position) {
    PointerState* state = FindPointer(pointerId);
    if (!state || state->position == position) {
        return;
    }
    // The delta is measured from the last position, so it is computed before that is overwritten.
    // Pressed at x 100, last seen at 110 and now at 125, the finger gives a delta of 15 while
    // pressPosition stays 100.
    const PointerEventData data{pointerId, position, state->pressPosition, position - state->position, &m_screen};
    state->position = position;
    // The state may move in memory while handlers run: hold the target, not the state.
    if (const auto target = state->drag.Weak().lock()) {
        ExecutePointerEvent(*target, PointerEventKind::Drag, data);
    }
}

void UiEventRouter::PointerUp(int32_t pointerId, const glm::vec2& position) {
    Release(pointerId, position, true);
}

void UiEventRouter::PointerCancel(int32_t pointerId) {
    if (const PointerState* state = FindPointer(pointerId)) {
        Release(pointerId, state->position, false);
    }
}

void UiEventRouter::Release(int32_t pointerId, const glm::vec2& position, bool allowClick) {
    auto found = std::find_if(m_pointers.begin(), m_pointers.end(),
                              [pointerId](const PointerState& state) { return state.pointerId == pointerId; });
    if (found == m_pointers.end()) {
        return;
    }
    const PointerState state = *found;
    // Removed before any handler runs, so a release of the same finger from within one finds no
    // state and sends nothing twice.
    m_pointers.erase(found);
    const PointerEventData data{pointerId, position, state.pressPosition, position - state.position, &m_screen};
    const auto target = state.press.Weak().lock();
    // A press that hit nothing, or whose object is gone by now, ends without an up or a click.
    if (!target) {
        return;
    }
    // The element under the lift point is taken before the up handlers can change the UI.
    bool click = false;
    if (allowClick) {
        if (Ref<GameObject> hit = Raycast(position)) {
            // The lift must resolve to the object that was pressed: sliding from one button to
            // another clicks neither, while two elements that share one click handler still count.
            click = FindPointerEventHandler(*hit, PointerEventKind::Click) == target.get();
        }
    }
    ExecutePointerEvent(*target, PointerEventKind::Up, data);
    if (click) {
        ExecutePointerEvent(*target, PointerEventKind::Click, data);
    }
}

UiEventRouter::PointerState* UiEventRouter::FindPointer(int32_t pointerId) {
    for (PointerState& state : m_pointers) {
        if (state.pointerId == pointerId) {
            return &state;
        }
    }
    return nullptr;
}

Ref<GameObject> UiEventRouter::PressedObject(int32_t pointerId) const {
    for (const PointerState& state : m_pointers) {
        if (state.pointerId == pointerId) {
            return state.press;
        }
    }
    return {};
}

Ref<GameObject> UiEventRouter::Raycast(const glm::vec2& screenPoint) {
    CollectCanvases();
    GameObject* hit = nullptr;
    // The list is sorted back to front, so the reverse walk tries the topmost canvas first and
    // stops at the first hit.
    for (auto entry = m_canvases.rbegin(); entry != m_canvases.rend() && !hit; ++entry) {
        if (auto placement = entry->canvas->RootPlacement(m_screen)) {
            hit = HitTest(entry->canvas->GetGameObject(), *placement, screenPoint, true);
        }
    }
    // The entries are raw pointers meant for this query alone; clearing drops them but keeps the
    // capacity for the next one.
    m_canvases.clear();
    return RefOf(hit);
}

// When several active objects share the name, the walk follows the same front-to-back order as
// Raycast and the first match wins.
Ref<GameObject> UiEventRouter::FindActiveObject(std::string_view name) {
    CollectCanvases();
    GameObject* found = nullptr;
    for (auto entry = m_canvases.rbegin(); entry != m_canvases.rend() && !found; ++entry) {
        found = FindByName(entry->canvas->GetGameObject(), name, true);
    }
    m_canvases.clear();
    return RefOf(found);
}

std::optional<glm::vec2> UiEventRouter::ScreenCenterOf(const GameObject& object) const {
    if (auto placement = RectTransform::PlacementOf(object, m_screen)) {
        return placement->ScreenRect().Center();
    }
    return std::nullopt;
}

std::optional<glm::vec2> UiEventRouter::ScreenPointOf(std::string_view objectName) {
    if (Ref<GameObject> object = FindActiveObject(objectName)) {
        return ScreenCenterOf(*object);
    }
    return std::nullopt;
}

void UiEventRouter::CollectCanvases() {
    m_canvases.clear();
    std::vector<Scene*> scenes = m_application.Scenes().LoadedScenes();
    scenes.push_back(&m_application.Scenes().PersistentScene());
    for (Scene* scene : scenes) {
        for (const Ref<GameObject>& root : scene->GetRootGameObjects()) {
            CollectCanvases(*root);
        }
    }
    std::sort(m_canvases.begin(), m_canvases.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        // std::sort is not stable, so the collection order decides between equal sort orders.
        // Canvases 0, 1 and 2 with sort orders 0, 5 and 0 end up as 0, 2, 1, and a raycast tries
        // 1, then 2, then 0.
        const int32_t sortA = a.canvas->SortOrder();
        const int32_t sortB = b.canvas->SortOrder();
        return sortA != sortB ? sortA < sortB : a.order < b.order;
    });
}

void UiEventRouter::CollectCanvases(GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (auto canvas = object.GetComponent<Canvas>()) {
        // The canvases below it belong to its tree.
        if (canvas->IsEnabled() && canvas->RenderMode() == CanvasRenderMode::ScreenSpaceOverlay) {
            m_canvases.push_back({canvas.Get(), static_cast<int32_t>(m_canvases.size())});
        }
        // This also applies to a disabled canvas or one of another render mode: its whole subtree
        // is then left out.
        return;
    }
    for (Transform* child : object.GetTransform().Children()) {
        CollectCanvases(child->GetGameObject());
    }
}

GameObject* UiEventRouter::HitTest(GameObject& node, const RectPlacement& parent, const glm::vec2& point,
                                   bool isCanvas) const {
    if (!node.ActiveInHierarchy()) {
        return nullptr;
    }
    RectPlacement placement = parent;
    if (isCanvas) {
        // EffectOn also takes in the groups above the canvas, which this walk does not visit.
        // Below the canvas a node's own group is enough, because a refusal there cuts off the
        // whole subtree.
        const CanvasGroup::Effect effect = CanvasGroup::EffectOn(node);
        if (!effect.blocksRaycasts || !effect.interactable) {
            return nullptr;
        }
    } else {
        if (IsHiddenNestedCanvas(node) || OwnGroupPassesPointers(node)) {
            return nullptr;
        }
        if (auto rect = node.GetComponent<RectTransform>()) {
            placement = rect->PlaceIn(parent);
        }
    }
    // Children draw over their parent, later siblings over earlier ones.
    const std::vector<Transform*>& children = node.GetTransform().Children();
    // The index is unsigned, so it is tested before it is lowered: three children are visited as
    // 2, 1, 0, and an empty list is skipped.
    for (std::size_t i = children.size(); i-- > 0;) {
        if (GameObject* hit = HitTest(children[i]->GetGameObject(), placement, point, false)) {
            return hit;
        }
    }
    // Reached only when no descendant was hit. This rect is not tested before the descent, so a
    // child lying outside its parent can still be hit.
    return IsRaycastTarget(node) && placement.ScreenRect().Contains(point) ? &node : nullptr;
}

// Goes by name and visibility in the tree alone: rects, canvas groups and raycast flags play no
// part, so it can return an object that pointers cannot reach.
GameObject* UiEventRouter::FindByName(GameObject& node, std::string_view name, bool isCanvas) {
    if (!node.ActiveInHierarchy() || (!isCanvas && IsHiddenNestedCanvas(node))) {
        return nullptr;
    }
    const std::vector<Transform*>& children = node.GetTransform().Children();
    for (std::size_t i = children.size(); i-- > 0;) {
        if (GameObject* found = FindByName(children[i]->GetGameObject(), name, false)) {
            return found;
        }
    }
    return node.Name() == name ? &node : nullptr;
}

}  // namespace engine::ui
