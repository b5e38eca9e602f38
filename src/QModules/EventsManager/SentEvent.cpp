/*
 * Decides when an event's record is handed on as it is and when it is copied: an object record
 * stays one shared instance, while a value record is duplicated through its type descriptor.
 */
#include "QModules/EventsManager/SentEvent.h"

namespace QModules::EventsManager {

SentEvent SentEvent::Keep() const {
    if (m_record == nullptr || m_type->IsObjectRecord()) {
        return *this;
    }
    std::shared_ptr<IEvent> copy = m_type->Copy(*m_record);
    if (copy == nullptr) {
        return *this;
    }
    // Taken before the move, which leaves copy empty.
    const IEvent* raw = copy.get();
    return SentEvent(raw, std::move(copy), *m_type);
}

std::shared_ptr<IEvent> SentEvent::HandleForListener() const {
    if (m_record == nullptr || m_type->IsObjectRecord()) {
        return m_shared;
    }
    std::shared_ptr<IEvent> copy = m_type->Copy(*m_record);
    return copy != nullptr ? copy : m_shared;
}

}  // namespace QModules::EventsManager
