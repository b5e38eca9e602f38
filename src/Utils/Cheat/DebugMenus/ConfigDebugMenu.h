#pragma once

#include <memory>
#include <string>

#include "Utils/Cheat/DebugMenus/GRVNDebugMenu.h"

namespace GRVN::Services::Configs {
class Config;
}

namespace GRVN::Utils::Cheat::DebugMenus {

// "Config": the configuration's variant and its "main" version row (empty texts while no
// configuration, or no such row, is held).
class ConfigDebugMenu final : public GRVNDebugMenu {
public:
    std::string Name() const override { return "Config"; }
    void Initialize() override;

private:
    std::shared_ptr<Services::Configs::Config> m_config;
};

}  // namespace GRVN::Utils::Cheat::DebugMenus
