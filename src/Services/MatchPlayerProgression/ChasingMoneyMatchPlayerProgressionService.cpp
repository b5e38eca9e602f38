/*
 * Turns a character's money total into a level and keeps a copy of that level's stats row for the
 * getters. Each money change leads to OnMoneyChanged, which counts the thresholds reached and, on
 * a rise, stores the new index and row before telling its listeners. Configure supplies the
 * thresholds and the table and puts the level back to the start. Weapon stats are looked up in the
 * stored row by the id of the weapon held at that moment.
 */
#include "Services/MatchPlayerProgression/ChasingMoneyMatchPlayerProgressionService.h"

#include "Services/Money/IMoneyService.h"
#include "Services/Weapons/IWeaponProvider.h"

namespace GRVN::Services::MatchPlayerProgression {

using GameModes::ChasingMoney::Data::MatchProgressionInfo;
using GameModes::ChasingMoney::Data::PlayerLevelInfo;
using GameModes::ChasingMoney::Data::WeaponLevelInfo;

namespace {

// The row of a level index; past the table's end its last row.
PlayerLevelInfo RowOf(const MatchProgressionInfo& table, int32_t levelIndex) {
    const auto& rows = table.PlayerLevelInfo;
    if (rows.empty()) {
        // A table without rows gives a default record, since back() on an empty vector is
        // undefined.
        return PlayerLevelInfo{};
    }
    // The index must not be negative: the cast would turn it into a huge number and pick the last
    // row. With three rows, index 1 gives the second and index 5 the third.
    const auto index = static_cast<std::size_t>(levelIndex);
    return index < rows.size() ? rows[index] : rows.back();
}

}  // namespace

ChasingMoneyMatchPlayerProgressionService::ChasingMoneyMatchPlayerProgressionService(
    std::shared_ptr<Money::IMoneyService> moneyService, std::shared_ptr<const Weapons::IWeaponProvider> weaponProvider)
    : m_moneyService(std::move(moneyService)), m_weaponProvider(std::move(weaponProvider)) {
    ManageListeners(true);
}

// The money service holds this service's callback: it must not outlive an undisposed service.
ChasingMoneyMatchPlayerProgressionService::~ChasingMoneyMatchPlayerProgressionService() {
    ManageListeners(false);
}

void ChasingMoneyMatchPlayerProgressionService::Configure(std::vector<int32_t> moneyProgressionLevels,
                                                          MatchProgressionInfo matchProgressionInfo) {
    m_currentLevelIndex = 0;
    // Read from the parameter before it is moved from below; after the move its rows could be
    // gone. LevelIncreased is not raised for this reset.
    m_currentPlayerLevelInfo = RowOf(matchProgressionInfo, 0);
    m_moneyProgressionLevels = std::move(moneyProgressionLevels);
    m_matchProgressionInfo = std::move(matchProgressionInfo);
    m_configured = true;
}

bool ChasingMoneyMatchPlayerProgressionService::IsMaxLevel() const {
    // The index equals the number of thresholds reached, so with thresholds 100 and 250 the top is
    // index 2, which is level 3.
    return static_cast<std::size_t>(m_currentLevelIndex) >= m_moneyProgressionLevels.size();
}

void ChasingMoneyMatchPlayerProgressionService::Dispose() {
    ManageListeners(false);
}

std::string ChasingMoneyMatchPlayerProgressionService::WeaponId() const {
    const auto weapon = m_weaponProvider ? m_weaponProvider->CurrentWeapon() : nullptr;
    return weapon ? weapon->Id() : std::string{};
}

void ChasingMoneyMatchPlayerProgressionService::ManageListeners(bool add) {
    // Without a money service the flag stays false and no callback is ever added, so
    // OnMoneyChanged can use the service without a check.
    if (add == m_listenersAdded || !m_moneyService) {
        return;
    }
    m_listenersAdded = add;
    const auto callback = Money::IMoneyService::MoneyChangedCallback::From(
        this, &ChasingMoneyMatchPlayerProgressionService::OnMoneyChanged);
    if (add) {
        m_moneyService->MoneyChanged() += callback;
    } else {
        m_moneyService->MoneyChanged() -= callback;
    }
}

// Any change, whatever its sign, can only raise the level: it never falls.
void ChasingMoneyMatchPlayerProgressionService::OnMoneyChanged(int32_t /*delta*/) {
    if (!m_configured) {
        return;
    }
    // The level follows the total held, not the change, so one large gain can pass several
    // thresholds.
    const int32_t amount = m_moneyService->Amount();
    int32_t reached = 0;
    // Stops at the first threshold not reached, which is why they must ascend. With 100, 250, 600
    // and an amount of 300 it counts two, so the index is 2 and the level 3.
    for (const int32_t threshold : m_moneyProgressionLevels) {
        if (amount < threshold) {
            break;
        }
        ++reached;
    }
    if (m_currentLevelIndex >= reached) {
        return;
    }
    m_currentLevelIndex = reached;
    // Set before the event goes out, so a listener that reads the stats gets those of the new
    // level.
    m_currentPlayerLevelInfo = RowOf(m_matchProgressionInfo, m_currentLevelIndex);
    m_levelIncreased.Invoke(m_currentLevelIndex + 1);
}

const WeaponLevelInfo& ChasingMoneyMatchPlayerProgressionService::CurrentWeaponLevelInfo() const {
    // Static, because the method returns a reference that has to stay valid after it returns.
    static const WeaponLevelInfo NONE{};
    const auto weapon = m_weaponProvider ? m_weaponProvider->CurrentWeapon() : nullptr;
    if (!weapon) {
        return NONE;
    }
    const auto found = m_currentPlayerLevelInfo.WeaponLevelInfo.find(weapon->Id());
    // The reference may point into the current row, which the next rise or Configure overwrites,
    // so use it at once and do not keep it.
    return found == m_currentPlayerLevelInfo.WeaponLevelInfo.end() ? NONE : found->second;
}

}  // namespace GRVN::Services::MatchPlayerProgression
