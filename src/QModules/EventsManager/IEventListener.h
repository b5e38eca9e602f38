#pragma once

#include "QModules/EventsManager/EventTraits.h"

namespace QModules::EventsManager {

// A listener object for events of type T. The bus holds it by pointer without owning it: a
// listener unsubscribes before it is destroyed.
template <EventRecord T>
class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual void OnEventSent(typename EventTraits<T>::Payload event) = 0;
};

}  // namespace QModules::EventsManager
