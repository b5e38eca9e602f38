#pragma once

#include <memory>
#include <string>
#include <utility>

#include "QModules/Analytics/ATrackerAsset.h"
#include "QModules/Analytics/EmptyUserData.h"

namespace QModules::Analytics {

// A base for trackers without user data of their own.
class NoUserDataTrackerAsset : public ATrackerAsset<EmptyUserData> {
public:
    std::string storedSettingsKey() const override { return "NO_USER_DATA"; }
    void Initialize() override {}

protected:
    explicit NoUserDataTrackerAsset(std::shared_ptr<engine::storage::ISettingsStore> settingsStore)
        : ATrackerAsset<EmptyUserData>(std::move(settingsStore)) {}
};

}  // namespace QModules::Analytics
