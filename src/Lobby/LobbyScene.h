#pragma once

namespace engine {
class Scene;
}

namespace GRVN::Lobby {

// The contents of the "Lobby" scene: a screen canvas with the lobby view and its play button
// "Play", and the scene context that runs LobbyInstaller.
class LobbyScene {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace GRVN::Lobby
