#pragma once

#include <memory>
#include <string>

#include "Utils/Cheat/DebugMenus/GRVNDebugMenu.h"

namespace GRVN::Services::Vibrations {
class IVibrationService;
}

namespace GRVN::Utils::Cheat::DebugMenus {

// "Vibration": one button per vibration pattern but None, in ascending order of value; the
// buttons leave the menu open.
class VibrationDebugMenu final : public GRVNDebugMenu {
public:
    std::string Name() const override { return "Vibration"; }
    void Initialize() override;

private:
    std::shared_ptr<Services::Vibrations::IVibrationService> m_vibrationService;
};

}  // namespace GRVN::Utils::Cheat::DebugMenus
