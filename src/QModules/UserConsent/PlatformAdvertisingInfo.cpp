/*
 * Wraps the platform's identifier in a callable that maps a successful read to a value and
 * everything else to an empty optional.
 */
#include "QModules/UserConsent/PlatformAdvertisingInfo.h"

#include <utility>

#include "engine/platform/IAdvertisingIdentifier.h"

namespace QModules::UserConsent {

GAID::Reader PlatformAdvertisingInfo::Reader(std::shared_ptr<engine::platform::IAdvertisingIdentifier> identifier) {
    // The closure shares ownership of the identifier, which therefore lives as long as the reader,
    // and every call reads afresh.
    return [identifier = std::move(identifier)]() -> std::optional<AdvertisingInfo> {
        if (!identifier) {
            return std::nullopt;
        }
        engine::platform::AdvertisingIdInfo info = identifier->Read();
        if (!info.succeeded) {
            return std::nullopt;
        }
        return AdvertisingInfo{std::move(info.id), info.limitAdTracking};
    };
}

}  // namespace QModules::UserConsent
