#pragma once

#include <any>
#include <string>
#include <string_view>

namespace QModules::GameConfiguration::ConfigLoader {

// The base of a configuration root: the variant it is, and the lookup of one value by tab, row
// id and field.
class AConfigData {
public:
    virtual ~AConfigData() = default;

    // Looks up the value of `field` in row `itemId` of `tab`. Returns false, with `value` emptied
    // and the reason in `error` when it is not null, when there is no such value or the root does not
    // implement path lookups.
    virtual bool InternalTryGetValue(std::string_view tab, std::string_view itemId, std::string_view field,
                                     std::any& value, std::string* error) const = 0;

    // The name of the variant this configuration is; empty when the file names none.
    std::string variant;

protected:
    AConfigData() = default;
    AConfigData(const AConfigData&) = default;
    AConfigData(AConfigData&&) = default;
    AConfigData& operator=(const AConfigData&) = default;
    AConfigData& operator=(AConfigData&&) = default;
};

}  // namespace QModules::GameConfiguration::ConfigLoader
