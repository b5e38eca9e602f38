#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "QModules/Analytics/AUserData.h"
#include "QModules/Analytics/EProgressionEvent.h"
#include "QModules/Analytics/ETrackingEndpoint.h"
#include "QModules/Analytics/PropertyMap.h"
#include "QModules/Analytics/SessionInterruptionToken.h"
#include "QModules/Analytics/UserDataLoader.h"
#include "engine/core/Event.h"

namespace engine::storage {
class ISettingsStore;
}

namespace QModules::Analytics {

// ATrackerAsset<> is the base of every tracker; ATrackerAsset<T> adds the tracker's user data T.
template <typename T = void>
class ATrackerAsset;

// The base of every analytics tracker: a settings asset that game code or a module owns and
// that reports events through its protected Track operations. Those raise the static
// notifications below, which the analytics module subscribes to once when it starts; until
// then a report is logged as an error and lost. Main thread only.
template <>
class ATrackerAsset<void> {
public:
    using EventTracked = engine::Event<std::string_view, const PropertyMap*, ETrackingEndpoint>;
    using RevenueTracked = engine::Event<std::string_view, int32_t, float>;
    using AdRevenueTracked =
        engine::Event<std::optional<double>, std::string_view, std::string_view, std::string_view, ETrackingEndpoint>;

    // (eventName, eventData or null, endPoint).
    static inline EventTracked onEventTracked;
    // (itemId, quantity, priceInUsd).
    static inline RevenueTracked onRevenueTracked;
    // (revenue, adRevenueNetwork, adRevenueUnit, adRevenuePlacement, endPoint).
    static inline AdRevenueTracked onAdRevenueTracked;

    virtual ~ATrackerAsset() = default;
    ATrackerAsset(const ATrackerAsset&) = delete;
    ATrackerAsset& operator=(const ATrackerAsset&) = delete;

    // The tracker's place among trackers, ascending.
    virtual int32_t executionOrder() const { return 0; }
    virtual AUserData& GetUserData() = 0;
    // Called once by the analytics module after the run's first play session opened.
    virtual void Initialize() = 0;
    // Called for every event before its data is merged.
    virtual void OnBeforeTrackEvent(std::string_view /*eventName*/) {}
    // May add keys to the event's merged properties.
    virtual void PopulateExtraEventData(std::string_view /*eventName*/, PropertyMap& /*eventData*/) {}
    // Called when the application is paused or resumed.
    virtual void OnPauseChanged(bool /*paused*/) {}

    SessionInterruptionToken& interruptionToken() { return m_interruptionToken; }
    const SessionInterruptionToken& interruptionToken() const { return m_interruptionToken; }

    // The simple name of the tracker's own class ("GameConfigurationTracker"), which names the
    // caller in the error of a report made too early.
    std::string GetTrackerClassName() const;

protected:
    ATrackerAsset() = default;

    void TrackEvent(std::string_view eventName, const PropertyMap* eventData, ETrackingEndpoint endPoint) const;
    void TrackRevenue(std::string_view itemId, int32_t quantity, float priceInUsd) const;
    void TrackAdRevenue(std::optional<double> revenue, std::string_view adRevenueNetwork,
                        std::string_view adRevenueUnit, std::string_view adRevenuePlacement,
                        ETrackingEndpoint endPoint) const;
    // Tracks the milestone's name ("D3PROGRESSION_TOP_5") to the attribution service.
    void TrackProgressionEvent(EProgressionEvent progressionEvent, const PropertyMap* callbackParameters) const;

private:
    // Whether the module listens; when not, logs the error naming this tracker.
    bool CheckSubscribed(bool subscribed) const;

    SessionInterruptionToken m_interruptionToken;
};

// A tracker with user data T, loaded from stored settings under storedSettingsKey() on the first
// read of userData() and kept for the tracker's life (see UserDataLoader).
template <typename T>
class ATrackerAsset : public ATrackerAsset<void> {
public:
    static_assert(UserDataRecord<T>, "a tracker's user data derives from AUserData and is a JSON record");

    // The stored-settings key of the tracker's user data.
    virtual std::string storedSettingsKey() const = 0;

    T& userData() {
        if (!m_userData) {
            m_userData = UserDataLoader::Load<T>(m_settingsStore, storedSettingsKey());
        }
        return *m_userData;
    }

    AUserData& GetUserData() override { return userData(); }

protected:
    explicit ATrackerAsset(std::shared_ptr<engine::storage::ISettingsStore> settingsStore)
        : m_settingsStore(std::move(settingsStore)) {}

    // Scratch properties that a subclass empties and reuses to build its events.
    PropertyMap eventData;

private:
    std::shared_ptr<engine::storage::ISettingsStore> m_settingsStore;
    std::optional<T> m_userData;
};

}  // namespace QModules::Analytics
