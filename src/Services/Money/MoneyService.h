#pragma once

#include <cstdint>

#include "Services/Money/IMoneyService.h"
#include "engine/core/Event.h"

namespace GRVN::Services::Money {

// A character's money counter, 0 at construction, created and owned by the character.
class MoneyService : public IMoneyService {
public:
    MoneyNotification MoneyChanged() override { return MoneyNotification(m_moneyChanged); }
    int32_t Amount() const override { return m_amount; }
    void AddAmount(int32_t amount) override;
    void ResetAmount() override;

private:
    engine::Event<int32_t> m_moneyChanged;
    int32_t m_amount = 0;
};

}  // namespace GRVN::Services::Money
