/*
 * Both changes store the new amount before raising the event, so a callback that reads Amount sees
 * the result.
 */
#include "Services/Money/MoneyService.h"

namespace GRVN::Services::Money {

void MoneyService::AddAmount(int32_t amount) {
    if (amount == 0) {
        return;
    }
    m_amount += amount;
    m_moneyChanged.Invoke(amount);
}

void MoneyService::ResetAmount() {
    const int32_t old = m_amount;
    m_amount = 0;
    m_moneyChanged.Invoke(-old);
}

}  // namespace GRVN::Services::Money
