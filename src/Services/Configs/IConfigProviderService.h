#pragma once

#include <memory>

namespace QModules::GameConfiguration::ConfigLoader {
class ConfigData;
}

namespace GRVN::Services::Configs {

// Gives the held game configuration.
class IConfigProviderService {
public:
    virtual ~IConfigProviderService() = default;

    // The configuration last accepted, shared read-only; null until a load is accepted.
    virtual std::shared_ptr<const QModules::GameConfiguration::ConfigLoader::ConfigData> ConfigData() const = 0;
};

}  // namespace GRVN::Services::Configs
