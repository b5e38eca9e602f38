/*
 * Wires a screen of buttons to the analytics module and the sample tracker. Waking connects the
 * listeners and then sets which buttons can be pressed, so the level buttons stay disabled until
 * the module reports itself initialized. Starting the module hands it the tracker, sends one start
 * and one end event, and refreshes the buttons.
 */
#include "QModules/Analytics/Samples/AnalyticsTest.h"

#include "QModules/Analytics/AnalyticsModule.h"
#include "QModules/Analytics/PropertyValueText.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void AnalyticsTest::Awake() {
    // A reference that resolves to nothing is skipped, so the screen works without some of its
    // buttons.
    const auto bind = [](const engine::Ref<engine::ui::Button>& button, auto listener) {
        if (engine::ui::Button* target = button.Get()) {
            target->onClick.AddListener(std::move(listener));
        }
    };
    bind(initButton, [this] { InitAnalytics(); });
    bind(quitButton, [this] { App().Quit(); });
    bind(track1Button, [this] { myGameTracker->TrackLevelStart(); });
    bind(track2Button, [this] { myGameTracker->TrackLevelEnd(); });
    bind(blockEventsButton, [this] { myGameTracker->SwitchBlockEvents(); });
    bind(endPointButton, [this] { SwitchEndPoint(); });
    bind(displayUserDataButton, [this] { DisplayUserData(); });
    UpdateButtonStates();
}

void AnalyticsTest::UpdateButtonStates() {
    const bool initialized = QModules::Analytics::AnalyticsModule::isInitialized();
    if (engine::ui::Button* button = initButton.Get()) {
        button->SetInteractable(!initialized);
    }
    for (const engine::Ref<engine::ui::Button>& track : {track1Button, track2Button}) {
        if (engine::ui::Button* button = track.Get()) {
            button->SetInteractable(initialized);
        }
    }
}

engine::Task<> AnalyticsTest::InitAnalytics() {
    // Works on a copy, so repeated calls do not pile up the tracker in the services member.
    QModules::Analytics::AnalyticsModuleServices started = services;
    started.trackers.push_back(myGameTracker);
    co_await QModules::Analytics::AnalyticsModule::Initialize(App().Scenes(), std::move(started));
    // Start comes before end because the end event reports the level that the start picked.
    myGameTracker->TrackLevelStart();
    myGameTracker->TrackLevelEnd();
    UpdateButtonStates();
}

void AnalyticsTest::SwitchEndPoint() {
    // The tracker switches even when there is no label to show the new name.
    const std::string name = myGameTracker->SwitchEndPoint();
    if (engine::ui::Text* label = endPointButtonLabel.Get()) {
        label->SetText(name);
    }
}

void AnalyticsTest::DisplayUserData() {
    for (const auto& [key, value] : QModules::Analytics::AnalyticsModule::GetAllUserData()) {
        engine::Log::Info(key + ": " + QModules::Analytics::PropertyValueText::ToText(value).value_or(""));
    }
}
