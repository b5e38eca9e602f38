/*
 * Builds the HUD's object tree in code and returns the screen component that holds its parts.
 * Build works from back to front: sticks, buttons, damage edges and markers become children of one
 * canvas object, and the order of creation decides what is drawn on top and takes a press first.
 * Handles are gathered in a Parts value along the way and given to the screen at the end, while
 * the toggle's widgets and the stick views go to it separately. Nothing here connects to game
 * services; that happens when the screen is attached to GameHUD.
 */
#include "Game/UI/HUD/GameHUDBuilder.h"

#include <glm/glm.hpp>
#include <string>

#include "Game/Characters/UI/DodgeButtonIndicator.h"
#include "Game/Characters/UI/GrenadeButtonIndicator.h"
#include "Game/Characters/UI/ReloadWeaponIndicator.h"
#include "Game/Characters/UI/SwitchWeaponIndicator.h"
#include "Game/UI/HUD/AutoShootHUD.h"
#include "Game/UI/HUD/GameHUD.h"
#include "Game/UI/HUD/GameHUDScreen.h"
#include "Game/UI/HUD/Joysticks/KeyboardMovementFinger.h"
#include "Game/UI/HUD/Joysticks/MovementJoystickView.h"
#include "Game/UI/HUD/Joysticks/QuorvelAimingJoystickView.h"
#include "Game/UI/HUD/Joysticks/StormglintAimingJoystickView.h"
#include "Game/UI/HUD/Markers/MarkersHUD.h"
#include "Utils/Buttons/ButtonExposed.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::HUD {
namespace {

using Utils::UI::UiElementBuilder;
using Layout = UiElementBuilder::Layout;

// Alpha is 0, so the area isn't seen, but the image has to exist for the stick to have something
// that presses can hit.
constexpr glm::vec4 STICK_AREA_COLOR{1.0f, 1.0f, 1.0f, 0.0f};
constexpr glm::vec4 RING_COLOR{1.0f, 1.0f, 1.0f, 0.25f};
constexpr glm::vec4 KNOB_COLOR{1.0f, 1.0f, 1.0f, 0.6f};
constexpr glm::vec4 BUTTON_COLOR{0.1f, 0.1f, 0.12f, 0.7f};
constexpr glm::vec4 FILL_COLOR{1.0f, 1.0f, 1.0f, 0.35f};
constexpr glm::vec4 FIRE_HINT_COLOR{1.0f, 0.85f, 0.3f, 0.35f};
constexpr glm::vec4 FIRE_AREA_COLOR{1.0f, 0.4f, 0.2f, 0.25f};
constexpr glm::vec4 AUTO_SHOOT_ON_COLOR{0.3f, 0.85f, 0.4f, 0.8f};
// The same value as the default colour in DamageHUD's settings, so the edges are clear before the
// first hit.
constexpr glm::vec4 DAMAGE_EDGE_DEFAULT{1.0f, 0.0f, 0.0f, 0.0f};

// Anchors are fractions of the parent rect, while the sizes below are lengths in the canvas's
// units.
constexpr glm::vec2 MOVEMENT_STICK_ANCHOR{0.15f, 0.25f};
constexpr glm::vec2 MOVEMENT_STICK_SIZE{300.0f, 300.0f};
constexpr glm::vec2 AIM_RING_SIZE{260.0f, 260.0f};
constexpr glm::vec2 KNOB_SIZE{110.0f, 110.0f};
constexpr glm::vec2 BUTTON_SIZE{150.0f, 150.0f};
constexpr float EDGE_THICKNESS = 40.0f;

// Replaces just the anchors of a stretched layout, so the rect fills the given part of its parent.
// From (0.5, 0) to (1, 0.75) it covers the right half, up to three quarters of the height.
Layout Area(glm::vec2 anchorMin, glm::vec2 anchorMax) {
    Layout layout = UiElementBuilder::Stretch();
    layout.anchorMin = anchorMin;
    layout.anchorMax = anchorMax;
    return layout;
}

// A strip along one edge of the parent, `EDGE_THICKNESS` deep.
Layout Edge(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 size) {
    // The size is added to the span between the anchors. Anchors (0, 1) and (1, 1) with size (0,
    // 40) give a strip of full width, 40 deep, and the pivot at y = 1 makes it grow down into the
    // screen instead of out of it.
    Layout layout;
    layout.anchorMin = anchorMin;
    layout.anchorMax = anchorMax;
    layout.pivot = pivot;
    layout.sizeDelta = size;
    return layout;
}

// The handle is dereferenced unchecked, so the image must exist.
engine::Ref<engine::ui::RectTransform> RectOf(const engine::Ref<engine::ui::Image>& image) {
    return image->GetGameObject().GetComponent<engine::ui::RectTransform>();
}

// The stick's own rect, a raycast target that is drawn clear, with its ring and knob.
struct StickParts {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::ui::RectTransform> ring;
    engine::Ref<engine::ui::RectTransform> knob;
};

StickParts CreateStick(engine::GameObject& parent, const std::string& name, const Layout& area,
                       const Layout& ringLayout) {
    StickParts parts;
    auto areaImage = UiElementBuilder::CreateImage(parent, name, area, STICK_AREA_COLOR);
    areaImage->SetRaycastTarget(true);
    parts.object = areaImage->GetGameObject().GetRef();
    auto ring = UiElementBuilder::CreateImage(areaImage->GetGameObject(), "Background", ringLayout, RING_COLOR);
    parts.ring = RectOf(ring);
    // A child of the ring, centred in it, so that moving the ring carries the knob along.
    auto knob = UiElementBuilder::CreateImage(ring->GetGameObject(), "ShotHint",
                                              UiElementBuilder::At(glm::vec2(0.5f), KNOB_SIZE), KNOB_COLOR);
    parts.knob = RectOf(knob);
    return parts;
}

engine::Ref<Utils::ButtonExposed> CreateExposedButton(engine::GameObject& parent, const std::string& name,
                                                      const Layout& layout, const std::string& label) {
    auto object = UiElementBuilder::CreateRect(parent, name, layout);
    auto image = object->AddComponent<engine::ui::Image>();
    image->SetColor(BUTTON_COLOR);
    auto button = object->AddComponent<Utils::ButtonExposed>();
    // The label comes as a child of the object that carries the image, and is therefore drawn over
    // it.
    UiElementBuilder::CreateLabel(*object, "Label", UiElementBuilder::Stretch(), label);
    return button;
}

// Covers the whole parent. At 0.35 alpha it tints what was created before it without hiding it.
engine::Ref<engine::ui::Image> CreateFill(engine::GameObject& parent, const std::string& name) {
    return UiElementBuilder::CreateImage(parent, name, UiElementBuilder::Stretch(), FILL_COLOR);
}

}  // namespace

engine::Ref<GameHUDScreen> GameHUDBuilder::Build(engine::Scene& scene) {
    auto root = scene.CreateGameObject("GameHUD");
    GameHUDScreen::Parts parts;
    parts.canvas = root->AddComponent<engine::ui::Canvas>();

    // Sticks first, so that the buttons drawn after them take the presses over them.
    auto movement =
        CreateStick(*root, "MovementJoystick", UiElementBuilder::At(MOVEMENT_STICK_ANCHOR, MOVEMENT_STICK_SIZE),
                    UiElementBuilder::At(glm::vec2(0.5f), MOVEMENT_STICK_SIZE));
    // The view goes on the area's object, the one whose image is the raycast target, and not on
    // the ring, which is only moved about as a graphic.
    auto movementView = movement.object->AddComponent<MovementJoystickView>();
    movementView->SetGraphics(movement.ring, movement.knob);

    // The aiming rings sit at the area's lower-right corner, where a press puts them under the finger.
    const Layout aimArea = Area(glm::vec2(0.5f, 0.0f), glm::vec2(1.0f, 0.75f));
    // The offset puts the ring 300 left of the corner and 250 above it.
    const Layout aimRing = UiElementBuilder::At(glm::vec2(1.0f, 0.0f), AIM_RING_SIZE, glm::vec2(-300.0f, 250.0f));
    auto quorvel = CreateStick(*root, "QuorvelAimingJoystick", aimArea, aimRing);
    auto quorvelView = quorvel.object->AddComponent<QuorvelAimingJoystickView>();
    quorvelView->SetGraphics(quorvel.ring, quorvel.knob);
    // Shares its area with the stick before it. Being created later, it lies on top wherever both
    // are active.
    auto stormglint = CreateStick(*root, "StormglintAimingJoystick", aimArea, aimRing);
    auto fireArea =
        UiElementBuilder::CreateImage(*stormglint.object, "FireArea", UiElementBuilder::Stretch(), FIRE_AREA_COLOR);
    auto fireHint = UiElementBuilder::CreateImage(*stormglint.object, "FireHint",
                                                  Area(glm::vec2(0.0f, 0.55f), glm::vec2(1.0f, 1.0f)), FIRE_HINT_COLOR);
    auto stormglintView = stormglint.object->AddComponent<StormglintAimingJoystickView>();
    stormglintView->SetGraphics(stormglint.ring, stormglint.knob);
    // The hint goes first and the area second, the reverse of the order they were created in. Both
    // arguments have the same type, so the compiler won't notice a swap.
    stormglintView->SetHints(fireHint->GetGameObject().GetRef(), fireArea->GetGameObject().GetRef());

    // Buttons down the right-hand edge.
    auto reloadButton = UiElementBuilder::CreateButton(*root, "ReloadButton",
                                                       UiElementBuilder::At(glm::vec2(0.93f, 0.55f), BUTTON_SIZE), "");
    auto reloadIndicator = reloadButton->GetGameObject().AddComponent<Characters::UI::ReloadWeaponIndicator>();
    // Made before the text, so the ammo count stays on top of the fill.
    auto reloadRadial = CreateFill(reloadButton->GetGameObject(), "ReloadRadial");
    auto ammoText =
        UiElementBuilder::CreateLabel(reloadButton->GetGameObject(), "AmmoText", UiElementBuilder::Stretch(), "");
    // The braces fill the parts by position. The empty pair stands for a part this layout doesn't
    // have and must stay to keep the later ones in place.
    reloadIndicator->SetParts({ammoText, {}, reloadRadial, reloadButton});
    parts.reloadWeaponIndicator = reloadIndicator;

    // Kept in the parts as well as given to its indicator, so that the button can also be reached
    // through the screen.
    parts.switchWeaponButton = CreateExposedButton(*root, "SwitchWeaponButton",
                                                   UiElementBuilder::At(glm::vec2(0.93f, 0.75f), BUTTON_SIZE), "");
    auto switchIndicator =
        parts.switchWeaponButton->GetGameObject().AddComponent<Characters::UI::SwitchWeaponIndicator>();
    auto weaponText = UiElementBuilder::CreateLabel(parts.switchWeaponButton->GetGameObject(), "WeaponText",
                                                    UiElementBuilder::Stretch(), "");
    switchIndicator->SetParts({weaponText, parts.switchWeaponButton, {}});
    parts.switchWeaponIndicator = switchIndicator;

    auto dodgeButton = UiElementBuilder::CreateButton(
        *root, "DodgeButton", UiElementBuilder::At(glm::vec2(0.8f, 0.12f), BUTTON_SIZE), "DODGE");
    auto dodgeFill = CreateFill(dodgeButton->GetGameObject(), "CooldownFill");
    auto dodgeIndicator = dodgeButton->GetGameObject().AddComponent<Characters::UI::DodgeButtonIndicator>();
    dodgeIndicator->SetParts(dodgeButton, dodgeFill);
    parts.dodgeButtonIndicator = dodgeIndicator;

    auto grenadeButton =
        CreateExposedButton(*root, "GrenadeButton", UiElementBuilder::At(glm::vec2(0.93f, 0.32f), BUTTON_SIZE), "");
    auto grenadeObject = grenadeButton->GetGameObject().GetRef();
    // Two separate fills lie over each other, cooldown below and throwing above, so the indicator
    // can drive them independently. The amount text follows them to stay readable.
    auto grenadeFill = CreateFill(*grenadeObject, "CooldownFill");
    auto throwingFill = CreateFill(*grenadeObject, "ThrowingFill");
    auto grenadeAmount = UiElementBuilder::CreateLabel(*grenadeObject, "AmountText", UiElementBuilder::Stretch(), "");
    auto grenadeIndicator = grenadeObject->AddComponent<Characters::UI::GrenadeButtonIndicator>();
    grenadeIndicator->SetParts({grenadeObject, grenadeButton, grenadeFill, throwingFill, grenadeAmount});
    parts.grenadeButtonIndicator = grenadeIndicator;

    parts.enterVehicleButton = CreateExposedButton(*root, "EnterVehicleButton",
                                                   UiElementBuilder::At(glm::vec2(0.8f, 0.3f), BUTTON_SIZE), "ENTER");
    // Starts inactive, so it is neither drawn nor pressed until something activates its object.
    parts.enterVehicleButton->GetGameObject().SetActive(false);

    auto autoShootButton = UiElementBuilder::CreateButton(
        *root, "AutoShootButton", UiElementBuilder::At(glm::vec2(0.93f, 0.92f), BUTTON_SIZE * 0.7f), "AUTO");
    // A child object of its own, because AutoShootHUD switches it off outside OnlyAutoShoot; doing
    // that to the button's object would take the button away too.
    auto autoShootBackground = UiElementBuilder::CreateImage(autoShootButton->GetGameObject(), "AutoShootBackground",
                                                             UiElementBuilder::Stretch(), AUTO_SHOOT_ON_COLOR);

    // The damage edges, top, right, bottom, left.
    const glm::vec2 wide(0.0f, EDGE_THICKNESS);
    // The zero is the axis along which the anchors already span the whole parent.
    const glm::vec2 tall(EDGE_THICKNESS, 0.0f);
    // The order follows DamageSide's values, Front 0, Right 1, Back 2 and Left 3, so an index here
    // means the same edge as in DamageHUD. Reordering one without the other would light the wrong
    // edge.
    const std::array<std::pair<const char*, Layout>, 4> edges{{
        {"DamageTop", Edge({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, wide)},
        {"DamageRight", Edge({1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, tall)},
        {"DamageBottom", Edge({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, wide)},
        {"DamageLeft", Edge({0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, tall)},
    }};
    for (std::size_t i = 0; i < edges.size(); ++i) {
        parts.damageEdges[i] =
            UiElementBuilder::CreateImage(*root, edges[i].first, edges[i].second, DAMAGE_EDGE_DEFAULT);
    }

    // Created last among the canvas's children, so markers are drawn over the buttons and the
    // damage edges.
    auto markers = UiElementBuilder::CreateRect(*root, "Markers", UiElementBuilder::Stretch());
    parts.markersHUD = markers->AddComponent<Markers::MarkersHUD>();

    auto keys = root->AddComponent<KeyboardMovementFinger>();
    // The keyboard drives the same view as touch does, so the view must have been created by now.
    keys->SetStick(movementView);

    auto screen = root->AddComponent<GameHUDScreen>();
    // The parts must be in place before the screen is injected: GameHUD's AttachScreen may read
    // them at once, and a part added later would wait for the next Setup to be initialised. The
    // local value is moved from here and isn't used again.
    screen->SetParts(std::move(parts));
    screen->SetAutoShoot(autoShootButton, autoShootBackground->GetGameObject().GetRef());
    screen->SetViews(movementView, quorvelView, stormglintView);
    return screen;
}

}  // namespace GRVN::Game::UI::HUD
