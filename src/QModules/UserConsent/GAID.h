#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "QModules/UserConsent/AAdvertisingIdentifier.h"
#include "QModules/UserConsent/AdvertisingInfo.h"

namespace QModules::UserConsent {

// The advertising identifier of the platform's advertising services, read once, synchronously,
// at construction. A read that fails (no answer, or a fault) gives INVALID with tracking not
// allowed: without an identifier nothing may be tracked against one.
class GAID final : public AAdvertisingIdentifier {
public:
    // Asks the platform; empty, or a throw, when it cannot answer.
    using Reader = std::function<std::optional<AdvertisingInfo>()>;

    GAID(std::shared_ptr<engine::storage::ISettingsStore> settingsStore, Reader reader);

    bool isTrackingAllowed() const override { return !m_isLimitAdTrackingEnabled; }
    // There is no permission request on this platform.
    engine::Task<> RequestTrackingAuthorizationAsync() override { co_return; }

protected:
    engine::Task<std::string> GetInternal() override { co_return m_advertisingId; }

private:
    void GetAdvertisingInfo(const Reader& reader);

    std::string m_advertisingId;
    bool m_isLimitAdTrackingEnabled = true;
};

}  // namespace QModules::UserConsent
