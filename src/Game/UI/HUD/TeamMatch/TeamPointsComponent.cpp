/*
 * Turns maps of team id to points or rank into a column of plates. The first UpdateTeamPoints with
 * any teams creates the plates, later ones only rewrite the numbers, and UpdateTeamRank reorders
 * the same plates by sibling index. Both find plates through m_teamPointItems and pass over ids
 * that have none. SetParts has to come before the first points update, because the container, the
 * template and the colours are read when the plates are made.
 */
#include "Game/UI/HUD/TeamMatch/TeamPointsComponent.h"

#include <cstddef>
#include <set>
#include <utility>

#include "Game/UI/HUD/TeamMatch/TeamPointsItem.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace GRVN::Game::UI::HUD::TeamMatch {

namespace {

constexpr const char* ITEM_NAME = "TeamPointsItem";
constexpr int32_t OWN_TEAM_ID = 0;

}  // namespace

void TeamPointsComponent::SetParts(engine::TransformRef teamPointsContainer, engine::TemplateBuilder itemTemplate,
                                   Colors colors) {
    m_teamPointsContainer = std::move(teamPointsContainer);
    m_teamPointsItemTemplate = std::move(itemTemplate);
    m_yourTeamBackgroundColor = colors.yourTeamBackground;
    m_otherTeamsBackgroundColor = colors.otherTeamsBackground;
    m_yourTeamTextColor = colors.yourTeamText;
    m_otherTeamsTextColor = colors.otherTeamsText;
}

void TeamPointsComponent::Initialize() {
    // Only empties the map. Destroying the plate objects is Dispose's work, so plates that already
    // exist have to go through it first.
    m_teamPointItems.clear();
}

void TeamPointsComponent::Dispose() {
    for (const auto& [teamId, item] : m_teamPointItems) {
        if (item) {
            App().Scenes().Destroy(item->GetGameObject());
        }
    }
    // With the map empty again, the next points update builds a new set of plates.
    m_teamPointItems.clear();
}

std::string TeamPointsComponent::TeamName(int32_t teamId) {
    if (teamId == OWN_TEAM_ID) {
        return "YOUR TEAM";
    }
    // 64 is the ASCII code just before 'A', so id 1 gives 65, 'A', and id 26 gives 90, 'Z'. Only
    // ids 1 to 26 give a capital letter.
    return std::string("TEAM ") + static_cast<char>(64 + teamId);
}

void TeamPointsComponent::UpdateTeamPoints(const TeamValues& teamPoints) {
    // The set of teams is fixed once the map has an entry: a team first seen in a later update
    // gets no plate, and its points are skipped below. If not even one plate could be made, the
    // map stays empty and the next update tries again.
    if (m_teamPointItems.empty()) {
        CreatePlates(teamPoints);
    }
    for (const auto& [teamId, points] : teamPoints) {
        const auto found = m_teamPointItems.find(teamId);
        if (found != m_teamPointItems.end() && found->second) {
            found->second->SetPoints(points);
        }
    }
}

void TeamPointsComponent::UpdateTeamRank(const TeamValues& teamRank) {
    // The set drops duplicate ranks and iterates in ascending order, so rank 1 comes before rank
    // 2. With team 0 at rank 2, team 1 at rank 1 and team 2 at rank 2, in that order, team 1 gets
    // index 0, team 0 gets 1 and team 2 gets 2.
    std::set<int32_t> ranks;
    for (const auto& [teamId, rank] : teamRank) {
        ranks.insert(rank);
    }
    std::size_t position = 0;
    for (const int32_t rank : ranks) {
        for (const auto& [teamId, teamRankValue] : teamRank) {
            if (teamRankValue != rank) {
                continue;
            }
            const auto found = m_teamPointItems.find(teamId);
            if (found != m_teamPointItems.end() && found->second) {
                found->second->GetTransform().SetSiblingIndex(position);
            }
            // Advances for a team without a plate too, so an index is the team's place among all
            // the teams in teamRank.
            ++position;
        }
    }
}

void TeamPointsComponent::CreatePlates(const TeamValues& teamPoints) {
    for (const auto& [teamId, points] : teamPoints) {
        engine::Ref<TeamPointsItem> item = InstantiateItem();
        if (!item) {
            // Plates made before the failure stay in the map and on screen.
            return;
        }
        const bool ownTeam = teamId == OWN_TEAM_ID;
        item->SetName(TeamName(teamId));
        item->SetBackgroundColor(ownTeam ? m_yourTeamBackgroundColor : m_otherTeamsBackgroundColor);
        item->SetTextColors(ownTeam ? m_yourTeamTextColor : m_otherTeamsTextColor);
        // A placeholder: UpdateTeamPoints writes the real points right after the plates are made.
        item->SetPoints(0);
        m_teamPointItems[teamId] = std::move(item);
    }
}

engine::Ref<TeamPointsItem> TeamPointsComponent::InstantiateItem() {
    engine::Transform* container = m_teamPointsContainer.Get();
    if (!container || !m_teamPointsItemTemplate) {
        GRVNLogger::LogError("[TeamPointsComponent] UpdateTeamPoints: no container or plate template; no plates");
        return {};
    }
    engine::Ref<engine::GameObject> root = GetScene().CreateGameObject(ITEM_NAME, container);
    if (!root) {
        return {};
    }
    // Inactive while it is built, so the plate's components wake with the whole plate in place.
    root->SetActive(false);
    m_teamPointsItemTemplate(*root);
    engine::Ref<TeamPointsItem> item = root->GetComponent<TeamPointsItem>();
    if (!item) {
        GRVNLogger::LogError("[TeamPointsComponent] UpdateTeamPoints: the plate template has no TeamPointsItem");
        // The root already hangs under the container, so without this an empty, inactive object
        // would stay there.
        App().Scenes().Destroy(*root);
        return {};
    }
    root->SetActive(true);
    return item;
}

}  // namespace GRVN::Game::UI::HUD::TeamMatch
