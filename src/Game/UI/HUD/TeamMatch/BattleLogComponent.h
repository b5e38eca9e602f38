#pragma once

#include <vector>

#include "Game/UI/HUD/TeamMatch/IBattleLogComponent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::UI::HUD::TeamMatch {

class BattleLogItem;

// The kill feed. Each entry is made from the item template under the container, moved to the
// top, and kept in a list, oldest first, until its object goes. There is no cap on the number
// of entries: the lifetime is what keeps the feed short. Initialize and Dispose are driven by
// the HUD that owns it (from the container's hooks).
class BattleLogComponent : public engine::Behaviour, public IBattleLogComponent {
public:
    // `itemTemplate` builds one entry on the root it is given; the root carries
    // the BattleLogItem.
    void SetParts(engine::TransformRef battleLogContainer, engine::TemplateBuilder itemTemplate);

    void Initialize();
    // Destroys every living entry; their pending expiries end quietly with them.
    void Dispose();

    void Configure(float secondsItemLifeTime) override { m_secondsItemLifeTime = secondsItemLifeTime; }
    void AddBattleLog(const std::string& playerName, const std::string& diedPlayerName,
                      const glm::vec4& backgroundColor, const glm::vec4& playerNameTextColor,
                      const glm::vec4& diedPlayerNameTextColor) override;

    float SecondsItemLifeTime() const { return m_secondsItemLifeTime; }
    // The living entries, oldest first.
    const std::vector<engine::Ref<BattleLogItem>>& SpawnedBattleLog() const { return m_spawnedBattleLog; }

protected:
    // The entries may outlive this component at a scene's unload: they must not call back into it.
    void OnDestroy() override;

private:
    engine::Ref<BattleLogItem> InstantiateItem();
    void OnItemDestroyed(BattleLogItem& item);
    void Unsubscribe(BattleLogItem& item);

    engine::TransformRef m_battleLogContainer;
    engine::TemplateBuilder m_battleLogItemTemplate;
    std::vector<engine::Ref<BattleLogItem>> m_spawnedBattleLog;
    float m_secondsItemLifeTime = 0.0f;
};

}  // namespace GRVN::Game::UI::HUD::TeamMatch
