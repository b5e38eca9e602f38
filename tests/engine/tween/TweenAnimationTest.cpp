/*
 * Runs TweenAnimation components on a simulated clock of quarter-second frames. An animation needs
 * two things before it has a tween: to be awake on an active object and to have been given its
 * manager through Construct. The two tests take these steps in opposite orders, then follow the
 * tween through restart, kill and the destruction of its component.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/testing/LogCapture.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Application;
using engine::Scene;
using engine::tween::Ease;
using engine::tween::TweenAnimation;
using engine::tween::TweenAnimationSettings;
using engine::tween::TweenKind;
using engine::tween::TweenManager;

class TweenAnimationTest : public ::testing::Test {
protected:
    // The app must exist before the manager that hooks into it, so the member order below matters.
    // One frame is used up here, so that the tests count from a started scene.
    TweenAnimationTest() : app(std::make_unique<engine::SimulatedClock>(0.25)), tweens(app) {
        app.Scenes().RegisterScene("Main", [](Scene&) {});
        app.Start();
        app.RunFrame();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app.RunFrame();
        }
    }

    Application app;
    TweenManager tweens;
};

TEST_F(TweenAnimationTest, FoundByIdAndRestartedFromItsStart) {
    // Set up as a template would be: inactive, settings given, manager injected, then woken.
    auto bar = app.Scenes().ActiveScene()->CreateGameObject("bar");
    // Inactive first, so that adding the components does not wake them before Construct has
    // supplied the manager.
    bar->SetActive(false);
    TweenAnimationSettings bounce;
    bounce.id = "bounce";
    bounce.kind = TweenKind::Scale;
    bounce.from = glm::vec4(1.0f);
    bounce.to = glm::vec4(2.0f);
    bounce.duration = 0.5f;
    bounce.ease = Ease::Linear;
    bounce.autoPlay = false;
    float glow = 0.0f;
    TweenAnimationSettings glowSettings;
    glowSettings.id = "glow";
    glowSettings.kind = TweenKind::Value;
    glowSettings.to = glm::vec4(1.0f);
    glowSettings.duration = 1.0f;
    glowSettings.ease = Ease::Linear;
    glowSettings.valueSetter = [&](float value) { glow = value; };
    bar->AddComponent<TweenAnimation>(glowSettings)->Construct(tweens);
    bar->AddComponent<TweenAnimation>(bounce)->Construct(tweens);
    bar->SetActive(true);

    auto found = TweenAnimation::FindById(*bar, "bounce");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Id(), "bounce");
    EXPECT_FALSE(TweenAnimation::FindById(*bar, "missing"));
    // Autoplay being off does not stop the tween from being made; it just waits.
    EXPECT_TRUE(found->HasTween());

    Frames(1);  // not autoplay: nothing moves; the glow does
    EXPECT_EQ(bar->GetTransform().LocalScale(), glm::vec3(1.0f));
    // One frame of 0.25 s is a quarter of the glow's 1 s.
    EXPECT_EQ(glow, 0.25f);

    int completions = 0;
    found->Restart();
    // The callback is added once but counts both runs, since Restart reuses the same tween instead
    // of making a new one.
    found->GetTween().OnComplete([&] { ++completions; });
    Frames(2);
    EXPECT_EQ(bar->GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_TRUE(found->GetTween().IsComplete());
    EXPECT_TRUE(found->HasTween());  // kept for the next restart

    found->Restart();
    // Restart writes the start value at once, before a frame has run. The next frame is half of
    // the 0.5 s duration, hence 1.5.
    EXPECT_EQ(bar->GetTransform().LocalScale(), glm::vec3(1.0f));
    Frames(1);
    EXPECT_EQ(bar->GetTransform().LocalScale(), glm::vec3(1.5f));
    Frames(1);
    EXPECT_EQ(completions, 2);

    found->Kill();
    EXPECT_FALSE(found->HasTween());
    found->Play();  // a killed animation is made anew
    EXPECT_TRUE(found->HasTween());
}

TEST_F(TweenAnimationTest, InjectedAfterWakingItStillPlaysAndItDiesWithItsComponent) {
    engine::testing::LogCapture log;
    auto object = app.Scenes().ActiveScene()->CreateGameObject("mover");
    TweenAnimationSettings settings;
    settings.id = "slide";
    settings.kind = TweenKind::LocalMove;
    settings.to = glm::vec4(4.0f, 0.0f, 0.0f, 0.0f);
    settings.duration = 1.0f;
    settings.ease = Ease::Linear;
    auto animation = object->AddComponent<TweenAnimation>(settings);
    // The object is already active, so the component wakes as it is added, but without a manager
    // it can make no tween. Restart then logs an error naming the animation and its object.
    EXPECT_FALSE(animation->HasTween());
    animation->Restart();
    EXPECT_EQ(log.Lines(engine::LogLevel::Error),
              (std::vector<std::string>{"TweenAnimation 'slide' on 'mover' has no tween manager"}));

    animation->Construct(tweens);
    // Nothing calls Play after Construct, yet the move is under way: a quarter of 4 is 1.
    Frames(1);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 1.0f);

    engine::tween::Tween tween = animation->GetTween();
    app.Scenes().Destroy(*animation);
    // The tween ends with the Destroy call itself, not at the next frame. The object lives on, and
    // its position stays where the last write left it.
    EXPECT_FALSE(tween.IsActive());
    Frames(2);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 1.0f);
}

}  // namespace
