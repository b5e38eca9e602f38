/*
 * Builds a battle log entry for each reported kill and tracks it until it goes. AddBattleLog has
 * InstantiateItem make the object, subscribes to its ItemDestroyed event, fills it in, starts its
 * lifetime and adds it to the list. An entry that goes by itself is taken off the list in
 * OnItemDestroyed; Dispose and OnDestroy unsubscribe first and empty the list themselves. SetParts
 * has to come before the first entry, or that entry is dropped with an error.
 */
#include "Game/UI/HUD/TeamMatch/BattleLogComponent.h"

#include <algorithm>
#include <utility>

#include "Game/UI/HUD/TeamMatch/BattleLogItem.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace GRVN::Game::UI::HUD::TeamMatch {

namespace {

constexpr const char* ITEM_NAME = "BattleLogItem";

}  // namespace

void BattleLogComponent::SetParts(engine::TransformRef battleLogContainer, engine::TemplateBuilder itemTemplate) {
    m_battleLogContainer = std::move(battleLogContainer);
    m_battleLogItemTemplate = std::move(itemTemplate);
}

void BattleLogComponent::Initialize() {
    // Drops the references without destroying their objects; destroying them is left to Dispose.
    m_spawnedBattleLog.clear();
}

void BattleLogComponent::Dispose() {
    while (!m_spawnedBattleLog.empty()) {
        engine::Ref<BattleLogItem> item = m_spawnedBattleLog.front();
        if (item) {
            // Unsubscribed first, so that its destruction leaves the list to this loop.
            Unsubscribe(*item);
            App().Scenes().Destroy(item->GetGameObject());
        }
        // Outside the check, so a reference whose object is already gone is removed too and the
        // loop comes to an end.
        m_spawnedBattleLog.erase(m_spawnedBattleLog.begin());
    }
}

void BattleLogComponent::AddBattleLog(const std::string& playerName, const std::string& diedPlayerName,
                                      const glm::vec4& backgroundColor, const glm::vec4& playerNameTextColor,
                                      const glm::vec4& diedPlayerNameTextColor) {
    engine::Ref<BattleLogItem> item = InstantiateItem();
    if (!item) {
        return;
    }
    // Subscribed before the lifetime starts, so an expiry cannot go unnoticed.
    item->ItemDestroyed.Add(engine::Delegate<BattleLogItem&>::From(this, &BattleLogComponent::OnItemDestroyed));
    // The newest entry is on top.
    item->GetTransform().SetAsFirstSibling();
    item->SetInfo(playerName, diedPlayerName, backgroundColor, playerNameTextColor, diedPlayerNameTextColor);
    item->SetSecondsLifeTime(m_secondsItemLifeTime);
    // List and screen run opposite ways: after A and then B the list is A, B while the siblings
    // are B, A.
    m_spawnedBattleLog.push_back(std::move(item));
}

engine::Ref<BattleLogItem> BattleLogComponent::InstantiateItem() {
    engine::Transform* container = m_battleLogContainer.Get();
    // Checked before anything is created, so this way out leaves no object behind.
    if (!container || !m_battleLogItemTemplate) {
        GRVNLogger::LogError("[BattleLogComponent] AddBattleLog: no container or entry template; the entry is dropped");
        return {};
    }
    engine::Ref<engine::GameObject> root = GetScene().CreateGameObject(ITEM_NAME, container);
    if (!root) {
        return {};
    }
    // Inactive while it is built, so the entry's components wake with the whole entry in place.
    root->SetActive(false);
    m_battleLogItemTemplate(*root);
    engine::Ref<BattleLogItem> item = root->GetComponent<BattleLogItem>();
    // The root is destroyed here because it is not in the list yet, so Dispose would not find it.
    if (!item) {
        GRVNLogger::LogError("[BattleLogComponent] AddBattleLog: the entry template has no BattleLogItem");
        App().Scenes().Destroy(*root);
        return {};
    }
    root->SetActive(true);
    return item;
}

void BattleLogComponent::OnItemDestroyed(BattleLogItem& item) {
    Unsubscribe(item);
    // Finds the entry by address; nothing is erased when it is not in the list.
    const auto found = std::find_if(m_spawnedBattleLog.begin(), m_spawnedBattleLog.end(),
                                    [&item](const engine::Ref<BattleLogItem>& entry) { return entry.Get() == &item; });
    if (found != m_spawnedBattleLog.end()) {
        m_spawnedBattleLog.erase(found);
    }
}

void BattleLogComponent::Unsubscribe(BattleLogItem& item) {
    item.ItemDestroyed.Remove(engine::Delegate<BattleLogItem&>::From(this, &BattleLogComponent::OnItemDestroyed));
}

void BattleLogComponent::OnDestroy() {
    // Detaches from the entries but does not destroy them, unlike Dispose.
    for (const engine::Ref<BattleLogItem>& item : m_spawnedBattleLog) {
        if (item) {
            Unsubscribe(*item);
        }
    }
    m_spawnedBattleLog.clear();
}

}  // namespace GRVN::Game::UI::HUD::TeamMatch
