#pragma once

#include <functional>
#include <string>

namespace Tavrel {

template <typename T>
class ILabelWithValue {
public:
    virtual ~ILabelWithValue() = default;
    // Used from the next time the value text is drawn.
    virtual ILabelWithValue& CustomNaming(std::function<std::string(const T&)> namingFunction) = 0;
};

}  // namespace Tavrel
