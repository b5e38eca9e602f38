#pragma once

#include <memory>

#include "QModules/UserConsent/GAID.h"

namespace engine::platform {
class IAdvertisingIdentifier;
}

namespace QModules::UserConsent {

// The engine platform's advertising identifier as the reader the module's identifier asks.
class PlatformAdvertisingInfo {
public:
    // Reads `identifier` when called; a failed read, or none given, is no answer.
    static GAID::Reader Reader(std::shared_ptr<engine::platform::IAdvertisingIdentifier> identifier);
};

}  // namespace QModules::UserConsent
