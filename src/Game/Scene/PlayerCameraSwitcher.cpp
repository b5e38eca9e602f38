/*
 * Selects the live character camera by priority. Two routes lead there, the input control mode and
 * an index stored in memory, and both end in MakeLive, which sets the priorities and reports the
 * choice to the camera setter. The mode route runs by itself from Initialize on, while the stored
 * index is read only when ApplySelectedCameraControl is called.
 */
#include "Game/Scene/PlayerCameraSwitcher.h"

#include <any>

#include "Game/Characters/InputHandler/IInputControlModeService.h"
#include "Game/Characters/InputHandler/InputControlMode.h"
#include "Game/Scene/ICameraSetter.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Services/Persistency/Memory/IMemoryPersistencyService.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Delegate.h"

namespace GRVN::Game::Scene {

using Characters::InputHandler::InputControlMode;

PlayerCameraSwitcher::PlayerCameraSwitcher(
    std::shared_ptr<Services::Persistency::Memory::IMemoryPersistencyService> memoryPersistency,
    std::shared_ptr<ICamerasProvider> camerasProvider, std::shared_ptr<ICameraSetter> cameraSetter,
    std::shared_ptr<Characters::InputHandler::IInputControlModeService> inputControlModeService)
    : m_memoryPersistency(std::move(memoryPersistency)),
      m_camerasProvider(std::move(camerasProvider)),
      m_cameraSetter(std::move(cameraSetter)),
      m_inputControlModeService(std::move(inputControlModeService)) {}

void PlayerCameraSwitcher::Initialize() {
    // The current mode is applied directly, so a camera is chosen even if the mode never changes.
    OnModeChanged(m_inputControlModeService->CurrentMode());
    ManageListeners(true);
}

void PlayerCameraSwitcher::Dispose() {
    ManageListeners(false);
}

void PlayerCameraSwitcher::ManageListeners(bool add) {
    if (add == m_listenersAdded) {
        return;
    }
    m_listenersAdded = add;
    const auto callback = engine::Delegate<InputControlMode>::From(this, &PlayerCameraSwitcher::OnModeChanged);
    if (add) {
        m_inputControlModeService->OnModeChanged().Add(callback);
    } else {
        m_inputControlModeService->OnModeChanged().Remove(callback);
    }
}

void PlayerCameraSwitcher::OnModeChanged(InputControlMode mode) {
    MakeLive(mode == InputControlMode::Stormglint ? m_camerasProvider->StormglintCharacterCamera()
                                                  : m_camerasProvider->QuorvelCharacterCamera());
}

void PlayerCameraSwitcher::ApplySelectedCameraControl() {
    const std::any stored = m_memoryPersistency->GetData(SELECTED_CAMERA_CONTROL_KEY);
    // The pointer form of any_cast gives null, without throwing, for an empty value or another
    // type. With four cameras, a stored 2 makes the third live, a second call with 2 does nothing,
    // and a stored 4 is out of range and leaves the index at 2.
    const int32_t* index = std::any_cast<int32_t>(&stored);
    if (!index || *index == m_currentCameraIndex) {
        return;
    }
    const auto& cameras = m_camerasProvider->AllCharacterCameras();
    // The negative test comes first, as the conversion to an unsigned type would turn -1 into a
    // huge value.
    if (*index < 0 || static_cast<std::size_t>(*index) >= cameras.size()) {
        return;
    }
    m_currentCameraIndex = *index;
    MakeLive(cameras[static_cast<std::size_t>(*index)]);
}

// Lowers all character cameras before raising the chosen one. The order matters because the chosen
// camera is normally in that list too and would otherwise drop back to standby. An empty `live`
// raises nothing but is still recorded with the setter.
void PlayerCameraSwitcher::MakeLive(const ICamerasProvider::VirtualCameraRef& live) {
    for (const ICamerasProvider::VirtualCameraRef& camera : m_camerasProvider->AllCharacterCameras()) {
        if (engine::cameras::VirtualCamera* standby = camera.Get()) {
            standby->SetPriority(STANDBY_PRIORITY);
        }
    }
    if (engine::cameras::VirtualCamera* camera = live.Get()) {
        camera->SetPriority(LIVE_PRIORITY);
    }
    m_cameraSetter->SetCharacterCamera(live);
}

}  // namespace GRVN::Game::Scene
