#pragma once

#include <cstdint>

#include "engine/core/EventSource.h"

namespace GRVN::Services::Money {

// A character's money. MoneyChanged is called with the signed change, in the order its
// callbacks were added; adding one twice calls it twice, removing takes out the last-added
// occurrence. The notification is handed out as an EventSource that points into the service and
// must not outlive it. Main thread only.
class IMoneyService {
public:
    using MoneyChangedCallback = engine::Delegate<int32_t>;
    using MoneyNotification = engine::EventSource<int32_t>;

    virtual ~IMoneyService() = default;

    virtual MoneyNotification MoneyChanged() = 0;
    virtual int32_t Amount() const = 0;
    // Adds a signed amount (the money may go below 0) and raises MoneyChanged; nothing for 0.
    virtual void AddAmount(int32_t amount) = 0;
    // Sets the money to 0 and raises MoneyChanged with minus the old amount, even when it was 0.
    virtual void ResetAmount() = 0;
};

}  // namespace GRVN::Services::Money
