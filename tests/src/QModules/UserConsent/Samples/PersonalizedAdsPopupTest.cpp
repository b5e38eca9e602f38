/*
 * Plays the personalised ads popup from its template and checks that its wait ends when the
 * closing clip does, not at the press. Time is advanced by hand in parts of the clip's length, so
 * the order of presses and steps is what the test measures.
 */
#include <gtest/gtest.h>

#include "QModules/UserConsent/Samples/PersonalizedAdsPopup.h"
#include "QModules/UserConsent/Samples/PersonalizedAdsPopupTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"

namespace QModules::UserConsent {
namespace {

// Compares the name of the object that holds the button, and throws with the wanted name when
// there is no match, so a renamed button fails clearly.
engine::ui::Button& ButtonNamed(engine::GameObject& root, const std::string& name) {
    std::vector<engine::Ref<engine::ui::Button>> buttons;
    root.GetComponentsInChildren<engine::ui::Button>(buttons);
    for (auto& button : buttons) {
        if (button->GetGameObject().Name() == name) {
            return *button;
        }
    }
    throw std::logic_error("no button " + name);
}

TEST(PersonalizedAdsPopupTest, APressClosesAtTheEndOfTheReversedClipWithTheLatestAnswer) {
    engine::testing::World world;
    PersonalizedAdsPopupTemplate::Register(world.App().Templates());
    auto root = world.App().Templates().Instantiate(PersonalizedAdsPopupTemplate::NAME, world.ActiveScene());
    auto popup = root->GetComponent<PersonalizedAdsPopup>();
    engine::Task<bool> closed = popup->WaitUntilClosed();
    world.StepSeconds(0.5);
    EXPECT_FALSE(closed.IsCompleted()) << "the opening clip's end closes nothing";

    ButtonNamed(*root, "PersonalizedAdsDeny").onClick.Invoke();
    world.StepSeconds(PersonalizedAdsPopupTemplate::SHOW_SECONDS / 2);
    EXPECT_FALSE(closed.IsCompleted());
    // A second press during the closing replaces the answer and starts the closing over.
    ButtonNamed(*root, "PersonalizedAdsCancel").onClick.Invoke();
    // With a clip of length S this is 1.25 S after the first press but 0.75 S after the second, so
    // a closing that had not started over would be complete by now. The next step brings it to
    // 1.75 S.
    world.StepSeconds(PersonalizedAdsPopupTemplate::SHOW_SECONDS * 0.75);
    EXPECT_FALSE(closed.IsCompleted());
    world.StepSeconds(PersonalizedAdsPopupTemplate::SHOW_SECONDS);
    EXPECT_TRUE(closed.IsCompletedSuccessfully());
    EXPECT_EQ(popup->consent(), EConsent::CANCEL);
}

}  // namespace
}  // namespace QModules::UserConsent
