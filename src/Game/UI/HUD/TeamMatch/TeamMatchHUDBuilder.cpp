/*
 * Creates the team deathmatch HUD in code: the objects, their layout and the references between
 * them. BuildTeamDeathMatch makes the root, lets BuildShared add the canvas, countdown and battle
 * log column, adds the points goal and the plates column, and hands the parts to the HUD component
 * at the end. The two item builders are not run here but given to the log and plates components as
 * templates; the log runs its own once per entry.
 */
#include "Game/UI/HUD/TeamMatch/TeamMatchHUDBuilder.h"

#include <glm/glm.hpp>

#include "Game/UI/HUD/TeamMatch/BattleLogComponent.h"
#include "Game/UI/HUD/TeamMatch/BattleLogItem.h"
#include "Game/UI/HUD/TeamMatch/TeamDeathMatchHUD.h"
#include "Game/UI/HUD/TeamMatch/TeamPointsComponent.h"
#include "Game/UI/HUD/TeamMatch/TeamPointsItem.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TransformRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::UI::HUD::TeamMatch {

namespace {

using Utils::UI::UiElementBuilder;
using Layout = UiElementBuilder::Layout;

// Above the game HUD, so the feed and the plates are never under a stick.
constexpr int32_t SORT_ORDER = 10;

constexpr glm::vec2 COUNTDOWN_SIZE{240.0f, 70.0f};
constexpr glm::vec2 POINTS_GOAL_SIZE{240.0f, 44.0f};
// Nine log entries fill the column: 9 * 48 plus 8 gaps of 6 is 480. The number of entries is not
// limited to that.
constexpr glm::vec2 COLUMN_SIZE{420.0f, 480.0f};
constexpr glm::vec2 BATTLE_LOG_ITEM_SIZE{420.0f, 48.0f};
constexpr glm::vec2 TEAM_POINTS_ITEM_SIZE{320.0f, 56.0f};
constexpr float COLUMN_SPACING = 6.0f;
constexpr float COLUMN_MARGIN = 24.0f;
constexpr int32_t ITEM_FONT_SIZE = 26;

constexpr glm::vec4 YOUR_TEAM_BACKGROUND{0.1f, 0.55f, 0.2f, 0.85f};
constexpr glm::vec4 OTHER_TEAMS_BACKGROUND{0.6f, 0.12f, 0.12f, 0.85f};
constexpr glm::vec4 YOUR_TEAM_TEXT{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 OTHER_TEAMS_TEXT{1.0f, 0.92f, 0.85f, 1.0f};

// A column hanging from one upper corner of the screen, its children stacked downwards.
engine::TransformRef CreateColumn(engine::GameObject& parent, const char* name, float anchorX) {
    // Anchor and pivot share the corner, so the position is the gap from it. With anchorX 0 the
    // column sits at (24, -24) from the upper left, with 1 at (-24, -24) from the upper right; y
    // points up, hence the minus.
    Layout layout;
    layout.anchorMin = glm::vec2(anchorX, 1.0f);
    layout.anchorMax = glm::vec2(anchorX, 1.0f);
    layout.pivot = glm::vec2(anchorX, 1.0f);
    layout.anchoredPosition = glm::vec2(anchorX < 0.5f ? COLUMN_MARGIN : -COLUMN_MARGIN, -COLUMN_MARGIN);
    layout.sizeDelta = COLUMN_SIZE;
    engine::Ref<engine::GameObject> column = UiElementBuilder::CreateRect(parent, name, layout);
    engine::Ref<engine::ui::LayoutGroup> group = column->AddComponent<engine::ui::LayoutGroup>();
    group->SetAxis(engine::ui::LayoutAxis::Vertical);
    group->SetSpacing(COLUMN_SPACING);
    return engine::TransformRef(&column->GetTransform());
}

// The root of an item: a rect of the item's height, which its column lays out.
void MakeItemRoot(engine::GameObject& root, glm::vec2 size) {
    engine::Ref<engine::ui::RectTransform> rect = root.AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta(size);
}

engine::Ref<engine::ui::Text> CreateItemLabel(engine::GameObject& parent, const char* name, float fromX, float toX) {
    Layout layout = UiElementBuilder::Stretch();
    layout.anchorMin = glm::vec2(fromX, 0.0f);
    layout.anchorMax = glm::vec2(toX, 1.0f);
    engine::Ref<engine::ui::Text> label = UiElementBuilder::CreateLabel(parent, name, layout, "");
    label->SetFontSize(ITEM_FONT_SIZE);
    return label;
}

}  // namespace

TeamMatchHUDBuilder::SharedParts TeamMatchHUDBuilder::BuildShared(engine::GameObject& root) {
    SharedParts parts;
    parts.canvas = root.AddComponent<engine::ui::Canvas>();
    parts.canvas->SetSortOrder(SORT_ORDER);
    // Hidden until Show(true) enables the canvas.
    parts.canvas->SetEnabled(false);
    // The offset is -24 - 35 = -59. As 35 is half the label's height, a centred label has its top
    // edge at the same margin of 24 as the columns.
    parts.countdownText = UiElementBuilder::CreateLabel(
        root, "CountdownText",
        UiElementBuilder::At(glm::vec2(0.5f, 1.0f), COUNTDOWN_SIZE, glm::vec2(0.0f, -COLUMN_MARGIN - 35.0f)), "");
    const engine::TransformRef column = CreateColumn(root, "BattleLog", 0.0f);
    parts.battleLog = column->GetGameObject().AddComponent<BattleLogComponent>();
    parts.battleLog->SetParts(column, &TeamMatchHUDBuilder::BuildBattleLogItem);
    return parts;
}

engine::Ref<TeamDeathMatchHUD> TeamMatchHUDBuilder::BuildTeamDeathMatch(engine::Scene& scene) {
    engine::Ref<engine::GameObject> root = scene.CreateGameObject("TeamDeathMatchHUD");
    const SharedParts shared = BuildShared(*root);
    // At -24 - 95 = -119 and 44 high, a centred label spans -97 to -141, just below the
    // countdown's lower edge at -94.
    engine::Ref<engine::ui::Text> pointsGoal = UiElementBuilder::CreateLabel(
        *root, "PointsGoalText",
        UiElementBuilder::At(glm::vec2(0.5f, 1.0f), POINTS_GOAL_SIZE, glm::vec2(0.0f, -COLUMN_MARGIN - 95.0f)), "");
    const engine::TransformRef column = CreateColumn(*root, "TeamPoints", 1.0f);
    engine::Ref<TeamPointsComponent> teamPoints = column->GetGameObject().AddComponent<TeamPointsComponent>();
    // The colours go by position: own background, other teams' background, own text, other teams'
    // text. All are vec4, so a swapped pair would still compile.
    teamPoints->SetParts(column, &TeamMatchHUDBuilder::BuildTeamPointsItem,
                         {YOUR_TEAM_BACKGROUND, OTHER_TEAMS_BACKGROUND, YOUR_TEAM_TEXT, OTHER_TEAMS_TEXT});
    engine::Ref<TeamDeathMatchHUD> hud = root->AddComponent<TeamDeathMatchHUD>();
    hud->SetParts(shared.canvas, shared.countdownText, shared.battleLog);
    hud->SetModeParts(pointsGoal, teamPoints);
    return hud;
}

void TeamMatchHUDBuilder::BuildBattleLogItem(engine::GameObject& root) {
    MakeItemRoot(root, BATTLE_LOG_ITEM_SIZE);
    // This colour is a placeholder: AddBattleLog sets the real one through SetInfo in the same
    // call that creates the entry.
    engine::Ref<engine::ui::Image> background = UiElementBuilder::CreateImage(
        root, "Background", UiElementBuilder::Stretch(), glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
    // On the 420 wide item the names cover 0 to 189 and 231 to 420, leaving 42 in the middle for
    // the 40 wide "x".
    engine::Ref<engine::ui::Text> shooter = CreateItemLabel(root, "ShooterName", 0.0f, 0.45f);
    UiElementBuilder::CreateLabel(root, "Killed", UiElementBuilder::At(glm::vec2(0.5f), glm::vec2(40.0f)), "x")
        ->SetFontSize(ITEM_FONT_SIZE);
    engine::Ref<engine::ui::Text> died = CreateItemLabel(root, "DiedName", 0.55f, 1.0f);
    // Has to sit on the root: InstantiateItem looks for it there and drops an entry without it.
    root.AddComponent<BattleLogItem>()->SetParts(background, shooter, died);
}

void TeamMatchHUDBuilder::BuildTeamPointsItem(engine::GameObject& root) {
    MakeItemRoot(root, TEAM_POINTS_ITEM_SIZE);
    engine::Ref<engine::ui::Image> background =
        UiElementBuilder::CreateImage(root, "Background", UiElementBuilder::Stretch(), glm::vec4(1.0f));
    // On the 320 wide plate the name runs from 16 to 224 and the points from there to 304, leaving
    // 16 free on either side.
    engine::Ref<engine::ui::Text> name = CreateItemLabel(root, "TeamName", 0.05f, 0.7f);
    engine::Ref<engine::ui::Text> points = CreateItemLabel(root, "TeamPoints", 0.7f, 0.95f);
    root.AddComponent<TeamPointsItem>()->SetParts(background, name, points);
}

}  // namespace GRVN::Game::UI::HUD::TeamMatch
