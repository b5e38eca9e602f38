#pragma once

#include <optional>
#include <string>

#include "QModules/Analytics/PropertyValue.h"

namespace QModules::Analytics {

// The default text form of a property value: a text as it is, an integer in decimal digits, a
// float in its shortest form that reads back the same, a flag as "True" or "False"; none has no
// text.
class PropertyValueText {
public:
    static std::optional<std::string> ToText(const PropertyValue& value);
    // ToText, with `none` standing in for no value.
    static std::string ToText(const PropertyValue& value, const std::string& none);
};

}  // namespace QModules::Analytics
