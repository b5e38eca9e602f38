/*
 * Reports `config` as it stands, so the initial "UNDEFINED" is reported until it is replaced.
 */
#include "QModules/GameConfiguration/GameConfigurationUserData.h"

namespace QModules::GameConfiguration {

void GameConfigurationUserData::Populate(Analytics::PropertyMap& dictionary) const {
    dictionary.Add("config", config);
}

}  // namespace QModules::GameConfiguration
