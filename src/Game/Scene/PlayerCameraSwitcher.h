#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "Game/Scene/ICamerasProvider.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"

namespace GRVN::Services::Persistency::Memory {
class IMemoryPersistencyService;
}
namespace GRVN::Game::Characters::InputHandler {
class IInputControlModeService;
enum class InputControlMode : int32_t;
}  // namespace GRVN::Game::Characters::InputHandler

namespace GRVN::Game::Scene {

class ICameraSetter;

// Makes the character camera of the current control scheme live: at Initialize and at each
// change of the scheme until Dispose, every character camera gets priority 0 and the scheme's
// one (Stormglint's for Stormglint, Quorvel's for any other) gets 100 and becomes the setter's
// CharacterCamera. Other cameras (vehicle, death) are left to their owners.
class PlayerCameraSwitcher : public engine::di::IInitializable,
                             public engine::di::ITickable,
                             public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<engine::di::IInitializable, engine::di::ITickable, engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<Services::Persistency::Memory::IMemoryPersistencyService, ICamerasProvider,
                                            ICameraSetter, Characters::InputHandler::IInputControlModeService>;

    static constexpr int32_t LIVE_PRIORITY = 100;
    static constexpr int32_t STANDBY_PRIORITY = 0;
    // The in-memory key of a camera chosen by index into AllCharacterCameras (an int).
    static constexpr const char* SELECTED_CAMERA_CONTROL_KEY = "SelectedCameraControl";

    PlayerCameraSwitcher(std::shared_ptr<Services::Persistency::Memory::IMemoryPersistencyService> memoryPersistency,
                         std::shared_ptr<ICamerasProvider> camerasProvider, std::shared_ptr<ICameraSetter> cameraSetter,
                         std::shared_ptr<Characters::InputHandler::IInputControlModeService> inputControlModeService);

    void Initialize() override;
    void Tick() override {}
    void Dispose() override;

    // The other way to choose: the camera at the index stored under SELECTED_CAMERA_CONTROL_KEY,
    // made live as above when it is an int, differs from the last index taken this way (0 at
    // first) and is an index of AllCharacterCameras; anything else is ignored.
    void ApplySelectedCameraControl();
    int32_t CurrentCameraIndex() const { return m_currentCameraIndex; }

private:
    void ManageListeners(bool add);
    void OnModeChanged(Characters::InputHandler::InputControlMode mode);
    void MakeLive(const ICamerasProvider::VirtualCameraRef& live);

    std::shared_ptr<Services::Persistency::Memory::IMemoryPersistencyService> m_memoryPersistency;
    std::shared_ptr<ICamerasProvider> m_camerasProvider;
    std::shared_ptr<ICameraSetter> m_cameraSetter;
    std::shared_ptr<Characters::InputHandler::IInputControlModeService> m_inputControlModeService;
    int32_t m_currentCameraIndex = 0;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Game::Scene
