#pragma once

#include <optional>
#include <string>

namespace engine::platform {

// The attribution service's answer: where the install came from.
struct AttributionData {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;

    bool operator==(const AttributionData&) const = default;
};

}  // namespace engine::platform
