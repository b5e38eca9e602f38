/*
 * Keeps the factories that Add collects and runs each of them on every CreateAll call, so two
 * calls give separate page objects.
 */
#include "QModules/Tavrel/DebugMenuTypes.h"

namespace Tavrel {

std::vector<std::shared_ptr<ADebugMenu>> DebugMenuTypes::CreateAll() {
    std::vector<std::shared_ptr<ADebugMenu>> menus;
    menus.reserve(Factories().size());
    for (Factory factory : Factories()) {
        menus.push_back(factory());
    }
    return menus;
}

std::vector<DebugMenuTypes::Factory>& DebugMenuTypes::Factories() {
    static std::vector<Factory> factories;
    return factories;
}

}  // namespace Tavrel
