/*
 * Copies match counts and streaks from the meta progress service into the caller's map. Populate
 * checks that Setup has supplied the service, while PopulateGameData uses it unchecked and so
 * needs Setup to have run.
 */
#include "Services/Analytics/Data/GameAnalyticsData.h"

namespace GRVN::Services::Analytics::Data {

void GameAnalyticsData::Populate(QModules::Analytics::PropertyMap& dictionary) const {
    if (m_metaProgressService) {
        PopulateGameData(dictionary);
    }
}

void GameAnalyticsData::PopulateGameData(QModules::Analytics::PropertyMap& dictionary) const {
    dictionary.Add("total_matches_played", m_metaProgressService->GetGamesPlayed());
    dictionary.Add("total_matches_won", m_metaProgressService->GetGamesWon());
    dictionary.Add("win_streak", m_metaProgressService->GetWinStreak());
    dictionary.Add("loss_streak", m_metaProgressService->GetLossStreak());
}

}  // namespace GRVN::Services::Analytics::Data
