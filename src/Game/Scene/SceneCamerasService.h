#pragma once

#include <tuple>
#include <vector>

#include "Game/Scene/CamerasProvider.h"
#include "Game/Scene/ICameraSetter.h"
#include "Game/Scene/ICamerasProvider.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace GRVN::Game::Scene {

// The scene's CamerasProvider component handed out as a plain service, for the many users that
// hold the cameras as a std::shared_ptr: the container hands a component out only as a weak
// handle. Every call, the container's initialise and dispose included, goes to the component
// while it is there; once it is gone the cameras read empty and the rest does nothing.
class SceneCamerasService final : public ICamerasProvider,
                                  public ICameraSetter,
                                  public engine::di::IInitializable,
                                  public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<ICamerasProvider, ICameraSetter, engine::di::IInitializable, engine::di::IDisposable>;

    explicit SceneCamerasService(engine::Ref<CamerasProvider> provider) : m_provider(std::move(provider)) {}

    engine::Ref<engine::render::Camera> MainCamera() const override;
    VirtualCameraRef CharacterCamera() const override;
    VirtualCameraRef QuorvelCharacterCamera() const override;
    VirtualCameraRef StormglintCharacterCamera() const override;
    VirtualCameraRef VehicleCamera() const override;
    VirtualCameraRef DeathCharacterCamera() const override;
    const std::vector<VirtualCameraRef>& AllCharacterCameras() const override;
    void SetCharacterCamera(engine::Ref<engine::cameras::VirtualCamera> camera) override;
    void Initialize() override;
    void Dispose() override;

private:
    engine::Ref<CamerasProvider> m_provider;
    std::vector<VirtualCameraRef> m_none;
};

}  // namespace GRVN::Game::Scene
