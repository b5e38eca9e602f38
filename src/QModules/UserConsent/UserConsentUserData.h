#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "QModules/Analytics/AUserData.h"
#include "engine/json/Field.h"
#include "engine/json/Record.h"

namespace QModules::UserConsent {

class UserConsentModule;

// The consent tracker's user data. It stores nothing of its own: its two user properties are
// read from the module each time the analytics module collects them.
class UserConsentUserData final : public Analytics::AUserData {
public:
    void InitializeUserData() override {}
    bool IsValid() const override { return true; }
    // Adds "ads_personalized" (the player's own answer to the personalised-ads question; false
    // while never asked) and "isLAT" (whether ad tracking is allowed, not its negation). Adds
    // nothing once the module is gone or when it cannot be set up.
    void Populate(Analytics::PropertyMap& dictionary) const override;
    std::string ToJson() const override { return engine::json::ToText(*this); }

    // The module the properties are read from; not part of the stored record.
    void Setup(std::weak_ptr<UserConsentModule> module) { m_module = std::move(module); }

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"storedSettingsKey", &UserConsentUserData::storedSettingsKey}};
    }

private:
    std::weak_ptr<UserConsentModule> m_module;
};

}  // namespace QModules::UserConsent
