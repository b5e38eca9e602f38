/*
 * Builds and keeps the process-wide table of event descriptors and their dotted names.
 * Constructing a descriptor caches its name and enters it under its type, so a lookup by run-time
 * type finds descriptors made either way. Types known only from a record get a descriptor derived
 * from the static type they were sent under. All of it shares one unlocked registry.
 */
#include "QModules/EventsManager/EventTypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace QModules::EventsManager {
namespace {

constexpr std::size_t TYPE_CAPACITY = 100;

// fullNames hands out addresses of its values, which an unordered_map keeps stable when it
// rehashes; entries must not be erased.
struct Registry {
    std::unordered_map<std::type_index, const EventTypeInfo*> types;
    std::unordered_map<std::type_index, std::string> fullNames;
    std::vector<std::unique_ptr<const EventTypeInfo>> runTimeOnlyTypes;

    Registry() {
        types.reserve(TYPE_CAPACITY);
        fullNames.reserve(TYPE_CAPACITY);
    }
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

std::string Demangle(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);  // NOLINT(cppcoreguidelines-no-malloc): __cxa_demangle allocates with malloc
    return name;
}

}  // namespace

// A replaced descriptor stays owned by runTimeOnlyTypes, so pointers already handed out remain
// valid.
EventTypeInfo::EventTypeInfo(const std::type_info& type, TypeList hierarchy, bool isObjectRecord, CopyFunction copy)
    : m_id(type),
      m_fullName(&FullNameOf(type)),
      m_hierarchy(std::move(hierarchy)),
      m_isObjectRecord(isObjectRecord),
      m_copy(copy) {
    // A descriptor made from the type itself replaces one made earlier from a run-time encounter.
    GetRegistry().types.insert_or_assign(m_id, this);
}

// The first static type a record is met through fixes the hierarchy; later calls with another one
// return the same descriptor. With static type A and hierarchy {B, IEvent}, the new list is {A, B,
// IEvent}.
const EventTypeInfo& EventTypeInfo::OfRunTimeType(const IEvent& record, const EventTypeInfo& staticType) {
    const std::type_index type = typeid(record);
    if (type == staticType.m_id) {
        return staticType;
    }
    Registry& registry = GetRegistry();
    if (const auto found = registry.types.find(type); found != registry.types.end()) {
        return *found->second;
    }
    TypeList hierarchy;
    hierarchy.reserve(staticType.m_hierarchy.size() + 1);
    hierarchy.push_back(&staticType);
    for (const EventTypeInfo* base : staticType.m_hierarchy) {
        AddOnce(hierarchy, *base);
    }
    // The copy function is null because the concrete type is unknown at compile time. The
    // constructor also registers the descriptor.
    registry.runTimeOnlyTypes.push_back(std::unique_ptr<const EventTypeInfo>(
        new EventTypeInfo(typeid(record), std::move(hierarchy), staticType.m_isObjectRecord, nullptr)));
    return *registry.runTimeOnlyTypes.back();
}

const std::string& EventTypeInfo::FullNameOf(const std::type_info& type) {
    Registry& registry = GetRegistry();
    const auto [entry, added] = registry.fullNames.try_emplace(type);
    if (added) {
        const std::string demangled = Demangle(type);
        std::string& name = entry->second;
        name.reserve(demangled.size());
        // "A::B" becomes "A.B": the match at 1 appends a dot and skips both colons. At the last
        // character compare sees one character, so it cannot match.
        for (std::size_t at = 0; at < demangled.size(); ++at) {
            if (demangled.compare(at, 2, "::") == 0) {
                name += '.';
                ++at;
            } else {
                name += demangled[at];
            }
        }
    }
    return entry->second;
}

void EventTypeInfo::AddOnce(TypeList& hierarchy, const EventTypeInfo& type) {
    if (std::find(hierarchy.begin(), hierarchy.end(), &type) == hierarchy.end()) {
        hierarchy.push_back(&type);
    }
}

}  // namespace QModules::EventsManager
