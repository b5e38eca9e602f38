#pragma once

#include <vector>

#include "QModules/GameConfiguration/Variants/BaseVariant.h"

namespace QModules::GameConfiguration {

// The base of generated variant data: the variants in the file's order.
class AVariantsData {
public:
    virtual ~AVariantsData() = default;

    std::vector<BaseVariant> Variants;

protected:
    AVariantsData() = default;
    AVariantsData(const AVariantsData&) = default;
    AVariantsData(AVariantsData&&) = default;
    AVariantsData& operator=(const AVariantsData&) = default;
    AVariantsData& operator=(AVariantsData&&) = default;
};

}  // namespace QModules::GameConfiguration
