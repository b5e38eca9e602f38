/*
 * Sends events and ad revenue to the platform's attribution service and passes on the attribution
 * it answers with. Answers and deep links arrive in callbacks, cross to the main thread through
 * the hand-off and then reach the handlers given to the adapter. Meanwhile a timer releases the
 * install parameters if no answer has come in time. Progression events are filtered on the way out
 * by the days since install and by a list of names already sent, which is read from stored
 * settings at construction and rewritten after each progression event.
 */
#include "QModules/Analytics/Adapters/AdjustAdapterEnabled.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "QModules/Analytics/Adapters/AttributionHandOff.h"
#include "QModules/Analytics/AdjustAttributionWrapper.h"
#include "QModules/Analytics/AnalyticsDebug.h"
#include "QModules/Analytics/AnalyticsModuleSettings.h"
#include "QModules/Analytics/AnalyticsModuleTracker.h"
#include "QModules/Analytics/EProgressionEvent.h"
#include "QModules/Analytics/InstallParameters.h"
#include "QModules/Analytics/JsonListUtility.h"
#include "QModules/Analytics/PropertyValueText.h"
#include "engine/async/Awaitables.h"
#include "engine/platform/IAttribution.h"
#include "engine/storage/ISettingsStore.h"

namespace QModules::Analytics {

AdjustAdapterEnabled::AdjustAdapterEnabled(std::shared_ptr<const AnalyticsModuleSettings> settings,
                                           std::shared_ptr<AnalyticsModuleTracker> analyticsTracker,
                                           AttributionChanged onAttributionChanged,
                                           std::shared_ptr<engine::platform::IAttribution> attribution,
                                           std::shared_ptr<engine::storage::ISettingsStore> settingsStore,
                                           engine::MainThreadQueue& mainThread)
    : m_settings(std::move(settings)),
      m_analyticsTracker(std::move(analyticsTracker)),
      m_onAttributionChanged(std::move(onAttributionChanged)),
      m_attribution(std::move(attribution)),
      m_settingsStore(std::move(settingsStore)),
      m_handOff(AttributionHandOff::Create(
          mainThread, [this](const engine::platform::AttributionData& data) { OnAttributionOnMainThread(data); },
          [this](const std::string& link) {
              // Checked at delivery, not at construction, so a handler assigned later still
              // receives links that arrive after it.
              if (OnDeferredDeeplinkReceived) {
                  OnDeferredDeeplinkReceived(link);
              }
          })) {
    // A missing store is treated like a missing entry: both give the text "{}" to parse.
    const std::string stored =
        m_settingsStore ? m_settingsStore->GetString(PROGRESSION_EVENTS_TRACKED_KEY, "{}") : std::string("{}");
    m_progressionEventsTracked = JsonListUtility::FromJson<std::string>(stored);
}

AdjustAdapterEnabled::~AdjustAdapterEnabled() {
    // The hand-off is closed first because its handlers hold a bare `this`. The service's
    // callbacks are then replaced with empty ones, so it no longer calls into this adapter's
    // hand-off.
    m_handOff->Close();
    m_attribution->SetAttributionCallback({});
    m_attribution->SetDeferredDeeplinkCallback({});
    m_lifetime.Cancel();
}

int32_t AdjustAdapterEnabled::ToAdjustEnvironment(EnvironmentType environment) {
    // There is no default branch, so a number outside the enum, such as one cast from a bad
    // setting, falls through to the exception.
    switch (environment) {
        case EnvironmentType::Development:
            return engine::platform::AttributionConfig::ENVIRONMENT_SANDBOX;
        case EnvironmentType::Production:
            return engine::platform::AttributionConfig::ENVIRONMENT_PRODUCTION;
    }
    throw std::out_of_range("adjustEnvironment is out of range: " + std::to_string(static_cast<int32_t>(environment)));
}

int32_t AdjustAdapterEnabled::ToAdjustLogLevel(LogLevel logLevel) {
    const auto value = static_cast<int32_t>(logLevel);
    if (value < static_cast<int32_t>(LogLevel::Verbose) || value > static_cast<int32_t>(LogLevel::Suppress)) {
        throw std::out_of_range("adjustLogLevel is out of range: " + std::to_string(value));
    }
    // The service's scale sits one above the settings' own, so an accepted level of 3 is passed on
    // as 4. The range check comes first because the shift would turn a bad value into another
    // plausible number.
    return value + 1;
}

void AdjustAdapterEnabled::Initialize(InstallParameters& installParameters) {
    AnalyticsDebug::Log("Initialize Adjust");
    engine::platform::AttributionConfig config;
    config.appToken = m_settings->adjustAppToken();
    // An invalid environment or log level throws while the configuration is still being filled,
    // before a callback is registered or the service is started.
    config.environment = ToAdjustEnvironment(m_settings->adjustEnvironment);
    config.allowSuppressLogLevel = true;
    config.logLevel = ToAdjustLogLevel(m_settings->adjustLogLevel);
    config.sendInBackground = true;
    config.eventBuffering = true;
    config.urlStrategy = std::string(URL_STRATEGY);
    config.costDataInAttribution = true;

    // Both callbacks hold the hand-off weakly: the service does not keep it alive, and a call that
    // comes after the adapter is gone fails to lock and does nothing. They are registered before
    // `Start` so that an early answer is not missed.
    m_attribution->SetDeferredDeeplinkCallback(
        [weak = std::weak_ptr<AttributionHandOff>(m_handOff)](const std::string& link) {
            if (const std::shared_ptr<AttributionHandOff> handOff = weak.lock()) {
                handOff->DeliverDeeplink(link);
            }
        });
    m_attribution->SetAttributionCallback(
        [weak = std::weak_ptr<AttributionHandOff>(m_handOff)](const engine::platform::AttributionData& data) {
            if (const std::shared_ptr<AttributionHandOff> handOff = weak.lock()) {
                handOff->Deliver(data);
            }
        });
    CheckForAttributionTimeout(installParameters);
    m_attribution->Start(config);
}

void AdjustAdapterEnabled::OnAttributionOnMainThread(const engine::platform::AttributionData& attribution) {
    // Set before the simulated delay, so the timeout judges when the answer arrived and not when
    // it was applied. With a limit of 5 seconds and a delay of 3, an answer at 4 seconds is
    // applied at 7 and no timeout is declared.
    m_attributionArrived = true;
    ApplyAttribution(attribution);
}

// Takes the data by value because the coroutine may wait, and the caller's reference could end
// before it resumes.
engine::Task<> AdjustAdapterEnabled::ApplyAttribution(engine::platform::AttributionData attribution) {
    // Seconds become whole milliseconds, so 1.5 gives 1500. Zero, a negative value or less than
    // one millisecond skips the wait.
    const auto delay = static_cast<int64_t>(m_settings->simulateDelayForInstallParameters * 1000.0f);
    if (delay > 0) {
        co_await engine::WaitRealMilliseconds(delay);
    }
    if (m_onAttributionChanged) {
        m_onAttributionChanged(AdjustAttributionWrapper(std::move(attribution)));
    }
}

engine::Task<> AdjustAdapterEnabled::CheckForAttributionTimeout(InstallParameters& installParameters) {
    // Fractions of a second are dropped: a limit of 5.9 waits 5000 milliseconds, and one below 1
    // waits 0. The install parameters are used again after the wait, so they must live at least
    // that long.
    const auto wholeSeconds = static_cast<int64_t>(std::trunc(m_settings->maxWaitForInstallParameters));
    co_await engine::WaitRealMilliseconds(wholeSeconds * 1000);
    if (!m_attributionArrived) {
        installParameters.Timeout();
    }
}

void AdjustAdapterEnabled::TrackEvent(std::string_view eventName, const PropertyMap* parameters) {
    if (!CanTrackEvent(eventName)) {
        return;
    }
    engine::platform::IAttribution::CallbackParameters callbackParameters;
    // Null parameters are allowed and send the event with an empty list.
    if (parameters != nullptr) {
        static const std::string nullText = "null";
        for (const auto& [key, value] : *parameters) {
            callbackParameters.emplace_back(key, PropertyValueText::ToText(value, nullText));
        }
    }
    m_attribution->TrackEvent(eventName, callbackParameters);
    // Must come after the check above: a name recorded earlier would make
    // `CanTrackProgressionEvent` refuse the very event being sent.
    TrackProgressionEvent(eventName);
}

void AdjustAdapterEnabled::AdRevenueTracked(std::optional<double> revenue, std::string_view adRevenueNetwork,
                                            std::string_view adRevenueUnit, std::string_view adRevenuePlacement) {
    // A missing revenue is reported as 0.0 rather than skipped, and the currency is fixed to US
    // dollars. The progression filter plays no part here.
    m_attribution->TrackAdRevenue(AD_REVENUE_SOURCE, revenue.value_or(0.0), "USD", adRevenueNetwork, adRevenueUnit,
                                  adRevenuePlacement);
}

bool AdjustAdapterEnabled::CanTrackEvent(std::string_view eventName) {
    // Ordinary events pass without limit; only names that match an `EProgressionEvent` value go on
    // to the second test.
    return !IsProgressionEvent(eventName) || CanTrackProgressionEvent(eventName);
}

bool AdjustAdapterEnabled::IsProgressionEvent(std::string_view eventName) {
    return engine::EnumFromString<EProgressionEvent>(eventName).has_value();
}

bool AdjustAdapterEnabled::CanTrackProgressionEvent(std::string_view eventName) {
    // The comparison is strict, so the day equal to the limit is already too late. Within the
    // limit a name passes only while it is absent from the sent list.
    return m_analyticsTracker->daysAfterInstall() < PROGRESSION_MAX_DAYS_AFTER_INSTALL &&
           std::find(m_progressionEventsTracked.begin(), m_progressionEventsTracked.end(), eventName) ==
               m_progressionEventsTracked.end();
}

// Written and saved at once: a progression event is sent once per install, also across a crash.
void AdjustAdapterEnabled::TrackProgressionEvent(std::string_view eventName) {
    if (!IsProgressionEvent(eventName)) {
        return;
    }
    // Added in memory first, so even without a store repeats are refused for this adapter's
    // lifetime, though not after a restart.
    m_progressionEventsTracked.emplace_back(eventName);
    if (m_settingsStore) {
        m_settingsStore->SetString(PROGRESSION_EVENTS_TRACKED_KEY,
                                   JsonListUtility::ToJson(m_progressionEventsTracked, false));
        m_settingsStore->Save();
    }
}

}  // namespace QModules::Analytics
