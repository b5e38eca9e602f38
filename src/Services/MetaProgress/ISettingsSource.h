#pragma once

namespace QModules::GameConfiguration::ConfigLoader {
class Settings;
}

namespace GRVN::Services::MetaProgress {

// Where the meta progress reads the global tuning values (the settings row "main") at each
// computation, so that a configuration loaded later is seen.
class ISettingsSource {
public:
    virtual ~ISettingsSource() = default;
    virtual const QModules::GameConfiguration::ConfigLoader::Settings& Settings() const = 0;
};

}  // namespace GRVN::Services::MetaProgress
