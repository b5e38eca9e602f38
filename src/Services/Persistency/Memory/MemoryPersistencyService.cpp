/*
 * Keeps values of any type in a map by id. Reading or clearing an id that is not there is
 * harmless: GetData gives an empty std::any and ClearData does nothing.
 */
#include "Services/Persistency/Memory/MemoryPersistencyService.h"

#include <utility>

namespace GRVN::Services::Persistency::Memory {

void MemoryPersistencyService::SetData(const std::string& id, std::any value) {
    // Unlike a plain insert, this overwrites an existing entry, and the new value may be of
    // another type.
    m_memoryPersistencyInformation.insert_or_assign(id, std::move(value));
}

std::any MemoryPersistencyService::GetData(std::string_view id) const {
    const auto found = m_memoryPersistencyInformation.find(id);
    return found == m_memoryPersistencyInformation.end() ? std::any() : found->second;
}

void MemoryPersistencyService::ClearData(std::string_view id) {
    const auto found = m_memoryPersistencyInformation.find(id);
    if (found != m_memoryPersistencyInformation.end()) {
        m_memoryPersistencyInformation.erase(found);
    }
}

}  // namespace GRVN::Services::Persistency::Memory
