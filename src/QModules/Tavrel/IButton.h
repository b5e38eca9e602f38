#pragma once

#include <functional>

namespace Tavrel {

// A push button of the debug menu.
class IButton {
public:
    virtual ~IButton() = default;
    // Replaces the click action.
    virtual IButton& OnClick(std::function<void()> action) = 0;
    // After the click action (also when there is none), hide every debug menu.
    virtual IButton& HideMenuOnClick() = 0;
    // Polled once per frame while visible: the button takes clicks only while it answers true.
    virtual IButton& Interactable(std::function<bool()> interactable) = 0;
};

}  // namespace Tavrel
