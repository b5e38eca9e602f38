/*
 * Drives PopupFactory through a container whose factory binding runs PopupFactory::CreatePopup on
 * templates from the test catalog. Creation is a task that waits for a load, so each test starts
 * it, steps one frame and only then reads the result. That result holds a popup and an instance,
 * and the tests tell apart both present, an instance without a popup, and neither. A failed load
 * or a lost owner still completes the task successfully, with empty members.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/UI/Modals/Popups/Events/HidePopupEvent.h"
#include "Game/UI/Modals/Popups/PopupFactory.h"
#include "PopupsTestWorld.h"

namespace GRVN::Game::UI::Modals::Popups {
namespace {

using Data::CreatedPopup;
using Data::PopupType;
using Testing::AssetOf;

class PopupFactoryTest : public ::testing::Test, public Testing::PopupsTestWorld {
protected:
    PopupFactoryTest() {
        auto parent = world.CreateGameObject("Parent");
        parentTransform = &parent->GetTransform();
    }

    engine::Task<CreatedPopup> Create(const engine::assets::AssetReference& asset) {
        // The type is Settings whatever asset is passed, so the failing cases differ from the good
        // one only in what the catalog gives back.
        return container->Resolve<PopupFactory>()->Create({PopupType::Settings, asset}, parentTransform);
    }

    engine::TransformRef parentTransform;
};

TEST_F(PopupFactoryTest, InstantiatesTheLoadedTemplateInjectedUnderTheParentAndKeepsTheReference) {
    engine::Task<CreatedPopup> creation = Create(AssetOf(PopupType::Settings));
    EXPECT_FALSE(creation.IsCompleted());
    world.StepFrames(1);
    ASSERT_TRUE(creation.IsCompletedSuccessfully());
    const CreatedPopup created = creation.Result();
    ASSERT_TRUE(created.popup);
    EXPECT_EQ(&created.popup->GetGameObject(), created.instance.Get());
    EXPECT_EQ(created.instance->GetTransform().Parent(), parentTransform.Get());
    EXPECT_TRUE(created.instance->ActiveInHierarchy());
    // The factory leaves the load's reference held for as long as the instance lives; letting it
    // go is not part of creation.
    EXPECT_EQ(References(AssetOf(PopupType::Settings)), 1);

    // Injected: its close request reaches the bus.
    std::vector<PopupType> hidden;
    bus->AddListener<Events::HidePopupEvent>([&](Events::HidePopupEvent event) { hidden.push_back(event.popupType); });
    created.popup->ClosePopup();
    EXPECT_EQ(hidden, std::vector<PopupType>{PopupType::Settings});
}

TEST_F(PopupFactoryTest, GivesNoPopupForATemplateWithoutOneOrATemplateThatDoesNotLoad) {
    engine::Task<CreatedPopup> noPopup = Create(Testing::NO_POPUP_ASSET);
    engine::Task<CreatedPopup> missing = Create(Testing::MISSING_ASSET);
    world.StepFrames(1);

    ASSERT_TRUE(noPopup.IsCompletedSuccessfully());
    EXPECT_FALSE(noPopup.Result().popup);
    // The stray instance is handed back rather than dropped, so the caller can destroy it.
    ASSERT_TRUE(noPopup.Result().instance);
    EXPECT_EQ(noPopup.Result().instance->GetTransform().Parent(), parentTransform.Get());

    ASSERT_TRUE(missing.IsCompletedSuccessfully());
    EXPECT_FALSE(missing.Result().popup);
    EXPECT_FALSE(missing.Result().instance);
    // The one child is the template without a popup; the failed load added nothing.
    EXPECT_EQ(parentTransform->ChildCount(), 1u);
}

TEST(PopupFactoryCasesTest, InstantiatesNothingOnceItsContainerOrItsParentIsGone) {
    for (const bool containerGoes : {true, false}) {
        SCOPED_TRACE(containerGoes ? "container" : "parent");
        Testing::PopupsTestWorld popups;
        auto parent = popups.world.CreateGameObject("Parent");
        engine::Task<CreatedPopup> creation = popups.container->Resolve<PopupFactory>()->Create(
            {PopupType::Settings, AssetOf(PopupType::Settings)}, &parent->GetTransform());
        if (containerGoes) {
            // The load is still under way here, so the creation resumes in the next frame with its
            // container gone.
            popups.container.reset();
        } else {
            popups.world.App().Scenes().Destroy(*parent);
        }
        popups.world.StepFrames(1);
        ASSERT_TRUE(creation.IsCompletedSuccessfully());
        EXPECT_FALSE(creation.Result().instance);
        // Searching the whole scene also catches a popup instantiated outside the parent.
        EXPECT_EQ(popups.world.ActiveScene().FindComponent<BasePopup>(true), nullptr);
    }
}

}  // namespace
}  // namespace GRVN::Game::UI::Modals::Popups
