/*
 * Maps each vibration type to a call on the haptics plug-in, behind a single enabled flag that
 * starts out true. Initialize does not look at the flag, so the plug-in is set up even while
 * vibration is off.
 */
#include "Services/Vibrations/VibrationService.h"

#include <utility>

#include "engine/platform/Haptics.h"

namespace GRVN::Services::Vibrations {

VibrationService::VibrationService(std::shared_ptr<engine::platform::Haptics> haptics, bool isMobilePlatform)
    : m_haptics(std::move(haptics)), m_isMobilePlatform(isMobilePlatform) {}

void VibrationService::Initialize() {
    m_haptics->Init();
}

void VibrationService::Vibrate(VibrationType vibrationType) {
    if (!m_isEnabled) {
        return;
    }
    // There is no default label: a value outside the enum matches no case and plays nothing.
    switch (vibrationType) {
        case VibrationType::Default:
            m_haptics->Vibrate();
            break;
        case VibrationType::Pop:
            if (m_isMobilePlatform) {
                m_haptics->Vibrate(POP_LENGTH);
            }
            break;
        case VibrationType::Peek:
            m_haptics->VibratePeek();
            break;
        case VibrationType::Nope:
            m_haptics->VibrateNope();
            break;
        case VibrationType::None:
            break;
    }
}

// Does nothing once vibration is disabled, so a running vibration has to be cancelled before the
// flag is turned off.
void VibrationService::Cancel() {
    if (m_isEnabled) {
        m_haptics->Cancel();
    }
}

}  // namespace GRVN::Services::Vibrations
