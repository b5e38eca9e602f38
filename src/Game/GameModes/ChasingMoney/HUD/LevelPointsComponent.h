#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/UI/HUD/IChasingMoneyHUD.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}
namespace engine::tween {
class TweenManager;
}
namespace GRVN::Services::GameModes::ChasingMoney {
class IChasingMoneyConfigService;
}

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

class LevelPointsItem;

// The money chase's points list: one plate per player, made once from the first points map
// (in its order), with a heading right after the local player's ("0") plate. The local
// player's plate is always shown; below the heading come the three best enemies (the living
// before the eliminated, then by points, ties in the map's order), the other plates are hidden.
// Every later map holds the ids of the first. Teammates count as enemies here.
class LevelPointsComponent : public engine::di::Injectable<LevelPointsComponent, engine::Behaviour> {
public:
    static constexpr const char* PLAYER_ID = "0";
    static constexpr std::size_t SHOWN_ENEMIES = 3;

    using Points = UI::HUD::IChasingMoneyHUD::PlayerPoints;
    using DeathPlaces = UI::HUD::IChasingMoneyHUD::PlayerDeathPlaces;

    struct Parts {
        engine::Ref<engine::GameObject> container;
        // Each builds on a fresh object under the container; the item template adds a
        // LevelPointsItem to its root.
        engine::TemplateBuilder itemTemplate;
        engine::TemplateBuilder topTextTemplate;
        engine::Ref<engine::ui::Text> enemiesLeftText;
    };

    // Without the tween manager the plates' tweens stay still.
    void Construct(std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> config,
                   engine::di::Optional<engine::tween::TweenManager> tweens);
    void SetParts(Parts parts) { m_parts = std::move(parts); }

    void Initialize();
    // Destroys every plate's object.
    void Dispose();

    void UpdatePlayerPoints(const Points& points, const DeathPlaces& deathPlaces);
    void UpdatePlayerRanks(const Points& points, const DeathPlaces& deathPlaces);

    // Up to three enemy ids in display order.
    static std::vector<std::string> TopEnemies(const Points& points, const DeathPlaces& deathPlaces);

    // Empty when the id has no plate.
    engine::Ref<LevelPointsItem> Item(const std::string& id) const;

private:
    void CreateItems(const Points& points);
    engine::Ref<engine::GameObject> Build(const engine::TemplateBuilder& builder, const std::string& name);

    Parts m_parts;
    std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> m_chasingMoneyConfigService;
    std::shared_ptr<engine::tween::TweenManager> m_tweens;
    tsl::ordered_map<std::string, engine::Ref<LevelPointsItem>> m_items;
    engine::Ref<engine::GameObject> m_topText;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
