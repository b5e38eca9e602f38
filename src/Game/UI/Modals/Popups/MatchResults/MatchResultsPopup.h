#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Game/UI/Modals/Popups/BasePopup.h"
#include "Game/UI/Modals/Popups/MatchResults/MatchResultsData.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"

namespace engine {
class SceneManager;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Brivex::Game::UI::Utils::HideActivatorUtils {
class HideActivatorUI;
}
namespace GRVN::Game::UI::HUD {
class MatchResultStatsPlate;
}

namespace GRVN::Game::UI::Modals::Popups::MatchResults {

// The money chase's results: the local player's place with its ordinal, why the match ended,
// the kills and the map progress. The data is copied at set-up, so what the popup shows does
// not depend on whoever sent it still being there. Both buttons load the main menu in place of
// the game scene, then close the popup. The look is WIN_STATE for first place, DEFEAT_STATE for
// any other; a popup set up without results data shows place 1 of an exit. Parts that are
// not set are skipped.
class MatchResultsPopup : public engine::di::Injectable<MatchResultsPopup, BasePopup> {
public:
    static constexpr const char* WIN_STATE = "WinPopup";
    static constexpr const char* DEFEAT_STATE = "DefeatPopup";

    void Construct(std::shared_ptr<engine::SceneManager> sceneManager);

    struct Parts {
        engine::Ref<engine::ui::Text> numberTitleText;
        engine::Ref<engine::ui::Text> numberTitleShadowText;
        engine::Ref<engine::ui::Text> numberSuffixTitleText;
        engine::Ref<engine::ui::Text> subtitleText;
        engine::Ref<engine::ui::Button> restartButton;
        engine::Ref<engine::ui::Button> continueButton;
        // Its states WIN_STATE and DEFEAT_STATE are the two looks.
        engine::Ref<Brivex::Game::UI::Utils::HideActivatorUtils::HideActivatorUI> hideActivator;
        engine::Ref<HUD::MatchResultStatsPlate> matchResultStatsPlate;
    };
    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const { return m_parts; }

    // The data of the last set-up, kept as a copy.
    const MatchResultsData& Results() const { return m_matchResultsData; }
    // WIN_STATE or DEFEAT_STATE after set-up; empty before.
    const std::string& LookState() const { return m_lookState; }

    // The ordinal ending of a place, in capitals: "ST" for 1, 21, 101; "ND" for 2, 22; "RD" for
    // 3, 23; "TH" for the others, 11 to 13 included.
    static std::string_view PlaceSuffix(int32_t place);
    // The line under the place for a close reason; empty for a value outside the five.
    static std::string_view Subtitle(Services::GameModes::Common::CloseMatchReason reason);

protected:
    void OnSetup() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnButtonClicked();

    Parts m_parts;
    std::shared_ptr<engine::SceneManager> m_sceneManager;
    MatchResultsData m_matchResultsData;
    std::string m_lookState;
};

}  // namespace GRVN::Game::UI::Modals::Popups::MatchResults
