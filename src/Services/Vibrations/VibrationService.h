#pragma once

#include <chrono>
#include <memory>
#include <tuple>

#include "Services/Vibrations/IVibrationService.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/platform/PlatformInfo.h"

namespace engine::platform {
class Haptics;
}

namespace GRVN::Services::Vibrations {

// Plays the vibration types through the haptics plug-in: Default as its default vibration,
// Pop as one short vibration (on phones only), Peek and Nope as its patterns of those names.
class VibrationService final : public IVibrationService,
                               public engine::di::IInitializable,
                               public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<IVibrationService, engine::di::IInitializable, engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<engine::platform::Haptics>;
    static constexpr std::chrono::milliseconds POP_LENGTH{20};

    explicit VibrationService(std::shared_ptr<engine::platform::Haptics> haptics,
                              bool isMobilePlatform = engine::platform::IsMobilePlatform());

    // Initialises the plug-in.
    void Initialize() override;
    void Dispose() override {}

    void Vibrate(VibrationType vibrationType) override;
    void Cancel() override;
    void EnableVibration(bool enable) override { m_isEnabled = enable; }

    bool IsEnabled() const { return m_isEnabled; }

private:
    std::shared_ptr<engine::platform::Haptics> m_haptics;
    bool m_isMobilePlatform;
    bool m_isEnabled = true;
};

}  // namespace GRVN::Services::Vibrations
