#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "QModules/EditorSupport/IValidatable.h"
#include "QModules/GameConfiguration/GameConfigurationTracker.h"

namespace QModules::GameConfiguration::ConfigLoader {

// The base of the configuration loaders, settings assets that load a configuration root each in
// their own way and report the loaded variant to the module's tracker.
class ADataLoader : public EditorSupport::IValidatable {
public:
    ~ADataLoader() override = default;
    ADataLoader(const ADataLoader&) = delete;
    ADataLoader& operator=(const ADataLoader&) = delete;

    // The tracker the asset names; null when it names none.
    const std::shared_ptr<GameConfigurationTracker>& tracker() const { return m_tracker; }

    // Hands the loaded variant's name to the tracker; without a tracker nothing is reported.
    void SetCurrentConfig(std::string_view config) const;

protected:
    explicit ADataLoader(std::shared_ptr<GameConfigurationTracker> tracker) : m_tracker(std::move(tracker)) {}

private:
    std::shared_ptr<GameConfigurationTracker> m_tracker;
};

}  // namespace QModules::GameConfiguration::ConfigLoader
