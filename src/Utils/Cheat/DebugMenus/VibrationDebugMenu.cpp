/*
 * Builds its buttons from the enum's value and name tables, so a new pattern listed there gets a
 * button without a change here. Clicks go to the service that Initialize stored.
 */
#include "Utils/Cheat/DebugMenus/VibrationDebugMenu.h"

#include "QModules/Tavrel/DebugMenuTypes.h"
#include "QModules/Tavrel/IContainer.h"
#include "Services/Vibrations/IVibrationService.h"
#include "Utils/Enums/EnumInfo.h"
#include "engine/di/Container.h"

namespace GRVN::Utils::Cheat::DebugMenus {

TAVREL_DEBUG_MENU(VibrationDebugMenu)

using Services::Vibrations::VibrationType;

void VibrationDebugMenu::Initialize() {
    m_vibrationService = DiContainer()->TryResolve<Services::Vibrations::IVibrationService>();
    ::Tavrel::IContainer& container = *Container();
    container.Label("Crossplatform");
    const auto& values = EnumInfo<VibrationType>::Values();
    const auto& names = EnumInfo<VibrationType>::Names();
    // One index reads both tables, so names must match values entry for entry.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const VibrationType type = values[i];
        if (type == VibrationType::None) {
            continue;
        }
        // The pattern is copied into the callback because the loop variable is gone by the time of
        // a click. With no service the button does nothing.
        container.Button(std::string(names[i])).OnClick([this, type] {
            if (m_vibrationService) {
                m_vibrationService->Vibrate(type);
            }
        });
    }
}

}  // namespace GRVN::Utils::Cheat::DebugMenus
