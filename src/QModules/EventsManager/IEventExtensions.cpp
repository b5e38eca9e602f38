/*
 * Derives event names from the run-time type and joins them with a send name, treating blank send
 * names as absent.
 */
#include "QModules/EventsManager/IEventExtensions.h"

#include <algorithm>
#include <cctype>
#include <typeinfo>

#include "QModules/EventsManager/EventTypeInfo.h"

namespace QModules::EventsManager {

const std::string& IEventExtensions::GetDefaultName(const IEvent& event) {
    return EventTypeInfo::FullNameOf(typeid(event));
}

std::string IEventExtensions::GetMetaDataName(std::string_view typeName, std::string_view eventName) {
    std::string name(typeName);
    if (!IsBlank(eventName)) {
        name += ' ';
        name += eventName;
    }
    return name;
}

bool IEventExtensions::IsBlank(std::string_view name) {
    // An empty name counts as blank, since all_of holds for no characters. The cast keeps negative
    // char values out of isspace.
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace QModules::EventsManager
