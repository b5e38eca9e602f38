#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui

namespace GRVN::Game::UI::HUD::TeamMatch {

class BattleLogComponent;

// What the team modes' HUDs share: the canvas the mode controller shows while its match runs,
// the match countdown and the battle log. Each mode's HUD derives from it, implements its own
// HUD interface with these operations and adds the team points or player plates. Parts that
// are not set are skipped.
class TeamGameModeHUD : public engine::Behaviour, public engine::di::IInitializable, public engine::di::IDisposable {
public:
    void SetParts(engine::Ref<engine::ui::Canvas> canvas, engine::Ref<engine::ui::Text> countdownText,
                  engine::Ref<BattleLogComponent> battleLogComponent);

    // The container's hooks: a derived HUD extends them with its own components.
    void Initialize() override;
    void Dispose() override;

    virtual void Show(bool show);
    // "MM:SS", or the two-digit seconds alone under a minute; fractions are dropped.
    virtual void SetSecondsLeft(float secondsLeft);
    virtual void ConfigureBattleLog(float secondsItemLifeTime);
    virtual void AddBattleLog(const std::string& shooterPlayerName, const std::string& diedPlayerName,
                              const glm::vec4& backgroundColor, const glm::vec4& shoterPlayerNameTextColor,
                              const glm::vec4& diedPlayerNameTextColor);

    const engine::Ref<engine::ui::Canvas>& Canvas() const { return m_canvas; }
    const engine::Ref<engine::ui::Text>& CountdownText() const { return m_countdownText; }
    const engine::Ref<BattleLogComponent>& BattleLog() const { return m_battleLogComponent; }

private:
    engine::Ref<engine::ui::Canvas> m_canvas;
    engine::Ref<engine::ui::Text> m_countdownText;
    engine::Ref<BattleLogComponent> m_battleLogComponent;
};

}  // namespace GRVN::Game::UI::HUD::TeamMatch
