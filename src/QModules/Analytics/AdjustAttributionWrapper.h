/*
 * Presents an attribution report through the module's own interface, so code that reads it need
 * not know the platform type. The constructor takes in the report, and the accessors read the
 * stored copy without changing it.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "QModules/Analytics/IAttributionData.h"
#include "engine/platform/AttributionData.h"

namespace QModules::Analytics {

// The attribution service's report seen as IAttributionData; holds its own copy.
class AdjustAttributionWrapper final : public IAttributionData {
public:
    // Taken by value and then moved, so a caller that passes a temporary avoids copying the
    // report.
    explicit AdjustAttributionWrapper(engine::platform::AttributionData attribution)
        : m_attribution(std::move(attribution)) {}

    // The string accessors return references into the stored report, valid only while the wrapper
    // lives.
    const std::string& Adid() const override { return m_attribution.adid; }
    const std::string& Network() const override { return m_attribution.network; }
    const std::string& Adgroup() const override { return m_attribution.adgroup; }
    const std::string& Campaign() const override { return m_attribution.campaign; }
    const std::string& Creative() const override { return m_attribution.creative; }
    const std::string& ClickLabel() const override { return m_attribution.clickLabel; }
    const std::string& TrackerName() const override { return m_attribution.trackerName; }
    const std::string& TrackerToken() const override { return m_attribution.trackerToken; }
    const std::string& CostType() const override { return m_attribution.costType; }
    // Returned by value; an empty result stays distinct from a cost of zero.
    std::optional<double> CostAmount() const override { return m_attribution.costAmount; }
    const std::string& CostCurrency() const override { return m_attribution.costCurrency; }

private:
    engine::platform::AttributionData m_attribution;
};

}  // namespace QModules::Analytics
