#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tavrel {

template <typename T>
class IDropdown {
public:
    virtual ~IDropdown() = default;
    // The dropdown watches the list it is given: changes made to it in place are picked up
    // within a frame while the dropdown is visible.
    virtual IDropdown& ProvideNewOptions(std::shared_ptr<std::vector<T>> options) = 0;
    virtual IDropdown& CustomNaming(std::function<std::string(const T&)> namingFunction) = 0;
    virtual IDropdown& OnValueChanged(std::function<void(const T&)> action) = 0;
};

}  // namespace Tavrel
