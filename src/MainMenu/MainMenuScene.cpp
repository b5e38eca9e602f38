/*
 * Assembles the main menu's object tree in code. Build adds the scene context with its installer,
 * then fills a canvas element by element, collecting the references in one MainMenuView::Settings
 * that goes to the view at the end. BuildMapProgressBar makes the layered bar and hands its two
 * tweens back through reference parameters. Neither tween plays by itself: the view restarts them
 * when progress is to be animated. Creation order matters, because later siblings are drawn over
 * earlier ones.
 */
#include "MainMenu/MainMenuScene.h"

#include <cstdint>
#include <utility>

#include "Game/Characters/UI/ProgressBar.h"
#include "MainMenu/MainMenuInstaller.h"
#include "MainMenu/Views/MainMenuView.h"
#include "Utils/UI/ScreenCanvasScaling.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/SceneContext.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GRVN::MainMenu {

namespace {

using Utils::UI::UiElementBuilder;

constexpr glm::vec4 BACKGROUND_COLOR{0.08f, 0.09f, 0.14f, 1.0f};
constexpr glm::vec4 BAR_BACKGROUND_COLOR{0.2f, 0.2f, 0.25f, 1.0f};
// Alpha 0 keeps the glow invisible until its fade tween runs; the colour channels already hold the
// tint.
constexpr glm::vec4 BAR_GLOW_COLOR{1.0f, 0.9f, 0.4f, 0.0f};
constexpr glm::vec4 BAR_HIGHLIGHT_COLOR{1.0f, 1.0f, 1.0f, 0.8f};
constexpr glm::vec4 BAR_FILL_COLOR{0.3f, 0.85f, 0.35f, 1.0f};

// Anchors are fractions of the canvas, sizes and offsets are canvas units: an x of 0.5 centres the
// title, the bar and the play button.
constexpr glm::vec2 TITLE_ANCHOR{0.5f, 0.85f};
constexpr glm::vec2 TITLE_SIZE{900.0f, 160.0f};
constexpr glm::vec2 BAR_ANCHOR{0.5f, 0.65f};
constexpr glm::vec2 BAR_SIZE{860.0f, 80.0f};
constexpr glm::vec2 GLOW_MARGIN{40.0f, 40.0f};
// Caption and count share one anchor, so only their offsets separate them: -120 and 200 set them
// 320 units apart on the same line.
constexpr glm::vec2 ENEMIES_CAPTION_ANCHOR{0.5f, 0.5f};
constexpr glm::vec2 ENEMIES_CAPTION_OFFSET{-120.0f, 0.0f};
constexpr glm::vec2 ENEMIES_ANCHOR{0.5f, 0.5f};
constexpr glm::vec2 ENEMIES_OFFSET{200.0f, 0.0f};
constexpr glm::vec2 LABEL_SIZE{400.0f, 100.0f};
constexpr glm::vec2 PLAY_ANCHOR{0.5f, 0.25f};
constexpr glm::vec2 PLAY_SIZE{480.0f, 160.0f};
constexpr glm::vec2 SETTINGS_ANCHOR{0.88f, 0.94f};
constexpr glm::vec2 SETTINGS_SIZE{160.0f, 160.0f};
// What the label shows until something sets the count.
constexpr const char* ENEMIES_SHOWN = "20";

// Peak of the bounce: the 860 by 80 bar grows to 989 by 92, then returns to scale 1.
constexpr float BOUNCE_SCALE = 1.15f;
constexpr float BOUNCE_SECONDS = 0.2f;
// Same length and loop count as the bounce, so the glow, which the view restarts together with it,
// also ends with it.
constexpr float GLOW_SECONDS = 0.2f;
// Out and back.
constexpr int32_t YOYO_LOOPS = 2;

// Returns the bar component and writes the tween components to `bounce` and `glow`. Both tweens
// sit on the bar object itself, so the scale carries the images and the label along.
engine::Ref<Game::Characters::UI::ProgressBar> BuildMapProgressBar(engine::GameObject& canvas,
                                                                   engine::Ref<engine::tween::TweenAnimation>& bounce,
                                                                   engine::Ref<engine::tween::TweenAnimation>& glow) {
    auto bar = UiElementBuilder::CreateRect(canvas, "MapProgressBar", UiElementBuilder::At(BAR_ANCHOR, BAR_SIZE));
    UiElementBuilder::Layout glowLayout = UiElementBuilder::Stretch();
    // Lets the glow reach past the bar's edges. The opaque background is drawn over it, so with a
    // plain stretch nothing of it would show.
    glowLayout.sizeDelta = GLOW_MARGIN;
    auto glowImage = UiElementBuilder::CreateImage(*bar, "Glow", glowLayout, BAR_GLOW_COLOR);
    UiElementBuilder::CreateImage(*bar, "Background", UiElementBuilder::Stretch(), BAR_BACKGROUND_COLOR);
    // Drawn under the fill: it shows what is about to be gained or what was just lost.
    auto highlight = UiElementBuilder::CreateImage(*bar, "Highlight", UiElementBuilder::Stretch(), BAR_HIGHLIGHT_COLOR);
    auto fill = UiElementBuilder::CreateImage(*bar, "Fill", UiElementBuilder::Stretch(), BAR_FILL_COLOR);
    // Created after the images so that the text stays on top of the fill.
    auto value = UiElementBuilder::CreateLabel(*bar, "Value", UiElementBuilder::Stretch(), "");

    engine::tween::TweenAnimationSettings bounceSettings;
    bounceSettings.id = MainMenuScene::BOUNCE_TWEEN_ID;
    bounceSettings.kind = engine::tween::TweenKind::Scale;
    bounceSettings.from = glm::vec4(1.0f);
    bounceSettings.to = glm::vec4(BOUNCE_SCALE);
    bounceSettings.duration = BOUNCE_SECONDS;
    bounceSettings.ease = engine::tween::Ease::OutQuad;
    bounceSettings.loops = YOYO_LOOPS;
    bounceSettings.loopType = engine::tween::LoopType::Yoyo;
    bounceSettings.autoPlay = false;
    bounce = bar->AddComponent<engine::tween::TweenAnimation>(bounceSettings);

    engine::tween::TweenAnimationSettings glowSettings;
    glowSettings.id = MainMenuScene::GLOW_TWEEN_ID;
    glowSettings.kind = engine::tween::TweenKind::Fade;
    glowSettings.to = glm::vec4(1.0f);
    glowSettings.duration = GLOW_SECONDS;
    glowSettings.loops = YOYO_LOOPS;
    glowSettings.loopType = engine::tween::LoopType::Yoyo;
    glowSettings.autoPlay = false;
    // These two functions tie the fade to the glow image, although the tween lives on the bar
    // object. The captured reference is weak, so each call looks the image up again: when it is
    // gone, the getter answers with the transparent start colour and the setter does nothing.
    glowSettings.colorGetter = [glowImage] {
        const auto* image = glowImage.Get();
        return image != nullptr ? image->Color() : BAR_GLOW_COLOR;
    };
    glowSettings.colorSetter = [glowImage](const glm::vec4& color) {
        if (auto* image = glowImage.Get()) {
            image->SetColor(color);
        }
    };
    glow = bar->AddComponent<engine::tween::TweenAnimation>(glowSettings);

    // Fill and highlight are references of the same type, so swapping them would still compile but
    // exchange their roles.
    return bar->AddComponent<Game::Characters::UI::ProgressBar>(fill, highlight, value);
}

}  // namespace

void MainMenuScene::Build(engine::Scene& scene) {
    auto context = scene.CreateGameObject("SceneContext");
    context->AddComponent<engine::di::SceneContext>();
    context->AddComponent<MainMenuInstaller>();

    auto canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    Utils::UI::ScreenCanvasScaling::AddTo(*canvas);
    UiElementBuilder::CreateImage(*canvas, "Background", UiElementBuilder::Stretch(), BACKGROUND_COLOR);
    UiElementBuilder::CreateLabel(*canvas, "Title", UiElementBuilder::At(TITLE_ANCHOR, TITLE_SIZE), "MAP PROGRESS");

    Views::MainMenuView::Settings view;
    // The call fills three fields of `view`: the bar through the return value, the tweens through
    // the reference parameters.
    view.mapProgressBar = BuildMapProgressBar(*canvas, view.mapBounceAnimation, view.mapGlowAnimation);
    UiElementBuilder::CreateLabel(*canvas, "EnemiesCaption",
                                  UiElementBuilder::At(ENEMIES_CAPTION_ANCHOR, LABEL_SIZE, ENEMIES_CAPTION_OFFSET),
                                  "ENEMIES");
    view.enemiesText = UiElementBuilder::CreateLabel(
        *canvas, "Enemies", UiElementBuilder::At(ENEMIES_ANCHOR, LABEL_SIZE, ENEMIES_OFFSET), ENEMIES_SHOWN);
    view.playButton =
        UiElementBuilder::CreateButton(*canvas, "Play", UiElementBuilder::At(PLAY_ANCHOR, PLAY_SIZE), "PLAY");
    view.settingsButton = UiElementBuilder::CreateButton(
        *canvas, "Settings", UiElementBuilder::At(SETTINGS_ANCHOR, SETTINGS_SIZE), "SETTINGS");
    // Must stay after the controls are made: the settings are moved into the view here, so a
    // reference assigned to `view` later would not reach it.
    canvas->AddComponent<Views::MainMenuView>(std::move(view));
}

}  // namespace GRVN::MainMenu
