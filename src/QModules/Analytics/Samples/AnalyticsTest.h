#pragma once

#include <memory>

#include "QModules/Analytics/AnalyticsModuleServices.h"
#include "QModules/Analytics/Samples/MyGameAnalyticsTracker.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The analytics module's sample screen: buttons that start the module, report the sample
// tracker's level events, quit, block session handling, show the user data and switch the
// endpoint. The game's own flow never loads it. Set the references before the object wakes.
class AnalyticsTest final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> initButton;
    engine::Ref<engine::ui::Button> track1Button;
    engine::Ref<engine::ui::Button> track2Button;
    engine::Ref<engine::ui::Button> quitButton;
    engine::Ref<engine::ui::Button> blockEventsButton;
    engine::Ref<engine::ui::Button> displayUserDataButton;
    engine::Ref<engine::ui::Button> endPointButton;
    engine::Ref<engine::ui::Text> endPointButtonLabel;
    std::shared_ptr<MyGameAnalyticsTracker> myGameTracker;
    // What the module is started with; the sample tracker is added to its trackers.
    QModules::Analytics::AnalyticsModuleServices services;

    engine::Task<> InitAnalytics();
    void UpdateButtonStates();
    void SwitchEndPoint();
    // One log line per user property: the key, ": " and the value's text.
    void DisplayUserData();

protected:
    void Awake() override;
};
