#pragma once

#include "Services/Vibrations/VibrationType.h"

namespace GRVN::Services::Vibrations {

// Haptic feedback by pattern. Main thread only.
class IVibrationService {
public:
    virtual ~IVibrationService() = default;

    // Plays the type's pattern while vibration is enabled; None and unknown values play nothing.
    virtual void Vibrate(VibrationType vibrationType) = 0;
    // Stops a running vibration while vibration is enabled.
    virtual void Cancel() = 0;
    virtual void EnableVibration(bool enable) = 0;
};

}  // namespace GRVN::Services::Vibrations
