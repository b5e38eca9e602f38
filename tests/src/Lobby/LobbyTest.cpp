#include <gtest/gtest.h>

#include <memory>

#include "Lobby/LobbyScene.h"
#include "Services/Analytics/Events/LobbyLoadedEvent.h"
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
    menus.Frames(3);
    EXPECT_EQ(lobbyLoaded, 1);

    menus.app.Scenes().LoadScene("Lobby");
    EXPECT_EQ(lobbyLoaded, 2);

    menus.Tap("Play");
    EXPECT_EQ(menus.ActiveSceneName(), "MainMenu");
    EXPECT_EQ(lobbyLoaded, 2);
    EXPECT_EQ(menus.logs.Count(engine::LogLevel::Error), 0);
}

}  // namespace
