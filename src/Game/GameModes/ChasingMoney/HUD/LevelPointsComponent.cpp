/*
 * Turns each points map into the visible list of plates. UpdatePlayerPoints is the entry: its
 * first call creates a plate per id, and later calls reuse them through m_items. It then ranks the
 * enemies, which decides which plates are active and in what order, and pushes points and death
 * state into each plate. Construct has to come before the first update, because the new plates
 * take the config service and the tween manager from here. Dispose empties m_items, so a later
 * update would build a fresh set.
 */
#include "Game/GameModes/ChasingMoney/HUD/LevelPointsComponent.h"

#include <algorithm>
#include <utility>

#include "Game/GameModes/ChasingMoney/HUD/LevelPointsItem.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

void LevelPointsComponent::Construct(
    std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> config,
    engine::di::Optional<engine::tween::TweenManager> tweens) {
    m_chasingMoneyConfigService = std::move(config);
    m_tweens = std::move(tweens);
}

void LevelPointsComponent::Initialize() {
    // An empty m_items is the signal for the next UpdatePlayerPoints to create plates.
    m_items.clear();
}

void LevelPointsComponent::Dispose() {
    // Empty references are skipped; the map is cleared only after the loop, since the loop reads
    // the objects to destroy from it.
    for (const auto& [id, item] : m_items) {
        if (item) {
            item->GetScene().Manager().Destroy(item->GetGameObject());
        }
    }
    m_items.clear();
    if (engine::GameObject* heading = m_topText.Get()) {
        heading->GetScene().Manager().Destroy(*heading);
    }
    m_topText = {};
}

engine::Ref<engine::GameObject> LevelPointsComponent::Build(const engine::TemplateBuilder& builder,
                                                            const std::string& name) {
    // Without a container the new object goes directly under this component's own object.
    engine::Transform* parent =
        m_parts.container ? &m_parts.container->GetTransform() : &GetGameObject().GetTransform();
    engine::Ref<engine::GameObject> object = GetScene().CreateGameObject(name, parent);
    if (builder) {
        builder(*object);
    }
    // This has to follow the builder, because the template's tweens do not exist on the fresh
    // object until it has run.
    if (m_tweens) {
        std::vector<engine::Ref<engine::tween::TweenAnimation>> animations;
        object->GetComponentsInChildren<engine::tween::TweenAnimation>(animations, true);
        for (const auto& animation : animations) {
            animation->Construct(*m_tweens);
        }
    }
    return object;
}

void LevelPointsComponent::CreateItems(const Points& points) {
    for (const auto& [id, value] : points) {
        engine::Ref<engine::GameObject> object = Build(m_parts.itemTemplate, "LevelPointsItem " + id);
        engine::Ref<LevelPointsItem> item = object->GetComponent<LevelPointsItem>();
        // A template that adds no item still gets a bare one, so the id has an entry in m_items;
        // with no parts set it tracks points but displays nothing.
        if (!item) {
            item = object->AddComponent<LevelPointsItem>();
        }
        // Setup comes before SetPoints, which needs the config for the thresholds and the player
        // flag to decide on blinking and bouncing.
        item->Setup(id == PLAYER_ID, m_chasingMoneyConfigService);
        item->SetName("PLAYER " + id);
        item->SetPoints(value);
        m_items.insert_or_assign(id, item);
        // The heading is made inside the loop so that it directly follows the local player's
        // plate; a map without that id gets no heading.
        if (id == PLAYER_ID && m_parts.topTextTemplate) {
            m_topText = Build(m_parts.topTextTemplate, "LevelPointsTop");
        }
    }
}

void LevelPointsComponent::UpdatePlayerPoints(const Points& points, const DeathPlaces& deathPlaces) {
    if (m_items.empty()) {
        CreateItems(points);
    }
    UpdatePlayerRanks(points, deathPlaces);
    // Counts over the whole points map, not over the shown plates, so with five living enemies it
    // reads 5 while three plates are visible.
    int32_t enemiesLeft = 0;
    for (const auto& [id, value] : points) {
        const bool dead = deathPlaces.count(id) != 0;
        if (id != PLAYER_ID && !dead) {
            ++enemiesLeft;
        }
        // Hidden plates are updated too, so one that climbs into the top three already shows
        // current values. An id without a plate is passed over.
        if (engine::Ref<LevelPointsItem> item = Item(id)) {
            item->SetPoints(value);
            item->SetDead(dead);
        }
    }
    if (m_parts.enemiesLeftText) {
        m_parts.enemiesLeftText->SetText("Enemies Left: " + std::to_string(enemiesLeft));
    }
}

std::vector<std::string> LevelPointsComponent::TopEnemies(const Points& points, const DeathPlaces& deathPlaces) {
    struct Entry {
        std::string id;
        int32_t points;
        bool dead;
    };
    std::vector<Entry> entries;
    for (const auto& [id, value] : points) {
        if (id != PLAYER_ID) {
            entries.push_back({id, value, deathPlaces.count(id) != 0});
        }
    }
    // For example, with enemies 1 at 80, 2 at 30, 3 at 90 but eliminated and 4 at 30, the order is
    // 1, 2, 4, 3, and the cut to three drops 3 despite its points. The sort must be stable:
    // otherwise tied enemies such as 2 and 4 could lose the map's order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.dead != b.dead) {
            return !a.dead;
        }
        return a.points > b.points;
    });
    std::vector<std::string> top;
    for (std::size_t i = 0; i < entries.size() && i < SHOWN_ENEMIES; ++i) {
        top.push_back(entries[i].id);
    }
    return top;
}

void LevelPointsComponent::UpdatePlayerRanks(const Points& points, const DeathPlaces& deathPlaces) {
    const std::vector<std::string> top = TopEnemies(points, deathPlaces);
    for (const auto& [id, item] : m_items) {
        if (item) {
            // Set on every plate each time, so a plate that falls out of the top three is hidden
            // again.
            item->GetGameObject().SetActive(id == PLAYER_ID || std::find(top.begin(), top.end(), id) != top.end());
        }
    }
    // In rank order, below the local player's plate and the heading: each move leaves the
    // places above it as they were set.
    for (std::size_t rank = 0; rank < top.size(); ++rank) {
        // Ranks 0, 1 and 2 go to sibling indexes 2, 3 and 4.
        if (engine::Ref<LevelPointsItem> item = Item(top[rank])) {
            item->GetGameObject().GetTransform().SetSiblingIndex(rank + 2);
        }
    }
}

// Uses find so that asking for an unknown id does not insert an entry, which would also make
// m_items look filled.
engine::Ref<LevelPointsItem> LevelPointsComponent::Item(const std::string& id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? engine::Ref<LevelPointsItem>() : found->second;
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
