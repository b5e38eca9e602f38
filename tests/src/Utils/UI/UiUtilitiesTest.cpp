#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/Projectiles/ProjectileExplodedEvent.h"
#include "QModules/EventsManager/EventBus.h"
#include "Utils/GizmosViewer/GameGizmosViewer.h"
#include "Utils/Operations/GameOperations.h"
#include "Utils/UI/HideActivatorUtils/HideActivatorUI.h"
#include "Utils/UI/IUrlOpener.h"
#include "Utils/UI/PrivacyPolicyButton.h"
#include "Utils/UI/TermsOfServiceButton.h"
#include "Utils/UI/UIColorSwap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using Brivex::Game::UI::Utils::UIColorSwap;
using namespace Brivex::Game::UI::Utils::HideActivatorUtils;

class HideActivatorUITest : public ::testing::Test {
protected:
    HideActivatorUITest() {
        root = world.CreateGameObject("Root");
        activator = root->AddComponent<HideActivatorUI>();
        for (const char* name : {"X", "OnlyB", "OnlyC"}) {
            objects.push_back(world.CreateGameObject(name));
        }
        image = world.CreateGameObject("Image")->AddComponent<engine::ui::Image>();
        text = world.CreateGameObject("Text")->AddComponent<engine::ui::Text>();
        swapB = world.CreateGameObject("SwapB")->AddComponent<UIColorSwap>();
        swapC = world.CreateGameObject("SwapC")->AddComponent<UIColorSwap>();
        // A: the default look; B and C share X, and each has a tint of its own.
        HiderElementUI a{"A", {}, {{image, kWhite}}, {}, {{text, kWhite}}};
        // The fields are, in order: id, objects to show, image colours, swap tints and text
        // colours.
        HiderElementUI b{"B", {objects[0], objects[1]}, {{image, kRed}}, {{swapB, kRed}}, {}};
        HiderElementUI c{"C", {objects[0], objects[2]}, {}, {{swapC, kBlue}}, {{text, kBlue}}};
        HiderElementUI plain{"Plain", {}, {}, {}, {}};
        // The order matters. The first state is the default: its colours are applied beneath those
        // of any other state, and disabling the component returns to it.
        activator->SetStates({a, b, c, plain});
    }

    static constexpr glm::vec4 kWhite{1, 1, 1, 1};
    static constexpr glm::vec4 kRed{1, 0, 0, 1};
    static constexpr glm::vec4 kBlue{0, 0, 1, 1};

    engine::testing::World world;
    engine::Ref<engine::GameObject> root;
    engine::Ref<HideActivatorUI> activator;
    std::vector<engine::Ref<engine::GameObject>> objects;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<UIColorSwap> swapB;
    engine::Ref<UIColorSwap> swapC;
};

TEST_F(HideActivatorUITest, SharedObjectsStayShownAndOnlyThePreviousStatesOwnAreHidden) {
    activator->SetCurrentState("B");
    EXPECT_TRUE(objects[0]->ActiveSelf());
    EXPECT_TRUE(objects[1]->ActiveSelf());
    objects[2]->SetActive(true);
    // B lists X and OnlyB, C lists X and OnlyC. Only what B has and C lacks is hidden, so X stays
    // on and OnlyB goes off.
    activator->SetCurrentState("C");
    EXPECT_TRUE(objects[0]->ActiveSelf()) << "listed by both";
    EXPECT_FALSE(objects[1]->ActiveSelf()) << "listed only by B";
    EXPECT_TRUE(objects[2]->ActiveSelf());
    EXPECT_EQ(activator->CurrentState(), "C");
}

TEST_F(HideActivatorUITest, TintsAndColours) {
    activator->SetCurrentState("B");
    // The fourth component is the effect's switch and not an opacity: 0 means on and 1 means off,
    // whatever the state's own colour holds there.
    EXPECT_EQ(swapB->TintColor(), glm::vec4(1, 0, 0, 0)) << "effect on: fourth component 0";
    EXPECT_EQ(image->Color(), kRed) << "the first state's colour, then B's";
    // B names no text colour, so the first state's white shows.
    EXPECT_EQ(text->Color(), kWhite);
    activator->SetCurrentState("C");
    EXPECT_EQ(swapB->TintColor(), glm::vec4(1, 0, 0, 0)) << "C has tints: B's swap is left as it was";
    EXPECT_EQ(swapC->TintColor(), glm::vec4(0, 0, 1, 0));
    EXPECT_EQ(image->Color(), kWhite) << "the first state's colours come back under C's";
    EXPECT_EQ(text->Color(), kBlue);
    activator->SetCurrentState("Plain");
    EXPECT_EQ(swapC->TintColor(), glm::vec4(1, 1, 1, 1)) << "no tints: the previous swaps go white, effect off";
    EXPECT_EQ(text->Color(), kWhite);
}

TEST_F(HideActivatorUITest, AnUnknownIdIsStoredWithoutChangesAndDisablingGoesBackToTheFirstState) {
    activator->SetCurrentState("B");
    activator->SetCurrentState("Nope");
    EXPECT_EQ(activator->CurrentState(), "Nope");
    EXPECT_TRUE(objects[1]->ActiveSelf()) << "nothing changed on screen";
    // The next switch takes the first state as the previous one: B's objects are not hidden.
    activator->SetCurrentState("C");
    EXPECT_TRUE(objects[1]->ActiveSelf());

    // Disabling switches from C to A. A lists no objects, so both of C's are hidden.
    activator->SetEnabled(false);
    EXPECT_EQ(activator->CurrentState(), "A");
    EXPECT_FALSE(objects[0]->ActiveSelf());
    EXPECT_FALSE(objects[2]->ActiveSelf());

    HideActivatorUI* empty = root->AddComponent<HideActivatorUI>().Get();
    // With no states at all even the id is not stored, unlike an unknown id in a filled component,
    // which is kept.
    empty->SetCurrentState("A");
    EXPECT_EQ(empty->CurrentState(), "") << "no states, nothing happens";
}

TEST(UIColorSwapTest, TheFlagIsTheEffectsSwitchAndAGraphicIsNeeded) {
    engine::testing::World world;
    auto object = world.CreateGameObject("Graphic");
    object->AddComponent<engine::ui::Image>();
    auto swap = object->AddComponent<UIColorSwap>();
    // A frame passes first so that the component's start-up has run before it is used.
    world.StepFrames(1);
    std::vector<glm::vec4> channel(4, glm::vec4(0.0f));
    // The flag decides the fourth component: the 0.9 given here is replaced by 0, and below, with
    // the flag off, the given 0 becomes 1.
    swap->Set({0.2f, 0.4f, 0.6f, 0.9f}, true);
    EXPECT_TRUE(swap->AreVerticesDirty());
    swap->ModifyMesh(channel);
    EXPECT_EQ(channel, std::vector<glm::vec4>(4, glm::vec4(0.2f, 0.4f, 0.6f, 0.0f)));
    swap->Set({0.2f, 0.4f, 0.6f, 0.0f}, false);
    swap->ModifyMesh(channel);
    EXPECT_EQ(channel[3].w, 1.0f);
    swap->SetEnabled(false);
    swap->Set({1, 1, 1, 1}, true);
    swap->ModifyMesh(channel);
    EXPECT_EQ(channel[0], glm::vec4(0.2f, 0.4f, 0.6f, 1.0f)) << "disabled: the mesh is left alone";

    // Capturing starts here, so only messages from the component without a graphic are looked at.
    engine::testing::LogCapture log;
    world.CreateGameObject("Bare")->AddComponent<UIColorSwap>();
    world.StepFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Please attach component to a Graphical UI component"));
}

TEST(GameOperationsTest, ThePointerMeetsTheGroundInFrontOrTheObjectKeepsItsRotation) {
    using GRVN::Game::Utils::Operations::GameOperations;
    engine::testing::World world;
    auto object = world.CreateGameObject("Player");
    object->GetTransform().SetPosition({1, 0, 1});
    // A turn of 30 degrees differs from the 0 and 90 expected for the hits, so a kept rotation
    // cannot be confused with a computed one.
    const glm::quat turned = engine::math::YawRotation(30.0f);
    object->GetTransform().SetRotation(turned);
    glm::vec3 lookAt(0.0f);

    // From above, down onto (1, 0, 3): straight ahead of the player, yaw 0.
    glm::quat rotation =
        GameOperations::GetPointingAtPlane(engine::math::Ray({1, 10, 3}, {0, -1, 0}), object->GetTransform(), lookAt);
    EXPECT_NEAR(glm::distance(lookAt, glm::vec3(1, 0, 3)), 0.0f, 1e-5f);
    // The absolute value is taken because q and -q describe the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(rotation, glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
    rotation =
        GameOperations::GetPointingAtPlane(engine::math::Ray({5, 10, 1}, {0, -1, 0}), object->GetTransform(), lookAt);
    // The ray lands on (5, 0, 1), which is (4, 0, 0) from the player, so along +x and a yaw of 90.
    EXPECT_NEAR(std::abs(glm::dot(rotation, engine::math::YawRotation(90.0f))), 1.0f, 1e-5f) << "to the right";

    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<engine::math::Ray> misses = {
        engine::math::Ray({0, 10, 0}, {1, 0, 0}),     // parallel to the ground
        engine::math::Ray({0, 10, 0}, {0, 1, 0}),     // the ground is behind the ray
        engine::math::Ray({inf, 10, 0}, {0, -1, 0}),  // no real pointer
    };
    // A miss returns the object's own rotation, still the 30 degrees set above, so the earlier
    // hits only returned a rotation and did not turn the object. The look-at point is written on a
    // miss too and does not keep the last hit.
    for (const engine::math::Ray& ray : misses) {
        rotation = GameOperations::GetPointingAtPlane(ray, object->GetTransform(), lookAt);
        EXPECT_NEAR(std::abs(glm::dot(rotation, turned)), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(lookAt, glm::vec3(1, 1, 1)), 0.0f, 1e-5f);
    }
    // Through a camera looking straight down on the player: the centre of the view is the player's
    // own point, so the yaw is none; an infinite pointer keeps the rotation.
    auto cameraObject = world.CreateGameObject("Camera");
    cameraObject->GetTransform().SetPositionAndRotation({1, 10, 1}, engine::math::LookRotation({0, -1, 0}, {0, 0, 1}));
    auto camera = cameraObject->AddComponent<engine::render::Camera>();
    const glm::vec2 centre = camera->PixelSize() * 0.5f;
    rotation =
        GameOperations::GetMousePointingAtPlane(*camera, glm::vec3(centre, 0.0f), object->GetTransform(), lookAt);
    // The tolerance is wider than above because the ray now comes out of the camera's
    // pixel-to-world conversion.
    EXPECT_NEAR(glm::distance(lookAt, glm::vec3(1, 0, 1)), 0.0f, 1e-3f);
    rotation =
        GameOperations::GetMousePointingAtPlane(*camera, glm::vec3(inf, 0.0f, 0.0f), object->GetTransform(), lookAt);
    EXPECT_NEAR(std::abs(glm::dot(rotation, turned)), 1.0f, 1e-5f);

    // One NaN component is enough, while infinity does not count as NaN, so this check alone would
    // not catch the infinite pointer used above.
    EXPECT_TRUE(GameOperations::IsNaN({0, std::nanf(""), 0}));
    EXPECT_FALSE(GameOperations::IsNaN({0, inf, 0}));
}

TEST(GameGizmosViewerTest, ExplosionsAreKeptForTheirLifetimeInRealTime) {
    engine::testing::World world;
    auto bus = std::make_shared<QModules::EventsManager::EventBus>();
    auto viewer = world.CreateGameObject("Gizmos")->AddComponent<GRVN::Game::Utils::GizmosViewer::GameGizmosViewer>();
    viewer->SetSecondsExplosionLifeTime(2);
    // Called by hand in place of injection; events sent on the bus from here on reach the viewer.
    viewer->Construct(bus);
    GRVN::Game::Characters::Attacks::Projectiles::ProjectileExplodedEvent event;
    event.position = {1, 0, 2};
    event.explosionRadius = 3.0f;
    bus->Send(event);
    world.StepSeconds(1.0);
    event.position = {5, 0, 5};
    bus->Send(event);
    ASSERT_EQ(viewer->Explosions().size(), 2u);
    // After the next step 2.2 real seconds have passed: the first explosion is past its 2 s and
    // gone, the second is 1.2 s old and kept. In scaled time the step would count as only 0.3 s
    // and both would remain.
    world.App().GetTime().SetTimeScale(0.25f);
    world.StepSeconds(1.2);
    ASSERT_EQ(viewer->Explosions().size(), 1u) << "real time, whatever the time scale";
    EXPECT_EQ(viewer->Explosions()[0].first, glm::vec3(5, 0, 5));
    world.App().Scenes().Destroy(viewer->GetGameObject());
    world.StepFrames(1);
    // Sending after the viewer is destroyed must not reach it. There is no expectation to check;
    // the call simply has to return normally.
    bus->Send(event);
}

TEST(LegalPageButtonTest, AClickOpensThePageWhileTheComponentIsEnabled) {
    // Records the addresses it is given, so the test can count openings without starting a
    // browser.
    struct Opener : GRVN::Game::UI::Utils::IUrlOpener {
        void OpenUrl(const std::string& url) override { opened.push_back(url); }
        std::vector<std::string> opened;
    };
    engine::testing::World world;
    auto opener = std::make_shared<Opener>();
    const std::shared_ptr<GRVN::Game::UI::Utils::IUrlOpener> urls = opener;
    auto object = world.CreateGameObject("Legal");
    auto button = object->AddComponent<engine::ui::Button>();
    auto privacy = object->AddComponent<GRVN::Game::UI::Utils::PrivacyPolicyButton>();
    privacy->Construct(urls);
    privacy->SetButton(button);
    auto terms = object->AddComponent<GRVN::Game::UI::Utils::TermsOfServiceButton>();
    terms->Construct(urls);
    terms->SetButton(button);
    // Switching off and on again must leave a single subscription; a leftover one would open the
    // page twice on one click.
    privacy->SetEnabled(false);
    privacy->SetEnabled(true);
    // Both components share the button, so a disabled one has to stop listening to it by itself.
    terms->SetEnabled(false);
    button->onClick.Invoke();
    EXPECT_EQ(opener->opened, (std::vector<std::string>{GRVN::Game::UI::Utils::PrivacyPolicyButton::PrivacyPolicyURL}));
}

}  // namespace
