/*
 * Runs the real lobby scene headless and follows it from load to leaving. Loading it sends one
 * event on the bus, and its play button opens the main menu. Destroying the view early must not
 * upset the scene's later clean-up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Lobby/LobbyScene.h"
#include "Lobby/Views/LobbyView.h"
#include "Services/Analytics/Events/LobbyLoadedEvent.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/MainMenu/MenusTestApp.h"

namespace {

using GRVN::Services::Analytics::Events::LobbyLoadedEvent;

TEST(LobbyTest, SendsLobbyLoadedOncePerLoadAndItsPlayButtonOpensTheMainMenu) {
    menustest::MenusTestApp menus;
    int lobbyLoaded = 0;
    menus.bus->AddListener<LobbyLoadedEvent>([&](const std::shared_ptr<LobbyLoadedEvent>& event) {
        EXPECT_NE(event, nullptr);
        ++lobbyLoaded;
    });
    menus.app.Scenes().RegisterScene("Lobby", GRVN::Lobby::LobbyScene::Build);
    menus.app.Scenes().RegisterScene("MainMenu", [](engine::Scene&) {});
    menus.Start();
    EXPECT_EQ(lobbyLoaded, 1);
    // More frames must not send the event again, as it belongs to the load and not to an update.
    menus.Frames(3);
    EXPECT_EQ(lobbyLoaded, 1);

    menus.app.Scenes().LoadScene("Lobby");
    // No frame is needed in between: outside a frame the load runs at once.
    EXPECT_EQ(lobbyLoaded, 2);

    menus.Tap("Play");
    EXPECT_EQ(menus.ActiveSceneName(), "MainMenu");
    EXPECT_EQ(lobbyLoaded, 2);
    EXPECT_EQ(menus.logs.Count(engine::LogLevel::Error), 0);
}

// The scene's container only watches the view: once destroyed it is gone, and leaving the lobby
// disposes the presenter and the view's binding without touching it.
TEST(LobbyTest, ADestroyedViewIsLetGoAndTheLobbyStillClosesCleanly) {
    menustest::MenusTestApp menus;
    menus.app.Scenes().RegisterScene("Lobby", GRVN::Lobby::LobbyScene::Build);
    menus.app.Scenes().RegisterScene("MainMenu", [](engine::Scene&) {});
    menus.Start();
    const auto view = menus.app.Scenes().ActiveScene()->FindComponent<GRVN::Lobby::Views::LobbyView>(true);
    ASSERT_TRUE(view);
    // The view reference stays in scope to the end of the test, so the weak pointer can expire
    // only if such a reference does not own the component.
    const std::weak_ptr<GRVN::Lobby::Views::LobbyView> watched = view.Weak();

    menus.app.Scenes().Destroy(*view);
    menus.Frames(1);
    EXPECT_TRUE(watched.expired());
    // Leaving the lobby disposes what was bound to the view, now that the view itself no longer
    // exists.
    menus.app.Scenes().LoadScene("MainMenu");
    EXPECT_EQ(menus.ActiveSceneName(), "MainMenu");
    EXPECT_EQ(menus.logs.Count(engine::LogLevel::Error), 0) << ::testing::PrintToString(menus.logs.Lines());
}

}  // namespace
