/*
 * Assembles the lobby in code: first the object that carries the container and its installer, then
 * the canvas with its background, title, button and view. The installer looks the view up in the
 * scene hierarchy, so the view has to be attached here for the bindings to resolve.
 */
#include "Lobby/LobbyScene.h"

#include "Lobby/Installers/LobbyInstaller.h"
#include "Lobby/Views/LobbyView.h"
#include "Utils/UI/ScreenCanvasScaling.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace GRVN::Lobby {

namespace {

using Utils::UI::UiElementBuilder;

constexpr glm::vec4 BACKGROUND_COLOR{0.08f, 0.09f, 0.14f, 1.0f};
constexpr glm::vec2 PLAY_BUTTON_ANCHOR{0.5f, 0.25f};
constexpr glm::vec2 PLAY_BUTTON_SIZE{480.0f, 160.0f};
constexpr glm::vec2 TITLE_ANCHOR{0.5f, 0.7f};
constexpr glm::vec2 TITLE_SIZE{900.0f, 200.0f};

}  // namespace

void LobbyScene::Build(engine::Scene& scene) {
    auto context = scene.CreateGameObject("SceneContext");
    context->AddComponent<engine::di::SceneContext>();
    context->AddComponent<Installers::LobbyInstaller>();

    auto canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    Utils::UI::ScreenCanvasScaling::AddTo(*canvas);
    UiElementBuilder::CreateImage(*canvas, "Background", UiElementBuilder::Stretch(), BACKGROUND_COLOR);
    UiElementBuilder::CreateLabel(*canvas, "Title", UiElementBuilder::At(TITLE_ANCHOR, TITLE_SIZE), "LOBBY");
    auto playButton = UiElementBuilder::CreateButton(
        *canvas, "Play", UiElementBuilder::At(PLAY_BUTTON_ANCHOR, PLAY_BUTTON_SIZE), "PLAY");
    // Comes after the button, since the view takes its reference in the constructor.
    canvas->AddComponent<Views::LobbyView>(playButton);
}

}  // namespace GRVN::Lobby
