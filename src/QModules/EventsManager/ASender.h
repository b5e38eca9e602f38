#pragma once

#include <string_view>

#include "QModules/EventsManager/SentEvent.h"

namespace QModules::EventsManager {

// The listeners of one event type, as the bus sees them without knowing the type.
class ASender {
public:
    virtual ~ASender() = default;

    // Delivers the event to every entry held now; `eventName` is the event's current name, which
    // named entries compare with their own.
    virtual void Send(const SentEvent& event, std::string_view eventName) = 0;

    ASender(const ASender&) = delete;
    ASender& operator=(const ASender&) = delete;

protected:
    ASender() = default;
};

}  // namespace QModules::EventsManager
