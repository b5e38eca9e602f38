#pragma once

#include <any>
#include <string>
#include <string_view>

namespace GRVN::Services::Persistency::Memory {

// Values kept in memory for the rest of the run, by id (compared exactly). Main thread only.
class IMemoryPersistencyService {
public:
    virtual ~IMemoryPersistencyService() = default;

    // Replaces what the id held.
    virtual void SetData(const std::string& id, std::any value) = 0;
    // A copy of the value; empty when nothing is stored under the id.
    virtual std::any GetData(std::string_view id) const = 0;
    virtual void ClearData(std::string_view id) = 0;
    virtual void ClearAllData() = 0;
};

}  // namespace GRVN::Services::Persistency::Memory
