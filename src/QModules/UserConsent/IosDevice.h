#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace QModules::UserConsent {

// What the phone tells of itself for the tracking request: its system version and the
// advertising settings. The default provider stands in where there is no such phone.
class IosDevice {
public:
    struct Version {
        int32_t major = 0;
        int32_t minor = 0;

        auto operator<=>(const Version&) const = default;
    };

    class IProvider {
    public:
        virtual ~IProvider() = default;
        virtual std::string systemVersion() const = 0;
        virtual bool advertisingTrackingEnabled() const = 0;
        virtual std::optional<std::string> advertisingIdentifier() const = 0;
    };

    // Answers "0.0", false and no identifier.
    class DefaultProvider final : public IProvider {
    public:
        std::string systemVersion() const override { return "0.0"; }
        bool advertisingTrackingEnabled() const override { return false; }
        std::optional<std::string> advertisingIdentifier() const override { return std::nullopt; }
    };

    explicit IosDevice(std::shared_ptr<const IProvider> provider = std::make_shared<DefaultProvider>())
        : m_provider(std::move(provider)) {}

    // The provider's text as major.minor; 0.0 when it does not read as one.
    Version systemVersion() const { return ParseVersion(m_provider->systemVersion()); }
    bool advertisingTrackingEnabled() const { return m_provider->advertisingTrackingEnabled(); }
    std::optional<std::string> advertisingIdentifier() const { return m_provider->advertisingIdentifier(); }

    // "14", "14.5" and "14.5.1" read as 14.0, 14.5 and 14.5; anything else as 0.0.
    static Version ParseVersion(const std::string& text);

private:
    std::shared_ptr<const IProvider> m_provider;
};

}  // namespace QModules::UserConsent
