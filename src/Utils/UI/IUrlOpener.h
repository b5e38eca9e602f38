#pragma once

#include <string>

namespace GRVN::Game::UI::Utils {

// Opens a web page in the system's browser.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace GRVN::Game::UI::Utils
