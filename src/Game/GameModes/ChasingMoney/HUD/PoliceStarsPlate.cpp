/*
 * Fills a plate with a level's text and stars, plays it in and lets it put itself away. Show
 * activates the object, sets the text, builds or reuses star objects and hands over to PlayIn,
 * which chains two tweens through completion callbacks. Awake and Show share m_showing, which
 * keeps a first activation from being undone.
 */
#include "Game/GameModes/ChasingMoney/HUD/PoliceStarsPlate.h"

#include <cstddef>
#include <string>
#include <utility>

#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::GameModes::ChasingMoney::HUD {

// A plate that first wakes because a Show activates it stays shown.
void PoliceStarsPlate::Awake() {
    if (!m_showing) {
        GetGameObject().SetActive(false);
    }
}

void PoliceStarsPlate::Show(int32_t starsCount) {
    // Set before SetActive, since activating can run Awake, which would switch the plate off again
    // while the flag is still false.
    m_showing = true;
    GetGameObject().SetActive(true);

    const int32_t index = starsCount - 1;
    const auto length = static_cast<int32_t>(m_parts.texts.size());
    std::string text;
    // Three stars read texts[2]. One star gives index 0, which is refused like an index past the
    // end: the error is logged and the text becomes empty.
    if (index >= 1 && index < length) {
        text = m_parts.texts[static_cast<std::size_t>(index)];
    } else {
        GRVNLogger::LogError("PoliceStarsPlate: index " + std::to_string(index) +
                             " is out of range for texts array. Length: " + std::to_string(length));
    }
    if (m_parts.text) {
        m_parts.text->SetText(std::move(text));
    }

    if (starsCount > 0 && m_stars.size() < static_cast<std::size_t>(starsCount)) {
        m_stars.resize(static_cast<std::size_t>(starsCount));
    }
    for (std::size_t j = 0; j < m_stars.size(); ++j) {
        // A slot left empty for want of a template or a stars group is tried again at the next
        // Show.
        if (!m_stars[j] && m_parts.policeStarTemplate && m_parts.starsGroup) {
            engine::Ref<engine::GameObject> star =
                GetScene().CreateGameObject("PoliceStar", &m_parts.starsGroup->GetTransform());
            m_parts.policeStarTemplate(*star);
            m_stars[j] = star;
        }
        if (engine::GameObject* star = m_stars[j].Get()) {
            star->SetActive(static_cast<int32_t>(j) < starsCount);
        }
    }
    PlayIn();
}

void PoliceStarsPlate::PlayIn() {
    if (!m_parts.showAnimation) {
        m_parts.showAnimation = GetGameObject().GetComponent<engine::tween::TweenAnimation>();
    }
    engine::tween::TweenAnimation* show = m_parts.showAnimation.Get();
    if (show == nullptr) {
        return;
    }
    // Wired on each Show: the tweens are only made once the plate's object is first active.
    show->Restart();
    // The callbacks hold Refs instead of this, so an out tween or plate that is gone by then is
    // found empty and skipped.
    engine::Ref<engine::tween::TweenAnimation> hide = m_parts.hideAnimation;
    engine::Ref<engine::GameObject> self = GetGameObject().GetRef();
    show->GetTween().OnComplete([hide, self] {
        engine::tween::TweenAnimation* out = hide.Get();
        if (out == nullptr) {
            return;
        }
        out->Restart();
        out->GetTween().OnComplete([self] {
            if (engine::GameObject* plate = self.Get()) {
                plate->SetActive(false);
            }
        });
    });
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
