#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "QModules/EventsManager/EventTraits.h"

namespace QModules::EventsManager {

// What the bus knows of one event type: its identity, its full name, its event hierarchy and how
// its records are passed on. Made once per type and kept for the whole process, so the descriptor's
// address identifies the type (buses key their senders by it); main thread only.
//
// The hierarchy is what bubbling delivers to after the type itself: the types an event class lists
// in `using EventBases = std::tuple<NearestBase, FartherBase, ..., SomeEventInterface>;`, nearest
// first, then IEvent. A class that does not declare EventBases inherits its base's list, so every
// event class of a bubbling hierarchy declares its own. Without any declaration the hierarchy is
// IEvent alone.
class EventTypeInfo {
public:
    using TypeList = std::vector<const EventTypeInfo*>;

    template <EventRecord T>
    static const EventTypeInfo& Of();

    // The descriptor of the record's exact run-time type. A type that was never sent or subscribed
    // under its own name (an object met only through a handle of `staticType`) gets a descriptor of
    // its own: its hierarchy is `staticType` followed by that type's hierarchy, and its records are
    // shared instead of copied.
    static const EventTypeInfo& OfRunTimeType(const IEvent& record, const EventTypeInfo& staticType);

    // The demangled name with "::" turned into ".", e.g. "GRVN.Game.Events.GameMatchReadyEvent".
    static const std::string& FullNameOf(const std::type_info& type);

    EventTypeInfo(const EventTypeInfo&) = delete;
    EventTypeInfo& operator=(const EventTypeInfo&) = delete;

    std::type_index Id() const { return m_id; }
    const std::string& FullName() const { return *m_fullName; }
    // Never holds the type itself.
    const TypeList& Hierarchy() const { return m_hierarchy; }
    bool IsObjectRecord() const { return m_isObjectRecord; }
    // A fresh shared copy of a value record of this type; null when this type's records are shared.
    std::shared_ptr<IEvent> Copy(const IEvent& record) const { return m_copy != nullptr ? m_copy(record) : nullptr; }

private:
    using CopyFunction = std::shared_ptr<IEvent> (*)(const IEvent&);

    EventTypeInfo(const std::type_info& type, TypeList hierarchy, bool isObjectRecord, CopyFunction copy);

    template <EventRecord T>
    static TypeList MakeHierarchy();
    template <EventRecord T>
    static CopyFunction MakeCopyFunction();
    static void AddOnce(TypeList& hierarchy, const EventTypeInfo& type);

    std::type_index m_id;
    const std::string* m_fullName;
    TypeList m_hierarchy;
    bool m_isObjectRecord;
    CopyFunction m_copy;
};

template <EventRecord T>
const EventTypeInfo& EventTypeInfo::Of() {
    static const EventTypeInfo info(typeid(T), MakeHierarchy<T>(), EventTraits<T>::IS_OBJECT_RECORD,
                                    MakeCopyFunction<T>());
    return info;
}

template <EventRecord T>
EventTypeInfo::TypeList EventTypeInfo::MakeHierarchy() {
    TypeList hierarchy;
    hierarchy.reserve(2);
    if constexpr (requires { typename T::EventBases; }) {
        [&hierarchy]<typename... Bases>(std::tuple<Bases...>*) {
            static_assert(
                ((std::is_base_of_v<IEvent, Bases> && std::is_base_of_v<Bases, T> && !std::is_same_v<Bases, T>)&&...),
                "EventBases lists event base classes and event interfaces of the type, not the type itself");
            (AddOnce(hierarchy, Of<Bases>()), ...);
        }(static_cast<typename T::EventBases*>(nullptr));
    }
    if constexpr (!std::is_same_v<T, IEvent>) {
        AddOnce(hierarchy, Of<IEvent>());
    }
    return hierarchy;
}

template <EventRecord T>
EventTypeInfo::CopyFunction EventTypeInfo::MakeCopyFunction() {
    if constexpr (EventTraits<T>::IS_OBJECT_RECORD || std::is_abstract_v<T> || !std::is_copy_constructible_v<T>) {
        return nullptr;
    } else {
        return [](const IEvent& record) -> std::shared_ptr<IEvent> {
            return std::make_shared<T>(EventTraits<T>::FromRecord(record));
        };
    }
}

}  // namespace QModules::EventsManager
