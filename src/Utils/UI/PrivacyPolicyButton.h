/*
 * Supplies the address that the inherited click handling opens; the string is static, so the
 * returned reference outlives any button.
 */
#pragma once

#include <string>

#include "Utils/UI/LegalPageButton.h"

namespace GRVN::Game::UI::Utils {

// Opens the privacy policy.
class PrivacyPolicyButton : public LegalPageButton {
public:
    static inline const std::string PrivacyPolicyURL = "https://grvn.example/privacy-policy";
    const std::string& Url() const override { return PrivacyPolicyURL; }
};

}  // namespace GRVN::Game::UI::Utils
