/*
 * Tests the police star row, its countdown and the plate that announces a new level, each built by
 * hand without the full HUD. The base fixture makes stars and a HUD from small object trees, and
 * the derived one adds a tween manager and a plate with short show and hide tweens. Tests call the
 * public setters and read active flags, texts and particle requests. Time-based checks step the
 * world's clock past the tween lengths.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/GameModes/ChasingMoney/HUD/PoliceHUD.h"
#include "Game/GameModes/ChasingMoney/HUD/PoliceStar.h"
#include "Game/GameModes/ChasingMoney/HUD/PoliceStarsPlate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

namespace HUD = GRVN::Game::GameModes::ChasingMoney::HUD;
using engine::GameObject;
using engine::Ref;

class PoliceDisplayTest : public ::testing::Test {
protected:
    // A star whose lit object and effect start hidden, as the HUD's builder makes them.
    Ref<HUD::PoliceStar> MakeStar(GameObject& row, const std::string& name) {
        // Child order counts: the lit object is child 0 and the effect child 1, and the star test
        // finds them by these indexes.
        Ref<GameObject> object = world.ActiveScene().CreateGameObject(name, &row.GetTransform());
        Ref<GameObject> lit = world.ActiveScene().CreateGameObject(name + "Lit", &object->GetTransform());
        Ref<GameObject> effectObject = world.ActiveScene().CreateGameObject(name + "Effect", &object->GetTransform());
        Ref<engine::render::ParticleSystem> effect = effectObject->AddComponent<engine::render::ParticleSystem>();
        // Without this the effect could start by itself on activation, and the request count would
        // no longer show just what the star asked for.
        effect->SetPlayOnAwake(false);
        effectObject->SetActive(false);
        Ref<HUD::PoliceStar> star = object->AddComponent<HUD::PoliceStar>();
        star->SetParts(lit, effect);
        return star;
    }

    // Builds a HUD with any number of stars; zero is enough for tests of the countdown alone. A
    // frame is stepped after the parts are set, so callers get a HUD that has already been through
    // a frame.
    Ref<HUD::PoliceHUD> MakeHUD(int32_t starCount) {
        Ref<GameObject> root = world.CreateGameObject("PoliceHUD");
        Ref<GameObject> countdown = world.ActiveScene().CreateGameObject("Countdown", &root->GetTransform());
        HUD::PoliceHUD::Parts parts;
        parts.canvas = root->AddComponent<engine::ui::Canvas>();
        parts.countdown = countdown;
        parts.countdownText = countdown->AddComponent<engine::ui::Text>();
        for (int32_t k = 0; k < starCount; ++k) {
            parts.policeLevelStars.push_back(MakeStar(*root, "Star" + std::to_string(k)));
        }
        Ref<HUD::PoliceHUD> hud = root->AddComponent<HUD::PoliceHUD>();
        hud->SetParts(parts);
        world.StepFrames(1);
        return hud;
    }

    static std::vector<bool> Lit(const HUD::PoliceHUD& hud) {
        std::vector<bool> lit;
        for (const auto& star : hud.GetParts().policeLevelStars) {
            lit.push_back(star->IsActive());
        }
        return lit;
    }

    engine::testing::World world;
};

// A level index lights the stars from 0 up to and including it. Stars already lit are left alone,
// so raising the level does not replay their effects.
TEST_F(PoliceDisplayTest, StarsLightUpToTheLevelIndexAndEachPlaysItsEffectOnce) {
    Ref<HUD::PoliceHUD> hud = MakeHUD(3);
    EXPECT_EQ(Lit(*hud), (std::vector<bool>{false, false, false}));

    hud->SetPoliceLevelIndex(0);
    EXPECT_EQ(Lit(*hud), (std::vector<bool>{true, false, false}));
    hud->SetPoliceLevelIndex(1);
    EXPECT_EQ(Lit(*hud), (std::vector<bool>{true, true, false}));

    // The first star was lit already: its effect was asked to play once, when it lit.
    const auto& first = hud->GetParts().policeLevelStars[0];
    Ref<engine::render::ParticleSystem> effect = first->GetGameObject()
                                                     .GetTransform()
                                                     .GetChild(1)
                                                     ->GetGameObject()
                                                     .GetComponent<engine::render::ParticleSystem>();
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
    // Two level changes have passed by now, index 0 and index 1, yet the first star made a single
    // request.
    EXPECT_EQ(effect->Requests().size(), 1u);
    EXPECT_TRUE(first->GetGameObject().GetTransform().GetChild(0)->GetGameObject().ActiveSelf());

    // A row shorter than the levels lights what it has.
    hud->SetPoliceLevelIndex(5);
    EXPECT_EQ(Lit(*hud), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(effect->Requests().size(), 1u);
}

TEST_F(PoliceDisplayTest, CountdownShowsMinutesAndSecondsOrSecondsAloneAndHidesAtZero) {
    Ref<HUD::PoliceHUD> hud = MakeHUD(0);
    GameObject& countdown = *hud->GetParts().countdown;
    struct Case {
        float secondsLeft;
        const char* text;
    };
    // Fractions are dropped and the minutes appear from one minute on: 59.4 gives "59" and 61
    // gives "01:01". The 0.4 case shows "00" and stays visible, because hiding depends on the time
    // being zero or less, not on the text.
    for (const Case& c : {Case{59.4f, "59"}, Case{61.0f, "01:01"}, Case{120.0f, "02:00"}, Case{0.4f, "00"}}) {
        SCOPED_TRACE(c.secondsLeft);
        hud->SetSecondsLeft(c.secondsLeft);
        EXPECT_TRUE(countdown.ActiveSelf());
        EXPECT_EQ(hud->GetParts().countdownText->GetText(), c.text);
    }
    for (float hidden : {0.0f, -10.0f}) {
        // Shows the countdown first, so that the check below sees it being hidden and not merely
        // still hidden from the round before.
        hud->SetSecondsLeft(61.0f);
        hud->SetSecondsLeft(hidden);
        EXPECT_FALSE(countdown.ActiveSelf());
    }
}

class PoliceStarsPlateTest : public PoliceDisplayTest {
protected:
    PoliceStarsPlateTest() : tweens(world.App()) {}

    Ref<engine::tween::TweenAnimation> AddTween(GameObject& object, const std::string& id) {
        engine::tween::TweenAnimationSettings settings;
        settings.id = id;
        settings.kind = engine::tween::TweenKind::Value;
        // Known and short, so that the 0.3 second steps in the tests each outlast one tween.
        settings.duration = 0.25f;
        // The plate has to start its tweens itself; with auto play they could run on activation,
        // before any announcement.
        settings.autoPlay = false;
        settings.valueSetter = [](float) {};
        Ref<engine::tween::TweenAnimation> tween = object.AddComponent<engine::tween::TweenAnimation>(settings);
        tween->Construct(tweens);
        return tween;
    }

    // The plate is built inactive, as a template is, so that its tweens get their manager first.
    Ref<HUD::PoliceStarsPlate> MakePlate() {
        Ref<GameObject> object = world.CreateGameObject("PoliceStarsPlate");
        object->SetActive(false);
        Ref<GameObject> group = world.ActiveScene().CreateGameObject("Stars", &object->GetTransform());
        HUD::PoliceStarsPlate::Parts parts;
        parts.starsGroup = group;
        parts.policeStarTemplate = [](GameObject& star) { star.AddComponent<engine::ui::Text>()->SetText("*"); };
        parts.text = object->AddComponent<engine::ui::Text>();
        // Looked up by star count minus one, so Show(2) gives "Wanted" and Show(3) gives "Most
        // wanted". The entry at index 0 is not used, since announcements have texts from two stars
        // on.
        parts.texts = {"never shown", "Wanted", "Most wanted"};
        parts.hideAnimation = AddTween(*object, "Hide");
        // Added first, so that the plate finds it as its own show tween.
        AddTween(*object, "Show");
        Ref<HUD::PoliceStarsPlate> plate = object->AddComponent<HUD::PoliceStarsPlate>();
        plate->SetParts(parts);
        // Comes after SetParts, so the plate wakes with its parts in place. It hides itself again
        // at once, which is why the tests begin with an inactive plate.
        object->SetActive(true);
        return plate;
    }

    // Includes the hidden stars, so the length of the result tells how many have been made so far.
    static std::vector<bool> StarsShown(const HUD::PoliceStarsPlate& plate) {
        std::vector<bool> shown;
        for (const auto& star : plate.Stars()) {
            shown.push_back(star->ActiveSelf());
        }
        return shown;
    }

    engine::tween::TweenManager tweens;
};

TEST_F(PoliceStarsPlateTest, EachAnnouncementShowsItsLevelTextAndStarsThenPlaysOutAndHides) {
    Ref<HUD::PoliceStarsPlate> plate = MakePlate();
    GameObject& object = plate->GetGameObject();
    EXPECT_FALSE(object.ActiveSelf());

    plate->Show(3);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(object.GetComponent<engine::ui::Text>()->GetText(), "Most wanted");
    EXPECT_EQ(StarsShown(*plate), (std::vector<bool>{true, true, true}));

    // In, then out, then gone without further calls.
    world.StepSeconds(0.3);
    EXPECT_TRUE(object.ActiveSelf());
    // The two tweens take 0.25 seconds each. At 0.3 seconds the hide tween is still running; at
    // 0.6 both are over and the plate is inactive.
    world.StepSeconds(0.3);
    EXPECT_FALSE(object.ActiveSelf());

    // A smaller level reuses the stars it made and hides the rest.
    plate->Show(2);
    EXPECT_EQ(object.GetComponent<engine::ui::Text>()->GetText(), "Wanted");
    EXPECT_EQ(StarsShown(*plate), (std::vector<bool>{true, true, false}));
    // Still three children after asking for two: the third star is kept hidden for a later, higher
    // level.
    EXPECT_EQ(object.GetTransform().GetChild(0)->ChildCount(), 3u);
}

TEST_F(PoliceStarsPlateTest, ALevelWithoutItsTextIsLoggedAndStillPlays) {
    Ref<HUD::PoliceStarsPlate> plate = MakePlate();
    GameObject& object = plate->GetGameObject();
    // Four stars give index 3, past the end of the three texts. One star gives index 0, which the
    // plate reports in the same way although the array has an entry there.
    for (int32_t starsCount : {4, 1}) {
        // Both rounds log nearly the same message, so the log is emptied to keep them apart.
        world.Logs().Clear();
        plate->Show(starsCount);
        EXPECT_TRUE(object.ActiveSelf());
        // The text is emptied rather than left at that of an earlier level.
        EXPECT_EQ(object.GetComponent<engine::ui::Text>()->GetText(), "");
        EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "PoliceStarsPlate: index " +
                                                                       std::to_string(starsCount - 1) +
                                                                       " is out of range for texts array. Length: 3"));
    }
    // The first round made four stars and the second asked for one, so three remain but are
    // hidden.
    EXPECT_EQ(StarsShown(*plate), (std::vector<bool>{true, false, false, false}));
}

}  // namespace
