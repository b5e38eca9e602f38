/*
 * Read-only interface through which InstallParameters copies a report into its own snapshots.
 */
#pragma once

#include <optional>
#include <string>

namespace QModules::Analytics {

// One attribution report: where the install came from.
class IAttributionData {
public:
    virtual ~IAttributionData() = default;

    // The texts are returned by reference, so an implementation must hold the strings itself and
    // not return temporaries.
    virtual const std::string& Adid() const = 0;
    virtual const std::string& Network() const = 0;
    virtual const std::string& Adgroup() const = 0;
    virtual const std::string& Campaign() const = 0;
    virtual const std::string& Creative() const = 0;
    virtual const std::string& ClickLabel() const = 0;
    virtual const std::string& TrackerName() const = 0;
    virtual const std::string& TrackerToken() const = 0;
    virtual const std::string& CostType() const = 0;
    // An empty optional means no cost was reported, which differs from a cost of 0.
    virtual std::optional<double> CostAmount() const = 0;
    virtual const std::string& CostCurrency() const = 0;
};

}  // namespace QModules::Analytics
