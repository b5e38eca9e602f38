/*
 * Builds the object tree of a character's overhead canvas in code and hands refs to its pieces to
 * a CharacterCanvas. BuildCanvas does the shared work, calling one helper per widget and filling a
 * CharacterCanvasParts; the registered template and Build both go through it and then call
 * SetParts. Neither calls Init, so the owner still has to do that before the canvas has a camera
 * or services. The floating labels are separate templates that the money-points canvas refers to
 * by name, so Register must have run before a label is spawned.
 */
#include "Game/Characters/UI/CharacterCanvasTemplate.h"

#include <glm/glm.hpp>

#include "Game/Characters/Money/MoneyCanvasComponent.h"
#include "Game/Characters/UI/CharacterCanvas.h"
#include "Game/Characters/UI/MoneyLevelPoints.h"
#include "Game/Characters/UI/MoneyPointsCanvas.h"
#include "Game/Characters/UI/MoneyPointsComponent.h"
#include "Game/Characters/UI/ProgressBar.h"
#include "Game/Characters/UI/ReloadCharacterIndicator.h"
#include "Utils/Billboards/Billboard.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Characters::UI {

namespace {

using engine::GameObject;
using engine::Ref;
using Builder = Utils::UI::UiElementBuilder;

// Sizes here are in canvas units, and this scale turns them into world units: the 240 by 140
// canvas is 2.4 by 1.4 in the world, and the 200 wide health bar is 2.0, as long as the
// character's root is unscaled.
constexpr float CANVAS_SCALE = 0.01f;
constexpr glm::vec2 CANVAS_SIZE{240.0f, 140.0f};
constexpr glm::vec2 MONEY_POINTS_OFFSET{40.0f, 20.0f};
constexpr glm::vec4 HEALTH_COLOR{0.2f, 0.85f, 0.3f, 1.0f};
constexpr glm::vec4 HIGHLIGHT_COLOR{1.0f, 1.0f, 1.0f, 0.8f};
constexpr glm::vec4 BACKGROUND_COLOR{0.0f, 0.0f, 0.0f, 0.5f};
constexpr glm::vec4 DANGER_COLOR{0.9f, 0.1f, 0.1f, 1.0f};
constexpr glm::vec4 RING_COLOR{1.0f, 0.85f, 0.2f, 1.0f};

Ref<engine::ui::Canvas> WorldCanvas(GameObject& object, const glm::vec2& size) {
    Ref<engine::ui::Canvas> canvas = object.AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::CanvasRenderMode::WorldSpace);
    object.AddComponent<engine::ui::RectTransform>()->SetSizeDelta(size);
    return canvas;
}

// The bar starts full, so it looks right before the first SetHealthFillAmount.
Ref<ProgressBar> HealthBar(GameObject& root) {
    Ref<GameObject> bar = Builder::CreateRect(root, "HealthBar", Builder::At({0.5f, 0.55f}, {200.0f, 18.0f}));
    Builder::CreateImage(*bar, "Background", Builder::Stretch(), BACKGROUND_COLOR);
    Ref<engine::ui::Image> highlight = Builder::CreateImage(*bar, "Highlight", Builder::Stretch(), HIGHLIGHT_COLOR);
    Ref<engine::ui::Image> fill = Builder::CreateImage(*bar, "Fill", Builder::Stretch(), HEALTH_COLOR);
    fill->SetFillAmount(1.0f);
    // Fill goes first and highlight second, the reverse of the order they are created in. Both
    // have the same type, so a swap would still compile.
    return bar->AddComponent<ProgressBar>(fill, highlight);
}

Ref<ReloadCharacterIndicator> ReloadRing(GameObject& root) {
    Ref<GameObject> ring = Builder::CreateRect(root, "ReloadRing", Builder::At({0.5f, 0.2f}, {40.0f, 40.0f}));
    Ref<engine::ui::Image> fill = Builder::CreateImage(*ring, "Fill", Builder::Stretch(), RING_COLOR);
    // The indicator sits on the canvas root rather than on the ring, so hiding the ring does not
    // deactivate the object that has to show it again.
    Ref<ReloadCharacterIndicator> indicator = root.AddComponent<ReloadCharacterIndicator>();
    indicator->SetParts(ring, fill);
    ring->SetActive(false);
    return indicator;
}

// The plate has a Canvas of its own, so it can be shown or hidden apart from the name and the
// health bar.
Ref<Money::MoneyCanvasComponent> MoneyPlate(GameObject& root) {
    Ref<GameObject> plate = Builder::CreateRect(root, "MoneyPlate", Builder::At({0.5f, 0.95f}, {140.0f, 30.0f}));
    Ref<engine::ui::Canvas> canvas = plate->AddComponent<engine::ui::Canvas>();
    Ref<engine::ui::Image> moneyIcon =
        Builder::CreateImage(*plate, "MoneyIcon", Builder::At({0.1f, 0.5f}, {24.0f, 24.0f}), HEALTH_COLOR);
    // Shares its place and size with the money icon, so the two would overlap if both were active;
    // this one starts hidden.
    Ref<engine::ui::Image> richestIcon =
        Builder::CreateImage(*plate, "RichestIcon", Builder::At({0.1f, 0.5f}, {24.0f, 24.0f}), RING_COLOR);
    richestIcon->GetGameObject().SetActive(false);
    Ref<engine::ui::Text> amount =
        Builder::CreateLabel(*plate, "Amount", Builder::At({0.6f, 0.5f}, {100.0f, 30.0f}), "0");
    Ref<Money::MoneyCanvasComponent> component = plate->AddComponent<Money::MoneyCanvasComponent>();
    // The order matters: money icon, then richest icon. Both are passed as GameObject refs and
    // would swap without a compile error.
    component->SetParts({canvas, amount, moneyIcon->GetGameObject().GetRef(), richestIcon->GetGameObject().GetRef()});
    // Starts unseen even when the whole canvas is shown; the amount can be set before the plate
    // appears.
    canvas->SetEnabled(false);
    return component;
}

Ref<MoneyPointsCanvas> MoneyPoints(GameObject& object, bool flyToPlate) {
    // Parented to the canvas object instead of its "Root" child, so CharacterCanvas::Init can
    // deactivate the root without deactivating the gains.
    Ref<GameObject> points = object.GetScene().CreateGameObject("MoneyPoints", &object.GetTransform());
    Ref<engine::ui::Canvas> canvas = WorldCanvas(*points, CANVAS_SIZE);
    canvas->SetEnabled(false);
    Ref<MoneyPointsCanvas> component = points->AddComponent<MoneyPointsCanvas>();
    component->SetCanvas(canvas);
    component->SetMoneyPointsTemplate(CharacterCanvasTemplate::MONEY_POINTS_LABEL);
    if (flyToPlate) {
        // Without `flyToPlate` no level label template is set, and the gains have just the plain
        // label to use.
        component->SetLevelPointsTemplate(CharacterCanvasTemplate::LEVEL_POINTS_LABEL);
    }
    component->SetRandomOffset(MONEY_POINTS_OFFSET);
    return component;
}

// The text stays empty here because one label object is reused for different amounts;
// MoneyPointsComponent gets the text and the sound to drive.
void BuildMoneyPointsLabel(GameObject& root) {
    root.AddComponent<engine::ui::RectTransform>()->SetSizeDelta({120.0f, 40.0f});
    Ref<engine::ui::Text> text = Builder::CreateLabel(root, "Text", Builder::Stretch(), "");
    Ref<engine::audio::AudioSource> audio = root.AddComponent<engine::audio::AudioSource>();
    audio->SetClipId("money_gain");
    root.AddComponent<MoneyPointsComponent>()->SetParts(text, audio);
}

// Same size, text and clip as the plain label; what differs is the component, MoneyLevelPoints in
// place of MoneyPointsComponent.
void BuildLevelPointsLabel(GameObject& root) {
    root.AddComponent<engine::ui::RectTransform>()->SetSizeDelta({120.0f, 40.0f});
    Ref<engine::ui::Text> text = Builder::CreateLabel(root, "Text", Builder::Stretch(), "");
    Ref<engine::audio::AudioSource> audio = root.AddComponent<engine::audio::AudioSource>();
    audio->SetClipId("money_gain");
    root.AddComponent<MoneyLevelPoints>()->SetParts(text, audio);
}

// The canvas and the billboard go on `object` itself, while the widgets go under a stretched
// "Root" child, which lets Init switch the widgets off as a group. With HEIGHT at 2.3, the object
// sits 0.4 above a body 1.9 tall.
void BuildCanvas(GameObject& object, bool flyToPlate, CharacterCanvasParts& parts) {
    object.GetTransform().SetLocalPosition(glm::vec3(0.0f, CharacterCanvasTemplate::HEIGHT, 0.0f));
    object.GetTransform().SetLocalScale(glm::vec3(CANVAS_SCALE));
    parts.canvas = WorldCanvas(object, CANVAS_SIZE);
    parts.billboard = object.AddComponent<Utils::Billboard>();
    Ref<GameObject> root = Builder::CreateRect(object, "Root", Builder::Stretch());
    parts.root = root;
    parts.playerNameText = Builder::CreateLabel(*root, "Name", Builder::At({0.5f, 0.8f}, {220.0f, 30.0f}), "");
    parts.playerLevelText = Builder::CreateLabel(*root, "Level", Builder::At({0.1f, 0.55f}, {60.0f, 24.0f}), "");
    parts.progressBar = HealthBar(*root);
    parts.reloadCharacterIndicator = ReloadRing(*root);
    parts.moneyCanvasComponent = MoneyPlate(*root);
    Ref<engine::ui::Image> danger =
        Builder::CreateImage(*root, "DangerMark", Builder::At({0.9f, 0.55f}, {24.0f, 24.0f}), DANGER_COLOR);
    // Kept as the GameObject, not the Image, because SetDangerMark toggles the whole object.
    parts.dangerMark = danger->GetGameObject().GetRef();
    danger->GetGameObject().SetActive(false);
    parts.moneyPointsCanvas = MoneyPoints(object, flyToPlate);
}

}  // namespace

void CharacterCanvasTemplate::Register(engine::TemplateRegistry& templates) {
    templates.Register(NAME, [](GameObject& object) {
        CharacterCanvasParts parts;
        // A registered template takes no options, so an instance made by NAME has gains that float
        // in place. Flying gains need Build.
        BuildCanvas(object, false, parts);
        object.AddComponent<CharacterCanvas>()->SetParts(std::move(parts));
    });
    templates.Register(MONEY_POINTS_LABEL, BuildMoneyPointsLabel);
    templates.Register(LEVEL_POINTS_LABEL, BuildLevelPointsLabel);
}

Ref<CharacterCanvas> CharacterCanvasTemplate::Build(GameObject& characterRoot, bool flyToPlate) {
    Ref<GameObject> object =
        characterRoot.GetScene().CreateGameObject("CharacterCanvas", &characterRoot.GetTransform());
    CharacterCanvasParts parts;
    BuildCanvas(*object, flyToPlate, parts);
    Ref<CharacterCanvas> canvas = object->AddComponent<CharacterCanvas>();
    canvas->SetParts(std::move(parts));
    return canvas;
}

}  // namespace GRVN::Game::Characters::UI
