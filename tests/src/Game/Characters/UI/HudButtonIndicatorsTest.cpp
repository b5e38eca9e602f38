/*
 * Drives the HUD's grenade, reload, dodge and switch buttons through real services, then tests how
 * weapon icon names become sprite addresses. A button test builds loose UI parts, hands them over
 * with SetParts and then calls Init with the service. Presses go in through onClick, time moves by
 * stepping the scene, and results are read from the service and from the test's own references to
 * the parts. The fixture's weapon service starts with a pistol of limited ammunition, and the icon
 * tests at the end run without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../Templates/CharacterTestWorld.h"
#include "Game/Characters/Animations/Dodge/CharacterDodgeService.h"
#include "Game/Characters/Attacks/Grenades/CharacterGrenadeService.h"
#include "Game/Characters/Attacks/WeaponModelsBuilder.h"
#include "Game/Characters/UI/DodgeButtonIndicator.h"
#include "Game/Characters/UI/GrenadeButtonIndicator.h"
#include "Game/Characters/UI/ReloadWeaponIndicator.h"
#include "Game/Characters/UI/SwitchWeaponIndicator.h"
#include "Game/Characters/UI/WeaponIconLoader.h"
#include "Services/Weapons/WeaponService.h"
#include "Utils/Buttons/ButtonExposed.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Characters::UI {
namespace {

using Services::Weapons::Data::WeaponData;
using Services::Weapons::Data::WeaponInfo;

// Capacity and reload time are fixed because the tests count on them: 5 is the "/5" of the ammo
// text, and half of the 1 s reload is where the radial is sampled. The button icon may stay empty
// for weapons whose icon is not looked at.
WeaponInfo Weapon(const std::string& id, bool ammoInfinite, std::string buttonIcon = "") {
    WeaponInfo info;
    info.Id = id;
    info.Capacity = 5;
    info.ReloadTime = 1.0f;
    info.AmmoInfinite = ammoInfinite;
    info.ButtonIcon = std::move(buttonIcon);
    return info;
}

// The HUD's buttons on objects that come through the container, as the HUD's template's do, with
// the real services behind them.
class HudButtonIndicatorsTest : public ::testing::Test {
protected:
    // The pistol is current before an indicator exists, so an indicator's Init always finds a
    // weapon to show. Its limited ammunition is what the reload test relies on for its first
    // press.
    HudButtonIndicatorsTest() {
        weapons->Initialize();
        weapons->SetCurrentWeapon(std::make_shared<WeaponData>(Weapon("pistol", false, "Pistol")), true);
    }

    // The component is added inside the spawn callback, on the root that the scene hands out, and
    // reaches the caller through the captured reference.
    template <typename T>
    engine::Ref<T> Spawn() {
        engine::Ref<T> component;
        scene.Spawn([&component](engine::GameObject& root) { component = root.AddComponent<T>(); });
        return component;
    }

    engine::Ref<engine::ui::Image> NewImage() {
        return scene.world.CreateGameObject("Image")->AddComponent<engine::ui::Image>();
    }
    engine::Ref<engine::ui::Text> NewText() {
        return scene.world.CreateGameObject("Text")->AddComponent<engine::ui::Text>();
    }
    // A template because the grenade indicator takes a ButtonExposed while the other indicators
    // take the plain Button.
    template <typename T>
    engine::Ref<T> NewButton() {
        return scene.world.CreateGameObject("Button")->AddComponent<T>();
    }

    // The order of these members matters: time refers into the scene's world and weapons is built
    // from time, so scene has to come first. It is also destroyed last.
    Game::Characters::Testing::CharacterTestWorld scene;
    const engine::Time& time = scene.world.App().GetTime();
    std::shared_ptr<Services::Weapons::WeaponService> weapons =
        std::make_shared<Services::Weapons::WeaponService>(time);
};

TEST_F(HudButtonIndicatorsTest, TheGrenadeButtonShowsTheCountThrowsOrCancelsAndWaitsOutTheCooldown) {
    auto grenades = std::make_shared<Attacks::Grenades::CharacterGrenadeService>(time);
    WeaponInfo grenade = Weapon("grenade", false);
    // A throw takes 0.5 s to go off and is followed by a 1 s cooldown; the steps below are chosen
    // around these two spans.
    grenade.SecondsToActivate = 0.5f;
    grenade.ReloadTime = 1.0f;
    grenades->Initialize();
    grenades->Setup(grenade);
    engine::Ref<GrenadeButtonIndicator> indicator = Spawn<GrenadeButtonIndicator>();
    // The parts stay in a local so that the assertions can look at the same components the
    // indicator changes.
    GrenadeButtonIndicator::Parts parts{scene.world.CreateGameObject("Root"), NewButton<Utils::ButtonExposed>(),
                                        NewImage(), NewImage(), NewText()};
    indicator->SetParts(parts);
    indicator->Init(grenades);
    EXPECT_FALSE(parts.root->ActiveSelf()) << "no grenades, no button";

    // The count rises after Init, so the button can appear here only if the indicator follows the
    // service's changes and does not just read the count once.
    grenades->Increase(2);
    EXPECT_TRUE(parts.root->ActiveSelf());
    EXPECT_EQ(parts.amountText->GetText(), "X2");

    parts.button->onClick.Invoke();
    EXPECT_TRUE(grenades->IsThrowing());
    // 0.25 s is half of the 0.5 s activation, so the fill should be near 0.5. The loose bound
    // leaves room for frame steps.
    scene.StepSeconds(0.25);
    EXPECT_GT(parts.throwingImage->FillAmount(), 0.3f);
    parts.button->onClick.Invoke();
    EXPECT_FALSE(grenades->IsThrowing()) << "a second press cancels the throw";
    EXPECT_FLOAT_EQ(parts.throwingImage->FillAmount(), 0.0f);

    // This throw runs to its end: 0.6 s passes the activation at 0.5 s and lands about 0.1 s into
    // the cooldown. The text going from X2 to X1 also shows that the cancelled throw used up no
    // grenade.
    parts.button->onClick.Invoke();
    scene.StepSeconds(0.6);
    EXPECT_EQ(parts.amountText->GetText(), "X1");
    EXPECT_TRUE(grenades->IsInCooldown());
    EXPECT_FALSE(parts.button->IsEnabled()) << "no presses during the cooldown";
    EXPECT_LT(parts.image->FillAmount(), 1.0f);
    // Now 1.7 s after the press, past the 1.5 s that activation and cooldown take together.
    scene.StepSeconds(1.1);
    EXPECT_TRUE(parts.button->IsEnabled());
    EXPECT_FLOAT_EQ(parts.image->FillAmount(), 1.0f);
}

TEST_F(HudButtonIndicatorsTest, TheReloadButtonReloadsOnlyWeaponsOfInfiniteAmmunition) {
    engine::Ref<ReloadWeaponIndicator> indicator = Spawn<ReloadWeaponIndicator>();
    ReloadWeaponIndicator::Parts parts{NewText(), NewImage(), NewImage(), NewButton<engine::ui::Button>()};
    indicator->SetParts(parts);
    // The ammunition is set before Init, so the text checked next has to come from the weapon's
    // present state and not from a later change.
    weapons->UpdateAmmo(3);
    indicator->Init(weapons);
    EXPECT_EQ(parts.ammoText->GetText(), "<size=48>3</size>/5");
    EXPECT_FLOAT_EQ(parts.reloadRadialImage->FillAmount(), 0.0f);

    parts.reloadButton->onClick.Invoke();
    EXPECT_FALSE(weapons->IsReloading()) << "limited ammunition is not reloaded by hand";

    // Adding the rifle also makes it the current weapon, so the ammo update and the press that
    // follow act on it and not on the pistol.
    weapons->AddWeapon(Weapon("rifle", true, "Rifle"));
    weapons->UpdateAmmo(1);
    EXPECT_EQ(parts.ammoText->GetText(), "<size=48>1</size>/5");
    parts.reloadButton->onClick.Invoke();
    EXPECT_TRUE(weapons->IsReloading());
    scene.StepSeconds(0.5);
    EXPECT_GT(parts.reloadRadialImage->FillAmount(), 0.3f);
    EXPECT_LT(parts.reloadRadialImage->FillAmount(), 0.7f) << "the radial empties as the reload advances";
}

TEST_F(HudButtonIndicatorsTest, TheDodgeButtonDodgesAndTakesEveryCodeListenerOffItsButtonWhenDestroyed) {
    auto dodge = std::make_shared<Animations::Dodge::CharacterDodgeService>(time);
    dodge->Initialize();
    // One second is the dodge's cooldown: the image is about half full after 0.5 s and full again
    // after 1.2 s.
    dodge->Setup(1.0f);
    engine::Ref<DodgeButtonIndicator> indicator = Spawn<DodgeButtonIndicator>();
    engine::Ref<engine::ui::Button> button = NewButton<engine::ui::Button>();
    engine::Ref<engine::ui::Image> image = NewImage();
    indicator->SetParts(button, image);
    indicator->Init(dodge);
    int32_t applied = 0;
    dodge->DodgeApplied().Add([&applied] { ++applied; });

    button->onClick.Invoke();
    EXPECT_EQ(applied, 1);
    scene.StepSeconds(0.5);
    EXPECT_GT(image->FillAmount(), 0.3f);
    EXPECT_LT(image->FillAmount(), 0.7f);
    scene.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);

    // A listener the indicator did not add. The count of zero below therefore proves that the
    // indicator clears the button completely, not just its own listener. The button sits on an
    // object of its own, so it outlives the indicator and can still be asked.
    button->onClick.AddListener([] {});
    scene.world.App().Scenes().Destroy(indicator->GetGameObject());
    scene.world.StepFrames(1);
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
}

TEST_F(HudButtonIndicatorsTest, TheSwitchButtonSwitchesAndShowsTheWeaponsNameAndIcon) {
    const std::string rifleIcon = std::string(WeaponIconLoader::ADDRESS_PREFIX) + "Rifle.png";
    // Only the rifle's icon is registered; the pistol's is left out so that its load fails later
    // on. An int32_t can stand in for the sprite because the test compares ids and reference
    // counts and never looks at the loaded asset.
    scene.services->Catalog()->Register<int32_t>(rifleIcon, [] { return std::make_shared<int32_t>(1); });
    engine::Ref<SwitchWeaponIndicator> indicator = Spawn<SwitchWeaponIndicator>();
    SwitchWeaponIndicator::Parts parts{NewText(), NewButton<engine::ui::Button>(), NewImage()};
    // A starting id that differs from the rifle's, so that the later match shows the loaded icon
    // was really put in place.
    parts.weaponImage->SetSpriteId("old");
    indicator->SetParts(parts);
    indicator->Init(weapons, scene.assets);
    weapons->AddWeapon(Weapon("rifle", true, "Rifle"));
    // The icon is not expected at once: the load is given two frames to finish before the image is
    // checked.
    scene.world.StepFrames(2);
    EXPECT_EQ(parts.weaponText->GetText(), "rifle");
    EXPECT_EQ(parts.weaponImage->SpriteId(), rifleIcon);
    EXPECT_EQ(scene.services->Addressables()->ReferenceCount({rifleIcon}), 1);

    // Earlier lines are dropped so that a load failure found below must come from the switch.
    scene.world.Logs().Clear();
    // Switches from the rifle back to the pistol. The name changes although the pistol's icon
    // cannot be loaded, so the two are updated independently.
    parts.switchButton->onClick.Invoke();
    scene.world.StepFrames(2);
    EXPECT_EQ(parts.weaponText->GetText(), "pistol");
    EXPECT_EQ(parts.weaponImage->SpriteId(), rifleIcon) << "a sprite that fails to load keeps the icon";
    const std::string failure = "Failed to load sprite: ";
    const std::vector<std::string> lines = scene.world.Logs().Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&failure](const std::string& line) { return line.find(failure) != std::string::npos; }));

    scene.world.App().Scenes().Destroy(indicator->GetGameObject());
    scene.world.StepFrames(1);
    EXPECT_EQ(scene.services->Addressables()->ReferenceCount({rifleIcon}), 0) << "the held icon is given back";
}

// Every packaged weapon's button icon is a sprite of the catalog, and no other text is made one.
TEST(WeaponIconLoaderTest, ThePackagedWeaponsIconsAreRegisteredAsSprites) {
    const engine::assets::Resources packaged(std::filesystem::path(GRVN_CONTENT_DIR) / "Resources");
    const std::vector<std::string> icons = Attacks::WeaponModelsBuilder::PackagedButtonIcons(packaged);
    // An assertion that stops the test, since with an empty list the loop below would pass without
    // checking anything.
    ASSERT_FALSE(icons.empty());
    engine::assets::AssetCatalog catalog;
    std::vector<std::string> registered = icons;
    // A name that is no valid icon goes in among the good ones, to show that registering skips it
    // and still takes the others.
    registered.push_back("../x");
    WeaponIconLoader::RegisterSprites(catalog, registered);
    for (const std::string& icon : icons) {
        const std::string address = *WeaponIconLoader::Address(icon);
        const auto entry = catalog.Find(address);
        ASSERT_TRUE(entry) << address;
        // The catalog's loader returns an untyped pointer, so it is cast back before comparing.
        // The sprite carries its own address as its value.
        EXPECT_EQ(*std::static_pointer_cast<const engine::ui::Sprite>(entry->load()), engine::ui::Sprite{address});
    }
    // The address is put together by hand because Address gives nothing for this name.
    EXPECT_FALSE(
        catalog.Contains(std::string(WeaponIconLoader::ADDRESS_PREFIX) + "../x" + WeaponIconLoader::ADDRESS_SUFFIX));
}

TEST(WeaponIconLoaderTest, OnlyLettersDigitsUnderscoresAndDashesMakeAnAddress) {
    EXPECT_EQ(WeaponIconLoader::Address("AK-47_b"),
              std::string("Assets/_Core/Sprites/Game/UI/HUD/Buttons/Weapons/SM_Wep_AK-47_b.png"));
    // One name for each kind of refusal: empty, a step to the parent folder, a blank, a slash, a
    // dot and a percent sign. Refusing dots also means that an icon is named without its
    // extension.
    for (const char* refused : {"", "../x", "a b", "a/b", "x.png", "a%20"}) {
        EXPECT_FALSE(WeaponIconLoader::Address(refused).has_value()) << refused;
    }
}

}  // namespace
}  // namespace GRVN::Game::Characters::UI
