/*
 * Supplies the address that the inherited click handling opens; being static, the string is shared
 * by all instances and outlives them.
 */
#pragma once

#include <string>

#include "Utils/UI/LegalPageButton.h"

namespace GRVN::Game::UI::Utils {

// Opens the terms of service.
class TermsOfServiceButton : public LegalPageButton {
public:
    static inline const std::string TermsOfServiceURL = "https://grvn.example/terms-of-service";
    const std::string& Url() const override { return TermsOfServiceURL; }
};

}  // namespace GRVN::Game::UI::Utils
