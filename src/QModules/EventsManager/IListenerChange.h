#pragma once

#include <memory>
#include <optional>
#include <string>

#include "QModules/EventsManager/ASender.h"

namespace QModules::EventsManager {

// One subscription or unsubscription on its way to a bus, with what the bus needs of its typed
// entry: the event type, the listener and name to check, and how to make and change the sender.
class IListenerChange {
public:
    virtual ~IListenerChange() = default;

    virtual const EventTypeInfo& EventType() const = 0;
    // Null when neither a callback nor a listener object was given.
    virtual const void* Listener() const = 0;
    // Empty for a plain subscription.
    virtual const std::optional<std::string>& EventName() const = 0;

    virtual std::unique_ptr<ASender> CreateSender() const = 0;
    // `sender` is the sender registered for EventType().
    virtual void AddTo(ASender& sender) const = 0;
    virtual void RemoveFrom(ASender& sender) const = 0;
};

}  // namespace QModules::EventsManager
