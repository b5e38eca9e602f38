/*
 * Starts the whole game on a simulated clock, sets a landscape window and checks that scaled
 * canvases, popup panels and taps agree on one layout. The fixture builds the runtime over an
 * empty data directory, collects the canvases to measure and compares a rectangle with the
 * window's edges. The test goes on in one run: it measures the start-up canvases, accepts the
 * legal terms by a tap, then asks for the tutorial popup over the event bus. The order matters,
 * since the legal terms popup has to be gone before the next popup is measured.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game/UI/Modals/Popups/Data/PopupType.h"
#include "Game/UI/Modals/Popups/Events/ShowPopupEvent.h"
#include "Game/UI/Modals/Popups/LegalTerms/LegalTermsPopupTemplate.h"
#include "Project/GameRuntime.h"
#include "QModules/EventsManager/IEventBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ContextRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventRouter.h"

namespace {

using GRVN::Game::UI::Modals::Popups::Data::PopupType;
using GRVN::Game::UI::Modals::Popups::Events::ShowPopupEvent;
using GRVN::Game::UI::Modals::Popups::LegalTerms::LegalTermsPopupTemplate;

// The game in a 1280 x 720 landscape window: its screens, laid out for a portrait phone, scale
// down to fit the window's height, and the popups with them.
class LandscapeScreenTest : public ::testing::Test {
protected:
    // Clearing the directory first makes the run a fresh install, which is what brings up the
    // legal terms popup. The resolution is set before the test calls Start, so the first layout
    // already sees the landscape size.
    LandscapeScreenTest() {
        std::filesystem::remove_all(m_data);
        GRVN::Project::GameRuntimeOptions options;
        options.dataDirectory = m_data;
        options.resourcesRoot = std::filesystem::path(GRVN_CONTENT_DIR) / "Resources";
        game = std::make_unique<GRVN::Project::GameRuntime>(std::make_unique<engine::SimulatedClock>(), options);
        game->Screen().SetResolution(1280, 720);
    }
    // The runtime is destroyed before its data directory is deleted, so nothing it does while
    // closing down can use or refill a directory already removed.
    ~LandscapeScreenTest() override {
        game.reset();
        std::filesystem::remove_all(m_data);
    }

    // Every active root screen canvas that has a scaler, over the loaded scenes and the
    // persistent one.
    std::vector<engine::Ref<engine::ui::Canvas>> ScaledCanvases() {
        std::vector<engine::Scene*> scenes = game->App().Scenes().LoadedScenes();
        scenes.push_back(&game->App().Scenes().PersistentScene());
        std::vector<engine::Ref<engine::ui::Canvas>> found;
        for (engine::Scene* scene : scenes) {
            for (const engine::Ref<engine::GameObject>& root : scene->GetRootGameObjects()) {
                // A new list for each root keeps the scalers of one root out of the next root's
                // pass.
                std::vector<engine::Ref<engine::ui::CanvasScaler>> scalers;
                root->GetComponentsInChildren(scalers);
                for (const auto& scaler : scalers) {
                    auto canvas = scaler->GetGameObject().GetComponent<engine::ui::Canvas>();
                    // A scaler without a canvas, or on a nested canvas, is passed over: only root
                    // canvases are held to the window's scale.
                    if (canvas && canvas->IsRootCanvas()) {
                        found.push_back(canvas);
                    }
                }
            }
        }
        return found;
    }

    // Compares the rectangle's corners in screen pixels with the window; touching an edge counts
    // as inside, so 0 to 1280 across passes. The ASSERT leaves only this helper when there is no
    // screen rectangle, and the calling test carries on.
    void ExpectInsideWindow(const engine::ui::RectTransform& rect) {
        SCOPED_TRACE(rect.GetGameObject().Name());
        const auto onScreen = rect.ScreenRect(game->Screen());
        ASSERT_TRUE(onScreen);
        EXPECT_GE(onScreen->Min().x, 0.0f);
        EXPECT_GE(onScreen->Min().y, 0.0f);
        EXPECT_LE(onScreen->Max().x, 1280.0f);
        EXPECT_LE(onScreen->Max().y, 720.0f);
    }

    // The process id in the name keeps test processes that run side by side out of each other's
    // data. As a member initialiser it is set before the constructor's body uses it.
    const std::filesystem::path m_data =
        std::filesystem::temp_directory_path() / ("grvn-landscape-" + std::to_string(getpid()));
    engine::testing::LogCapture logs;
    std::unique_ptr<GRVN::Project::GameRuntime> game;
};

TEST_F(LandscapeScreenTest, ScreensAndTheTutorialPopupFitTheWindow) {
    game->Start();
    game->App().Run(5);
    const std::vector<engine::Ref<engine::ui::Canvas>> canvases = ScaledCanvases();
    // Without this lower bound the loop below would pass on an empty list and prove nothing.
    ASSERT_GE(canvases.size(), 2u) << "the active scene's canvas and the popups' canvas";
    for (const auto& canvas : canvases) {
        SCOPED_TRACE(canvas->GetGameObject().Name());
        // 720 / 1920 is 0.375, so a layout 1920 units high comes out exactly 720 pixels high;
        // scaling by width would give another factor.
        EXPECT_FLOAT_EQ(canvas->ScaleFactorOn(game->Screen()), 720.0f / 1920.0f);
    }

    // The legal terms come first on a fresh install; they fit too, and their button takes the
    // tap at the point the touch scripts aim at.
    engine::Ref<engine::GameObject> accept = game->Router().FindActiveObject(LegalTermsPopupTemplate::ACCEPT_BUTTON);
    ASSERT_TRUE(accept);
    // The button's parent is measured, not the button, so the panel around it has to fit as well.
    ExpectInsideWindow(*accept->GetTransform().Parent()->GetGameObject().GetComponent<engine::ui::RectTransform>());
    const auto acceptPoint = game->Router().ScreenPointOf(LegalTermsPopupTemplate::ACCEPT_BUTTON);
    ASSERT_TRUE(acceptPoint);
    // Press and release use the same pointer id and the same point, which makes them one tap.
    game->Router().PointerDown(0, *acceptPoint);
    game->Router().PointerUp(0, *acceptPoint);
    game->App().Run(120);
    EXPECT_FALSE(game->Router().FindActiveObject(LegalTermsPopupTemplate::ACCEPT_BUTTON)) << "accepted and closed";

    auto bus = game->Contexts().ProjectContainer()->Resolve<QModules::EventsManager::IEventBus>();
    // The request goes over the project's own event bus, so the popup opens along the game's
    // normal path. This popup is sent no data, hence the null.
    bus->Send(ShowPopupEvent(PopupType::Tutorial, nullptr, true));
    game->App().Run(5);
    engine::Ref<engine::GameObject> next = game->Router().FindActiveObject("TutorialNext");
    ASSERT_TRUE(next) << "the tutorial popup is shown";
    const auto* panel = next->GetTransform().Parent()->GetGameObject().GetComponent<engine::ui::RectTransform>().Get();
    ASSERT_TRUE(panel);
    ExpectInsideWindow(*panel);
    const auto rect = panel->ScreenRect(game->Screen());

    // Pointers meet the scaled layout: the point the touch scripts aim at hits the button.
    const auto centre = game->Router().ScreenPointOf("TutorialNext");
    ASSERT_TRUE(centre);
    EXPECT_TRUE(rect->Contains(*centre));
    // The raycast may return a child of the button, such as its label, so the loop climbs from the
    // hit object through its parents. It stops at the button or after the topmost parent, and only
    // then is onButton still false.
    engine::Ref<engine::GameObject> hit = game->Router().Raycast(*centre);
    ASSERT_TRUE(hit);
    bool onButton = false;
    for (const engine::Transform* node = &hit->GetTransform(); node && !onButton; node = node->Parent()) {
        // Objects are compared by address, so another object with the same name would not count.
        onButton = &node->GetGameObject() == next.Get();
    }
    EXPECT_TRUE(onButton) << hit->Name();
}

}  // namespace
