#pragma once

#include <memory>
#include <tuple>

#include "Services/Police/IPoliceConfigService.h"
#include "engine/di/Dependencies.h"

namespace GRVN::Services::Configs {
class Config;
}

namespace GRVN::Services::Police {

// Answers police rows from the configuration's police tab. Before a configuration is loaded the
// tab is empty and every lookup answers none. Main thread only.
class PoliceConfigService : public IPoliceConfigService {
public:
    using Interfaces = std::tuple<IPoliceConfigService>;
    using Inject = engine::di::Dependencies<Configs::Config>;
    explicit PoliceConfigService(std::shared_ptr<Configs::Config> config);

    const PoliceTab& GetPolice() const override;
    std::optional<PoliceRow> GetPoliceById(std::string_view id) const override;
    std::optional<PoliceRow> GetPoliceByLevel(int32_t level) const override;

private:
    std::shared_ptr<Configs::Config> m_config;
};

}  // namespace GRVN::Services::Police
