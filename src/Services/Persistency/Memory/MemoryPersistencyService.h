/*
 * Declares a store that maps string ids to values of any type and registers it both under its
 * service interface and for the container's start and end calls. Initialisation, disposal and
 * ClearAllData all do the same thing, emptying the one map. Readers get copies, so a change to a
 * fetched value has to be stored again with SetData.
 */
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <tuple>

#include "Services/Persistency/Memory/IMemoryPersistencyService.h"
#include "engine/core/StringHash.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace GRVN::Services::Persistency::Memory {

// The in-memory store; initialisation starts it empty and disposal empties it.
class MemoryPersistencyService final : public IMemoryPersistencyService,
                                       public engine::di::IInitializable,
                                       public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<IMemoryPersistencyService, engine::di::IInitializable, engine::di::IDisposable>;
    // Anything stored before this call is lost.
    void Initialize() override { m_memoryPersistencyInformation.clear(); }
    void Dispose() override { m_memoryPersistencyInformation.clear(); }

    void SetData(const std::string& id, std::any value) override;
    std::any GetData(std::string_view id) const override;
    void ClearData(std::string_view id) override;
    void ClearAllData() override { m_memoryPersistencyInformation.clear(); }

private:
    engine::StringMap<std::any> m_memoryPersistencyInformation;
};

}  // namespace GRVN::Services::Persistency::Memory
