/*
 * Forwards the start, events and revenue to the platform's product-analytics service, applying the
 * module's settings and converting property maps to the service's form. Initialize configures the
 * service; TrackEvent then replaces the user properties before each event. The adapter queues
 * nothing itself.
 */
#include "QModules/Analytics/Adapters/AmplitudeAdapterEnabled.h"

#include <fmt/format.h>

#include <utility>

#include "QModules/Analytics/Adapters/PlatformProperties.h"
#include "QModules/Analytics/AnalyticsDebug.h"
#include "QModules/Analytics/AnalyticsModuleSettings.h"
#include "engine/platform/IProductAnalytics.h"

namespace QModules::Analytics {

AmplitudeAdapterEnabled::AmplitudeAdapterEnabled(std::shared_ptr<const AnalyticsModuleSettings> settings,
                                                 std::optional<std::string> customUserId,
                                                 std::shared_ptr<engine::platform::IProductAnalytics> productAnalytics)
    : m_settings(std::move(settings)),
      m_customUserId(std::move(customUserId)),
      m_productAnalytics(std::move(productAnalytics)) {}

void AmplitudeAdapterEnabled::Initialize() {
    AnalyticsDebug::Log("Initialize Amplitude");
    m_productAnalytics->SetLogging(m_settings->enableAmplitudeLogs);
    m_productAnalytics->Initialize(m_settings->amplitudeApiKey);
    // Neither a missing nor an empty id is passed on.
    if (m_customUserId && !m_customUserId->empty()) {
        m_productAnalytics->SetUserId(*m_customUserId);
    }
    // The settings say what to track while the service is told what to disable, so each flag is
    // negated: trackCity = false becomes disableCity = true.
    m_productAnalytics->SetTrackingOptions({{"disableCity", !m_settings->trackCity},
                                            {"disableIPAddress", !m_settings->trackIPAddress},
                                            {"disableIDFV", !m_settings->trackIDFV},
                                            {"disableIDFA", !m_settings->trackIDFA},
                                            {"disableCountry", !m_settings->trackCountry},
                                            {"disableCarrier", !m_settings->trackCarrier},
                                            {"disableADID", !m_settings->trackAdvertisingId}});
}

void AmplitudeAdapterEnabled::TrackEvent(std::string_view eventName, const PropertyMap* eventData,
                                         const PropertyMap* userData) {
    // Clearing before setting keeps a property that userData lacks from staying on from an earlier
    // event, and both must come before LogEvent. A null userData converts to an empty list.
    m_productAnalytics->ClearUserProperties();
    m_productAnalytics->SetUserProperties(PlatformProperties::Convert(userData));
    m_productAnalytics->LogEvent(eventName, PlatformProperties::Convert(eventData));
}

void AmplitudeAdapterEnabled::UploadEvents() {
    m_productAnalytics->UploadEvents();
}

void AmplitudeAdapterEnabled::TrackRevenue(std::string_view itemId, int32_t quantity, float priceInUSD) {
    // Quantity and price are passed on separately and are not multiplied here.
    m_productAnalytics->LogRevenue(itemId, quantity, static_cast<double>(priceInUSD));
    AnalyticsDebug::Log(
        fmt::format("TrackRevenue [{0}]:\nQuantity: {1}\nPrice in USD: {2}", itemId, quantity, priceInUSD));
}

}  // namespace QModules::Analytics
