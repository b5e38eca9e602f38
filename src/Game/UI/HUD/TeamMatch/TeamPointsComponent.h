#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "Game/UI/HUD/TeamMatch/ITeamGameModeHUD.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::UI::HUD::TeamMatch {

class TeamPointsItem;

// The teams' points plates, one per team, made on the first points update in the map's order
// and kept until disposal; the local player's team (0) in its own colours. Plates are ordered
// by rank, best first, equal ranks in the map's order. Initialize and Dispose are driven by
// the HUD that owns it.
class TeamPointsComponent : public engine::Behaviour {
public:
    struct Colors {
        glm::vec4 yourTeamBackground{1.0f};
        glm::vec4 otherTeamsBackground{1.0f};
        glm::vec4 yourTeamText{1.0f};
        glm::vec4 otherTeamsText{1.0f};
    };

    // `itemTemplate` builds one plate on the root it is given; the root carries the
    // TeamPointsItem.
    void SetParts(engine::TransformRef teamPointsContainer, engine::TemplateBuilder itemTemplate, Colors colors);

    void Initialize();
    // Destroys every plate.
    void Dispose();
    void UpdateTeamPoints(const TeamValues& teamPoints);
    void UpdateTeamRank(const TeamValues& teamRank);

    // "YOUR TEAM" for team 0, else "TEAM " and the letter of the id (A for 1, B for 2, ...).
    static std::string TeamName(int32_t teamId);

    const tsl::ordered_map<int32_t, engine::Ref<TeamPointsItem>>& TeamPointItems() const { return m_teamPointItems; }

private:
    void CreatePlates(const TeamValues& teamPoints);
    engine::Ref<TeamPointsItem> InstantiateItem();

    engine::TransformRef m_teamPointsContainer;
    engine::TemplateBuilder m_teamPointsItemTemplate;
    glm::vec4 m_yourTeamBackgroundColor{1.0f};
    glm::vec4 m_otherTeamsBackgroundColor{1.0f};
    glm::vec4 m_yourTeamTextColor{1.0f};
    glm::vec4 m_otherTeamsTextColor{1.0f};
    tsl::ordered_map<int32_t, engine::Ref<TeamPointsItem>> m_teamPointItems;
};

}  // namespace GRVN::Game::UI::HUD::TeamMatch
