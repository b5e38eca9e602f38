#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tavrel {

template <typename T>
class IShowForEach {
public:
    virtual ~IShowForEach() = default;
    virtual IShowForEach& ProvideNewOptions(std::shared_ptr<std::vector<T>> options) = 0;
    virtual IShowForEach& CustomNaming(std::function<std::string(const T&)> namingFunction) = 0;
    virtual IShowForEach& OnValueChanged(std::function<void(const T&)> action) = 0;
    // With it, the picker hides and every item's block shows.
    virtual IShowForEach& ShowEverything(bool everything = true) = 0;
};

}  // namespace Tavrel
