/*
 * Drives a character's canvas through its public calls and reads the outcome from its pieces:
 * texts, money plate, danger mark, gain labels and reload ring. The fixture registers the canvas
 * templates and prepares a camera and a weapon service; a test then spawns a canvas and calls Init
 * before anything else. Completion callbacks record when gain labels finish. Time moves only when
 * a test steps the world, so the step lengths are tied to the animation and reload durations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../Money/MoneyTestWorld.h"
#include "Game/Characters/Money/MoneyCanvasComponent.h"
#include "Game/Characters/UI/CharacterCanvas.h"
#include "Game/Characters/UI/CharacterCanvasTemplate.h"
#include "Game/Characters/UI/MoneyLevelPoints.h"
#include "Game/Characters/UI/MoneyPointsCanvas.h"
#include "Game/Characters/UI/MoneyPointsComponent.h"
#include "Game/Characters/UI/ProgressBar.h"
#include "Game/Characters/UI/ReloadCharacterIndicator.h"
#include "Services/Weapons/WeaponService.h"
#include "Utils/Billboards/Billboard.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Characters::UI {
namespace {

// The canvas built into a character that comes through the scene's container, with the main
// camera, the pool factory and a weapon service of its own.
class CharacterCanvasTest : public ::testing::Test {
protected:
    CharacterCanvasTest() {
        // Registered before any test spawns a canvas or asks for a label by template name.
        CharacterCanvasTemplate::Register(world.scene.world.App().Templates());
        camera = world.scene.world.CreateGameObject("MainCamera")->AddComponent<engine::render::Camera>();
        weapons->Initialize();
        Services::Weapons::Data::WeaponInfo rifle;
        rifle.Id = "rifle";
        rifle.Capacity = 5;
        rifle.ReloadTime = 1.0f;
        rifle.AmmoInfinite = true;
        // Copied after the rifle is filled in, so both weapons share capacity, reload time and
        // infinite ammo and differ only in Id. The pistol becomes the current weapon; the rifle is
        // just added.
        Services::Weapons::Data::WeaponInfo pistol = rifle;
        pistol.Id = "pistol";
        weapons->SetCurrentWeapon(std::make_shared<Services::Weapons::Data::WeaponData>(pistol), true);
        weapons->AddWeapon(rifle);
    }

    // The build callback runs inside Spawn, so the captured reference is filled by the time this
    // returns. Init is left to the test, which chooses the services to pass.
    engine::Ref<CharacterCanvas> SpawnCanvas(bool flyToPlate = false) {
        engine::Ref<CharacterCanvas> canvas;
        world.scene.Spawn([&canvas, flyToPlate](engine::GameObject& root) {
            canvas = CharacterCanvasTemplate::Build(root, flyToPlate);
        });
        return canvas;
    }

    void Step(double seconds) { world.scene.StepSeconds(seconds); }

    // Must stay above weapons: members are initialised in declaration order, and the weapon
    // service is built from this world's clock.
    Money::Testing::MoneyTestWorld world;
    engine::Ref<engine::render::Camera> camera;
    std::shared_ptr<Services::Weapons::WeaponService> weapons =
        std::make_shared<Services::Weapons::WeaponService>(world.scene.world.App().GetTime());
};

TEST_F(CharacterCanvasTest, InitShowsTheCanvasFacingTheCameraOrHidesIt) {
    for (bool show : {true, false}) {
        engine::Ref<CharacterCanvas> canvas = SpawnCanvas();
        // One canvas at a time owns the label pool: the hidden one gets none.
        canvas->Init(show, camera, weapons, show ? world.factory : nullptr);
        const CharacterCanvasParts& parts = canvas->Parts();
        EXPECT_EQ(parts.canvas->IsEnabled(), show);
        EXPECT_EQ(parts.root->ActiveSelf(), show);
        EXPECT_EQ(parts.billboard->IsEnabled(), show) << "the billboard turns only a shown canvas";
    }
}

TEST_F(CharacterCanvasTest, ItsOperationsReachTheirPiecesAndSkipTheMissingOnes) {
    engine::Ref<CharacterCanvas> canvas = SpawnCanvas();
    // Null weapon service and label factory: the setters below have to work without either.
    canvas->Init(true, camera, nullptr, nullptr);
    // A copy, not a reference, because SetParts below replaces the canvas's own set. The copy
    // keeps the handles to the original pieces, so the test can check that they were left alone.
    const CharacterCanvasParts parts = canvas->Parts();
    canvas->SetPlayerName("Ann");
    canvas->SetPlayerLevel(3);
    canvas->SetMoneyAmount(25);
    canvas->SetRichestStatus(true);
    canvas->SetDangerMark(true);
    canvas->SetHealthFillAmount(0.4f, false);
    EXPECT_EQ(parts.playerNameText->GetText(), "Ann");
    EXPECT_EQ(parts.playerLevelText->GetText(), "LVL 3");
    EXPECT_EQ(parts.moneyCanvasComponent->Amount(), 25);
    EXPECT_TRUE(parts.moneyCanvasComponent->IsRichest());
    EXPECT_TRUE(parts.dangerMark->ActiveSelf());
    EXPECT_FLOAT_EQ(parts.progressBar->Value(), 0.4f);

    // A police canvas without level text, plate, mark or labels.
    CharacterCanvasParts bare = parts;
    bare.playerLevelText = {};
    bare.moneyCanvasComponent = {};
    bare.dangerMark = {};
    bare.moneyPointsCanvas = {};
    canvas->SetParts(bare);
    // These values differ from the earlier ones (7 against 3, 99 against 25, false against true),
    // so a call that still reached a detached piece would show in the checks below.
    canvas->SetPlayerLevel(7);
    canvas->SetMoneyAmount(99);
    canvas->SetDangerMark(false);
    int32_t completed = 0;
    // No time is stepped between this call and the check, so the callback has to run inside
    // ShowMoneyPoints.
    canvas->ShowMoneyPoints(5, {}, [&completed] { ++completed; });
    EXPECT_EQ(parts.playerLevelText->GetText(), "LVL 3");
    EXPECT_EQ(parts.moneyCanvasComponent->Amount(), 25);
    EXPECT_TRUE(parts.dangerMark->ActiveSelf());
    EXPECT_EQ(completed, 1) << "a gain with nothing to show completes at once";
}

TEST_F(CharacterCanvasTest, MoneyGainLabelsCompleteAtTheEndOfTheirExit) {
    engine::Ref<CharacterCanvas> canvas = SpawnCanvas();
    canvas->Init(true, camera, weapons, world.factory);
    MoneyPointsCanvas& points = *canvas->Parts().moneyPointsCanvas;
    // The labels have a canvas of their own, enabled only while at least one label is playing.
    engine::ui::Canvas& labelsCanvas = *points.GetGameObject().GetComponent<engine::ui::Canvas>();
    EXPECT_FALSE(labelsCanvas.IsEnabled());

    // Holds the amounts in the order they complete, so the checks cover sequence as well as count.
    std::vector<int32_t> completed;
    canvas->ShowMoneyPoints(10, {}, [&completed] { completed.push_back(10); });
    Step(0.2);
    canvas->ShowMoneyPoints(20, {}, [&completed] { completed.push_back(20); });
    // Both labels are still in their entry at 0.2 s, so the pool counts both as used. The size is
    // asserted before the elements are indexed.
    const std::vector<engine::Ref<engine::GameObject>>& labels =
        world.factory->FindPool(CharacterCanvasTemplate::MONEY_POINTS_LABEL)->UsedPooledObjects();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->GetTransform().LocalPosition(), glm::vec3(0.0f)) << "the first of a burst is centred";
    EXPECT_NE(labels[1]->GetTransform().LocalPosition(), glm::vec3(0.0f)) << "the next is offset";
    EXPECT_TRUE(labelsCanvas.IsEnabled());

    // The first ends its entry (0.35 s) while the second still enters, so it only fades (0.3 s);
    // the second, alone in entry at its end, takes the longer last-item exit (0.6 s).
    Step(0.35);
    // The clock is at 0.55 s. The first label's exit began at 0.35 s and runs to about 0.65 s; the
    // second, shown at 0.2 s, is just ending its entry.
    EXPECT_TRUE(completed.empty()) << "entries done, exits running";
    // Moves to 0.75 s, past the first label's end but well before the second's at about 1.15 s.
    Step(0.2);
    EXPECT_EQ(completed, (std::vector<int32_t>{10}));
    EXPECT_TRUE(labelsCanvas.IsEnabled()) << "a label still flies";
    // Reaches about 1.15 s: 0.2 s start, 0.35 s entry and 0.6 s exit for the second label.
    Step(0.4);
    EXPECT_EQ(completed, (std::vector<int32_t>{10, 20}));
    EXPECT_FALSE(labelsCanvas.IsEnabled());
    EXPECT_EQ(points.AnimationsPlaying(), 0);
}

TEST_F(CharacterCanvasTest, AFlyLabelWithoutAPlateFliesToTheCanvasAndCompletes) {
    engine::Ref<CharacterCanvas> canvas = SpawnCanvas(true);
    canvas->Init(true, camera, weapons, world.factory);
    MoneyPointsCanvas& points = *canvas->Parts().moneyPointsCanvas;
    int32_t completed = 0;
    // Declared ahead of the callback that captures it and filled only after ShowMoneyPoints
    // returns. This works because the callback reads it on arrival, not during the call.
    engine::Ref<MoneyLevelPoints> label;
    // Starts away from the expected zero, so the position check cannot pass unless the callback
    // has written it.
    glm::vec3 arrivedAt(-1.0f);
    canvas->ShowMoneyPoints(15, {}, [&] {
        ++completed;
        arrivedAt = label->GetTransform().LocalPosition();
    });
    label = points.GetGameObject().GetComponentInChildren<MoneyLevelPoints>();
    ASSERT_TRUE(label);
    // Moved off centre, so ending at zero shows that the label really travelled.
    label->GetTransform().SetLocalPosition(glm::vec3(30.0f, -20.0f, 0.0f));
    Step(MoneyLevelPoints::DEFAULT_FLY_SECONDS / 2.0);
    EXPECT_EQ(completed, 0);
    // Brings the total to one and a half fly times, comfortably past arrival; the half step before
    // it proves that completion is not early.
    Step(MoneyLevelPoints::DEFAULT_FLY_SECONDS);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(arrivedAt, glm::vec3(0.0f)) << "the canvas's centre, above the character";
    // The label is still readable inside its completion callback; one more frame lets its
    // destruction take effect.
    world.scene.world.StepFrames(1);
    EXPECT_FALSE(label) << "a fly label is destroyed at its end";
    EXPECT_FALSE(points.GetGameObject().GetComponent<engine::ui::Canvas>()->IsEnabled());
}

TEST_F(CharacterCanvasTest, LabelsStillFlyingWhenTheCharacterGoesCompleteNothing) {
    engine::Ref<CharacterCanvas> canvas = SpawnCanvas();
    canvas->Init(true, camera, weapons, world.factory);
    int32_t completed = 0;
    canvas->ShowMoneyPoints(10, {}, [&completed] { ++completed; });
    // The canvas's parent is the character's root, so the canvas and its labels go with it in
    // mid-animation.
    world.scene.world.App().Scenes().Destroy(canvas->GetTransform().Parent()->GetGameObject());
    // Longer than a lone label's 0.35 s entry plus 0.6 s exit, so an animation that survived would
    // have completed by now.
    Step(2.0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(world.factory->FindPool(CharacterCanvasTemplate::MONEY_POINTS_LABEL), nullptr)
        << "the label pool went with the canvas";
}

TEST_F(CharacterCanvasTest, TheReloadRingShowsOnlyDuringAReloadAndIsFullAfterASwitch) {
    engine::Ref<CharacterCanvas> canvas = SpawnCanvas();
    canvas->Init(true, camera, weapons, world.factory);
    world.scene.world.StepFrames(1);
    ReloadCharacterIndicator& ring = *canvas->Parts().reloadCharacterIndicator;
    engine::GameObject& background = ring.GetGameObject().GetTransform().Find("ReloadRing")->GetGameObject();
    // The ring's background is inactive at this point, so the lookup has to include inactive
    // objects.
    engine::ui::Image& fill = *background.GetComponentInChildren<engine::ui::Image>(true);
    EXPECT_FALSE(background.ActiveSelf());

    // Empties the magazine first, so the reload has something to fill.
    weapons->UpdateAmmo(0);
    weapons->Reload();
    // Half of the 1 s reload, so the fill should be near 0.5; the wide bounds leave room for frame
    // steps. The next step brings the total to 1.2 s, past the end.
    Step(0.5);
    EXPECT_TRUE(background.ActiveSelf());
    EXPECT_GT(fill.FillAmount(), 0.3f);
    EXPECT_LT(fill.FillAmount(), 0.7f);
    Step(0.7);
    EXPECT_FALSE(background.ActiveSelf());

    // Plants a partial fill, so the 1.0 read afterwards must come from the switch. Setting the
    // current weapon again is enough to trigger it; no different weapon is needed.
    fill.SetFillAmount(0.2f);
    weapons->SetCurrentWeapon(weapons->CurrentWeapon(), false);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);
}

}  // namespace
}  // namespace GRVN::Game::Characters::UI
