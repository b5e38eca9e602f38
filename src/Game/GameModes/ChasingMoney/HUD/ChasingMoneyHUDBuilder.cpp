/*
 * Builds the money chase's HUD in code as one object tree and gives each widget the references it
 * works with. Build creates a sleeping root and the shared team parts, then calls one helper per
 * area; a helper makes the rects, images and labels, collects them in a parts struct and hands
 * that to its component. Player plates, the heading and the announcement's stars are passed on as
 * template functions for the widgets to run. The tweens are made with automatic play off, so
 * something has to start them.
 */
#include "Game/GameModes/ChasingMoney/HUD/ChasingMoneyHUDBuilder.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/UI/ProgressBar.h"
#include "Game/GameModes/ChasingMoney/HUD/ChasingMoneyHUD.h"
#include "Game/GameModes/ChasingMoney/HUD/LevelPointsComponent.h"
#include "Game/GameModes/ChasingMoney/HUD/LevelPointsItem.h"
#include "Game/GameModes/ChasingMoney/HUD/LevelUpPlate.h"
#include "Game/GameModes/ChasingMoney/HUD/PoliceHUD.h"
#include "Game/GameModes/ChasingMoney/HUD/PoliceStar.h"
#include "Game/GameModes/ChasingMoney/HUD/PoliceStarsPlate.h"
#include "Game/UI/HUD/TeamMatch/BattleLogComponent.h"
#include "Game/UI/HUD/TeamMatch/TeamMatchHUDBuilder.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "Utils/UI/HideActivatorUtils/HideActivatorUI.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::GameModes::ChasingMoney::HUD {
namespace {

using Utils::UI::UiElementBuilder;
using HideActivator = Brivex::Game::UI::Utils::HideActivatorUtils::HideActivatorUI;
using HiderElement = Brivex::Game::UI::Utils::HideActivatorUtils::HiderElementUI;
using TextElement = Brivex::Game::UI::Utils::HideActivatorUtils::TextElementUI;
using ColorElement = Brivex::Game::UI::Utils::HideActivatorUtils::ColorElementUI;

constexpr glm::vec4 STAR_OFF_COLOR{1.0f, 1.0f, 1.0f, 0.2f};
constexpr glm::vec4 STAR_ON_COLOR{1.0f, 0.85f, 0.2f, 1.0f};
constexpr glm::vec4 PLATE_COLOR{0.08f, 0.08f, 0.1f, 0.75f};
constexpr glm::vec4 PLAYER_PLATE_COLOR{0.15f, 0.4f, 0.8f, 0.85f};
constexpr glm::vec4 DEAD_PLATE_COLOR{0.25f, 0.25f, 0.25f, 0.6f};
constexpr glm::vec4 MAX_PLATE_COLOR{0.85f, 0.6f, 0.1f, 0.9f};
constexpr glm::vec4 BAR_COLOR{0.35f, 0.9f, 0.4f, 1.0f};
constexpr glm::vec2 STAR_SIZE{56.0f, 56.0f};
constexpr glm::vec2 PLATE_SIZE{360.0f, 64.0f};
// Serves as the clip's length and as the time of its closing event, which keeps the two equal.
constexpr float LEVEL_UP_SECONDS = 1.6f;
constexpr glm::vec2 BATTLE_LOG_ANCHOR{0.86f, 1.0f};

// One text per level index; index 0, the first level, is never announced.
const std::vector<std::string> POLICE_LEVEL_TEXTS{"", "WANTED", "MOST WANTED", "PUBLIC ENEMY", "MANHUNT"};

// Starts from the stretched layout and replaces only the anchors, which are fractions of the
// parent: {0.2, 0.4} to {1, 1} spans the right 80 percent and the upper 60 percent.
UiElementBuilder::Layout Area(glm::vec2 anchorMin, glm::vec2 anchorMax) {
    UiElementBuilder::Layout layout = UiElementBuilder::Stretch();
    layout.anchorMin = anchorMin;
    layout.anchorMax = anchorMax;
    return layout;
}

// The settings hold four-component values, so a scale is padded with a zero that has no meaning
// here. The tweens below that end at 1 leave their object at normal size.
engine::tween::TweenAnimationSettings ScaleTween(std::string id, glm::vec3 from, glm::vec3 to, float seconds,
                                                 float delay) {
    engine::tween::TweenAnimationSettings settings;
    settings.id = std::move(id);
    settings.kind = engine::tween::TweenKind::Scale;
    settings.from = glm::vec4(from, 0.0f);
    settings.to = glm::vec4(to, 0.0f);
    settings.duration = seconds;
    settings.delay = delay;
    settings.autoPlay = false;
    return settings;
}

engine::Ref<PoliceHUD> BuildPoliceHUD(engine::GameObject& root, engine::Ref<engine::ui::Canvas> canvas) {
    auto row = UiElementBuilder::CreateRect(root, "PoliceHUD", UiElementBuilder::At({0.5f, 0.84f}, {400.0f, 120.0f}));
    PoliceHUD::Parts parts;
    parts.canvas = std::move(canvas);
    for (int k = 0; k < ChasingMoneyHUDBuilder::POLICE_STARS; ++k) {
        // The step is 56 + 8 = 64 and index 2 lies on the row's centre, so index 0 sits at -128
        // and index 1 at -64. The 2.0 is fixed: the row is centred only with five stars, so a
        // change of POLICE_STARS needs a change here.
        const float x = (static_cast<float>(k) - 2.0f) * (STAR_SIZE.x + 8.0f);
        auto star =
            UiElementBuilder::CreateImage(*row, "PoliceStar" + std::to_string(k),
                                          UiElementBuilder::At({0.5f, 0.7f}, STAR_SIZE, {x, 0.0f}), STAR_OFF_COLOR);
        // The lit look is a child stretched over the dim star. Without it the dim image remains as
        // the empty slot, and the Pop tween scales the lit image alone.
        auto lit =
            UiElementBuilder::CreateImage(star->GetGameObject(), "Lit", UiElementBuilder::Stretch(), STAR_ON_COLOR);
        lit->GetGameObject().AddComponent<engine::tween::TweenAnimation>(
            ScaleTween("Pop", glm::vec3(1.6f), glm::vec3(1.0f), 0.3f, 0.0f));
        auto policeStar = star->GetGameObject().AddComponent<PoliceStar>();
        policeStar->SetParts(lit->GetGameObject().GetRef(), {});
        parts.policeLevelStars.push_back(policeStar);
    }
    auto countdown = UiElementBuilder::CreateLabel(*row, "PoliceCountdown",
                                                   UiElementBuilder::At({0.5f, 0.15f}, {200.0f, 40.0f}), "");
    // The label goes in twice, as an object and as a text, so that the widget can reach either
    // without a lookup.
    parts.countdown = countdown->GetGameObject().GetRef();
    parts.countdownText = countdown;
    auto hud = row->AddComponent<PoliceHUD>();
    hud->SetParts(std::move(parts));
    return hud;
}

engine::Ref<PoliceStarsPlate> BuildStarsPlate(engine::GameObject& root) {
    auto plate = UiElementBuilder::CreateImage(root, "PoliceStarsPlate",
                                               UiElementBuilder::At({0.5f, 0.66f}, {520.0f, 150.0f}), PLATE_COLOR);
    engine::GameObject& object = plate->GetGameObject();
    PoliceStarsPlate::Parts parts;
    // Show and Hide both drive the scale of this one plate. Hide waits 1.6 seconds and shrinks for
    // 0.3, so it ends 1.9 seconds after its start.
    parts.showAnimation = object.AddComponent<engine::tween::TweenAnimation>(
        ScaleTween("Show", glm::vec3(0.2f), glm::vec3(1.0f), 0.35f, 0.0f));
    // Held on screen for a moment before it shrinks away.
    parts.hideAnimation = object.AddComponent<engine::tween::TweenAnimation>(
        ScaleTween("Hide", glm::vec3(1.0f), glm::vec3(0.0f), 0.3f, 1.6f));
    parts.text = UiElementBuilder::CreateLabel(object, "PoliceLevelText",
                                               UiElementBuilder::At({0.5f, 0.7f}, {500.0f, 50.0f}), "");
    parts.texts = POLICE_LEVEL_TEXTS;
    auto group = UiElementBuilder::CreateRect(object, "Stars", UiElementBuilder::At({0.5f, 0.3f}, {400.0f, 60.0f}));
    parts.starsGroup = group;
    // The place comes from the sibling index, so a star must already be under its parent, in
    // order, when this runs. Indices 0 to 4 give anchors 0.1, 0.3, 0.5, 0.7 and 0.9; index 5 would
    // give 1.1, past the edge of the rect.
    parts.policeStarTemplate = [](engine::GameObject& star) {
        const auto index = static_cast<float>(star.GetTransform().GetSiblingIndex());
        star.AddComponent<engine::ui::RectTransform>();
        UiElementBuilder::CreateImage(star, "Star", UiElementBuilder::At({0.1f + 0.2f * index, 0.5f}, STAR_SIZE),
                                      STAR_ON_COLOR);
    };
    auto component = object.AddComponent<PoliceStarsPlate>();
    component->SetParts(std::move(parts));
    return component;
}

// One player's plate: a background whose colour follows the state, the name, the level and
// the bar of the level's progress.
void BuildPlate(engine::GameObject& plate) {
    auto rect = plate.AddComponent<engine::ui::RectTransform>();
    // Read once while building, so the plate must already have its place among its siblings. A
    // later change of order does not move it by itself.
    const auto index = static_cast<float>(plate.GetTransform().GetSiblingIndex());
    // With both anchors and the pivot in the top left corner, the size delta is the plate's full
    // size and positions count from the container's top.
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetSizeDelta(PLATE_SIZE);
    // Each slot takes 64 + 6 = 70 units and y falls downwards: index 0 sits at 0, index 1 at -70,
    // index 2 at -140.
    rect->SetAnchoredPosition({0.0f, -index * (PLATE_SIZE.y + 6.0f)});
    auto background = plate.AddComponent<engine::ui::Image>();
    background->SetColor(PLATE_COLOR);
    auto name = UiElementBuilder::CreateLabel(plate, "Name", Area({0.2f, 0.4f}, {1.0f, 1.0f}), "");
    auto level = UiElementBuilder::CreateLabel(plate, "Level", Area({0.0f, 0.0f}, {0.18f, 1.0f}), "1");
    auto barBack = UiElementBuilder::CreateImage(plate, "Bar", Area({0.2f, 0.1f}, {0.95f, 0.35f}), PLATE_COLOR);
    auto highlight = UiElementBuilder::CreateImage(barBack->GetGameObject(), "Highlight", UiElementBuilder::Stretch(),
                                                   glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
    auto fill = UiElementBuilder::CreateImage(barBack->GetGameObject(), "Fill", UiElementBuilder::Stretch(), BAR_COLOR);
    // The bar takes both images in its constructor, so they have to exist before it is added.
    auto bar = plate.AddComponent<Characters::UI::ProgressBar>(fill, highlight);

    auto looks = plate.AddComponent<HideActivator>();
    // Makes one state that sets nothing but the background's colour. A state left out of the list
    // below would have no colour of its own.
    const auto look = [&](const char* state, const glm::vec4& color) {
        HiderElement element;
        element.StateId = state;
        element.ColorsToChange.push_back(ColorElement{background, color});
        return element;
    };
    // Five states share four colours: an enemy and the player at the maximum level get the same
    // background, so at that point the colour no longer tells them apart.
    looks->SetStates({look(LevelPointsItem::STATE_ENEMY, PLATE_COLOR),
                      look(LevelPointsItem::STATE_ENEMY_MAX, MAX_PLATE_COLOR),
                      look(LevelPointsItem::STATE_PLAYER, PLAYER_PLATE_COLOR),
                      look(LevelPointsItem::STATE_PLAYER_MAX, MAX_PLATE_COLOR),
                      look(LevelPointsItem::STATE_DEAD, DEAD_PLATE_COLOR)});

    LevelPointsItem::Parts parts;
    parts.progressBar = bar;
    parts.teamName = name;
    parts.levelTexts = {level};
    parts.hideActivator = looks;
    // Bounce scales the whole plate and Blink only the level label, so the two can overlap without
    // writing to the same transform. Both start enlarged and settle at 1.
    parts.bounceAnimation = plate.AddComponent<engine::tween::TweenAnimation>(
        ScaleTween("Bounce", glm::vec3(1.08f), glm::vec3(1.0f), 0.25f, 0.0f));
    parts.blinkAnimation = level->GetGameObject().AddComponent<engine::tween::TweenAnimation>(
        ScaleTween("Blink", glm::vec3(1.5f), glm::vec3(1.0f), 0.4f, 0.0f));
    plate.AddComponent<LevelPointsItem>()->SetParts(std::move(parts));
}

engine::Ref<LevelPointsComponent> BuildLevelPoints(engine::GameObject& root) {
    auto list = UiElementBuilder::CreateRect(root, "LevelPoints", Area({0.01f, 0.35f}, {0.3f, 0.88f}));
    // The plates get a container of their own because BuildPlate derives the position from the
    // sibling index. The enemies-left label stays outside it; among the plates it would take up an
    // index and shift those after it.
    auto plates = UiElementBuilder::CreateRect(*list, "Plates", UiElementBuilder::Stretch());
    LevelPointsComponent::Parts parts;
    parts.container = plates;
    parts.itemTemplate = BuildPlate;
    // Unlike a plate, the heading has a fixed position: -(64 + 6) = -70, the top of slot 1. As the
    // container's second child it fills that slot, and the next plate, with index 2, starts at
    // -140. At another index it would overlap the plate in slot 1.
    parts.topTextTemplate = [](engine::GameObject& heading) {
        auto rect = heading.AddComponent<engine::ui::RectTransform>();
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetSizeDelta({PLATE_SIZE.x, 30.0f});
        rect->SetAnchoredPosition({0.0f, -(PLATE_SIZE.y + 6.0f)});
        heading.AddComponent<engine::ui::Text>()->SetText("TOP ENEMIES");
    };
    // The anchors from -0.08 to 0 lie below the list's lower edge, so the label hangs under the
    // list with 8 percent of its height.
    parts.enemiesLeftText = UiElementBuilder::CreateLabel(*list, "EnemiesLeft", Area({0.0f, -0.08f}, {1.0f, 0.0f}), "");
    auto component = list->AddComponent<LevelPointsComponent>();
    component->SetParts(std::move(parts));
    return component;
}

// A plate with its level text and a clip whose closing event hides it again.
struct LevelUpParts {
    engine::Ref<engine::GameObject> plate;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::animation::Animation> animation;
    // Shared, because the plate component is given the clip as well and needs it after this struct
    // is gone.
    std::shared_ptr<engine::animation::AnimationClip> clip;
};

// Used for the ordinary and the maximum variant alike. The completion argument names the function
// the clip's event calls, so it has to be one of the names LevelUpPlate declares for that.
LevelUpParts BuildLevelUp(engine::GameObject& root, const std::string& name, const std::string& caption,
                          const char* completion) {
    auto plate =
        UiElementBuilder::CreateImage(root, name, UiElementBuilder::At({0.5f, 0.6f}, {420.0f, 140.0f}), PLATE_COLOR);
    UiElementBuilder::CreateLabel(plate->GetGameObject(), "Caption", Area({0.0f, 0.5f}, {1.0f, 1.0f}), caption);
    LevelUpParts parts;
    parts.plate = plate->GetGameObject().GetRef();
    parts.text = UiElementBuilder::CreateLabel(plate->GetGameObject(), "Level", Area({0.0f, 0.0f}, {1.0f, 0.5f}), "");
    // The animation sits on an object beside the plate, not on the plate itself, so deactivating
    // the plate does not deactivate the animation that has to send the closing event.
    auto animation = root.GetScene().CreateGameObject(name + "Animation", &root.GetTransform());
    parts.animation = animation->AddComponent<engine::animation::Animation>();
    parts.animation->SetPlayAutomatically(false);
    parts.clip = std::make_shared<engine::animation::AnimationClip>(name, LEVEL_UP_SECONDS);
    engine::animation::AnimationEvent done;
    // Placed at the very end of the clip, 1.6 seconds in, so the plate stays up for the clip's
    // full length.
    done.time = LEVEL_UP_SECONDS;
    done.functionName = completion;
    parts.clip->AddEvent(done);
    return parts;
}

engine::Ref<LevelUpPlate> BuildLevelUpPlate(engine::GameObject& root) {
    auto holder = UiElementBuilder::CreateRect(root, "LevelUpPlate", UiElementBuilder::Stretch());
    const LevelUpParts levelUp = BuildLevelUp(*holder, "LevelUp", "LEVEL UP", LevelUpPlate::LEVEL_UP_COMPLETE);
    const LevelUpParts maxLevelUp =
        BuildLevelUp(*holder, "MaxLevelUp", "MAX LEVEL", LevelUpPlate::MAX_LEVEL_UP_COMPLETE);
    auto plate = holder->AddComponent<LevelUpPlate>();
    // The values are matched by position, in pairs with the ordinary variant first and the maximum
    // second. Swapping two of the same type still compiles but mixes up the variants.
    plate->SetParts({levelUp.plate, maxLevelUp.plate, levelUp.text, maxLevelUp.text, levelUp.animation,
                     maxLevelUp.animation, levelUp.clip, maxLevelUp.clip});
    return plate;
}

// The players' plates take the left edge, so the kill feed hangs from the upper right, clear of
// the buttons' column.
void MoveBattleLogRight(UI::HUD::TeamMatch::BattleLogComponent& battleLog) {
    // Without a rect the log stays where the shared builder put it.
    auto rect = battleLog.GetGameObject().GetComponent<engine::ui::RectTransform>();
    if (!rect) {
        return;
    }
    // Both anchors meet at one point, 86 percent across on the top edge. The pivot puts the log's
    // upper right corner there, so it extends to the left, and -24 leaves a gap above it.
    rect->SetAnchorMin(BATTLE_LOG_ANCHOR);
    rect->SetAnchorMax(BATTLE_LOG_ANCHOR);
    rect->SetPivot({1.0f, 1.0f});
    rect->SetAnchoredPosition({0.0f, -24.0f});
}

}  // namespace

engine::Ref<ChasingMoneyHUD> ChasingMoneyHUDBuilder::Build(engine::Scene& scene) {
    auto root = scene.CreateGameObject("ChasingMoneyHUD");
    // Built asleep, so that every component has its parts when it wakes.
    root->SetActive(false);
    // The shared parts come first because the police HUD takes their canvas and the battle log has
    // to exist before it can be moved.
    const UI::HUD::TeamMatch::TeamMatchHUDBuilder::SharedParts shared =
        UI::HUD::TeamMatch::TeamMatchHUDBuilder::BuildShared(*root);
    MoveBattleLogRight(*shared.battleLog);
    ChasingMoneyHUD::ModeParts parts;
    parts.levelPointsComponent = BuildLevelPoints(*root);
    parts.policeHUD = BuildPoliceHUD(*root, shared.canvas);
    parts.policeStarsPlate = BuildStarsPlate(*root);
    parts.levelUpPlate = BuildLevelUpPlate(*root);
    auto hud = root->AddComponent<ChasingMoneyHUD>();
    // SetParts fills the team HUD underneath and SetModeParts the chase's own widgets; both have
    // to happen before the root is activated.
    hud->SetParts(shared.canvas, shared.countdownText, shared.battleLog);
    hud->SetModeParts(std::move(parts));
    root->SetActive(true);
    // Nothing here gives the tweens their manager. ChasingMoneyHUD::Construct does that by
    // searching the hierarchy, so it has to run once this tree is complete.
    return hud;
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::HUD
