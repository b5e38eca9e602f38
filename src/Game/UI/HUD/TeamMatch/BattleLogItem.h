#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/async/CancellationSource.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace GRVN::Game::UI::HUD::TeamMatch {

// One battle log entry: the killer's and the victim's names on a coloured background. It can
// destroy its own object after a lifetime counted in real time, so a slowed or paused game
// does not keep entries up longer.
class BattleLogItem : public engine::Behaviour {
public:
    // Called with the entry once its object goes, whatever destroyed it (expiry, the log's
    // disposal, the scene's unload).
    engine::Event<BattleLogItem&> ItemDestroyed;

    void SetParts(engine::Ref<engine::ui::Image> backgroundImage, engine::Ref<engine::ui::Text> shooterPlayerNameText,
                  engine::Ref<engine::ui::Text> diedPlayerNameText);

    void SetInfo(const std::string& shooterPlayerName, const std::string& diedPlayerName,
                 const glm::vec4& backgroundColor, const glm::vec4& shooterPlayerNameTextColor,
                 const glm::vec4& diedPlayerNameTextColor);
    // Starts the expiry and returns at once; 0 or less keeps the entry until something else
    // destroys it. A later call starts a second expiry beside the first; whichever ends first
    // destroys the entry.
    void SetSecondsLifeTime(float seconds);

    bool IsItemDestroyed() const { return m_destroyed; }
    // Whether an expiry is waiting.
    bool IsExpiring() const { return m_cancellationTokenSource.has_value(); }
    const engine::Ref<engine::ui::Image>& BackgroundImage() const { return m_backgroundImage; }
    const engine::Ref<engine::ui::Text>& ShooterPlayerNameText() const { return m_shooterPlayerNameText; }
    const engine::Ref<engine::ui::Text>& DiedPlayerNameText() const { return m_diedPlayerNameText; }

protected:
    void OnDestroy() override;

private:
    // Tied to the entry and to `token`: a destroyed entry or a cancelled expiry ends it quietly.
    engine::Task<> Expire(engine::CancellationToken token, int64_t milliseconds);

    engine::Ref<engine::ui::Image> m_backgroundImage;
    engine::Ref<engine::ui::Text> m_shooterPlayerNameText;
    engine::Ref<engine::ui::Text> m_diedPlayerNameText;
    std::optional<engine::CancellationSource> m_cancellationTokenSource;
    bool m_destroyed = false;
};

}  // namespace GRVN::Game::UI::HUD::TeamMatch
