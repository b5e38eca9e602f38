#pragma once

namespace QModules::EventsManager {

// The base of every event record. Records are either value records (copied for every listener)
// or object records (shared by all listeners of one send); see EventTraits.
class IEvent {
public:
    // Pure so that IEvent itself stays abstract; every record's own destructor overrides it.
    virtual ~IEvent() = 0;

    // Whether the record is also delivered to the listeners of its event base classes and event
    // interfaces. No game event bubbles, so the default answers EventBus::BUBBLING_ENABLED_BY_DEFAULT.
    virtual bool bubblesUp() const { return false; }

protected:
    IEvent() = default;
    IEvent(const IEvent&) = default;
    IEvent(IEvent&&) = default;
    IEvent& operator=(const IEvent&) = default;
    IEvent& operator=(IEvent&&) = default;
};

inline IEvent::~IEvent() = default;

}  // namespace QModules::EventsManager
