#pragma once

#include <functional>

namespace Tavrel {

// A check box or toggle button of the debug menu.
class ICheckBox {
public:
    virtual ~ICheckBox() = default;
    // Replaces the change callback; it hears user toggles and changes read from the getter.
    virtual ICheckBox& OnValueChanged(std::function<void(bool)> action) = 0;
};

}  // namespace Tavrel
