/*
 * Passes a loaded variant's name on to the tracker, if the loader was given one.
 */
#include "QModules/GameConfiguration/ConfigLoader/ADataLoader.h"

namespace QModules::GameConfiguration::ConfigLoader {

void ADataLoader::SetCurrentConfig(std::string_view config) const {
    if (m_tracker != nullptr) {
        m_tracker->SetCurrentConfig(config);
    }
}

}  // namespace QModules::GameConfiguration::ConfigLoader
