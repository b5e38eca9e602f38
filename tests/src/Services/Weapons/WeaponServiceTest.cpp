/*
 * Checks the weapon inventory and its timed reload through the notifications they raise. The
 * fixture gives the service one pistol and subscribes a recorder; tests then change weapons, ammo
 * or time and compare the recorded names in order. A reload runs on game time, so it advances as
 * the world steps frames and slows with the time scale. Switching to another weapon, a pick-up,
 * death or an explicit cancel ends it with "ReloadCancelled", while disposing or destroying the
 * service ends it silently. Calls to Take drop the notifications of a test's set-up before the
 * step under test.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Services/Weapons/WeaponService.h"
#include "engine/testing/World.h"
#include "src/Support/CallRecorder.h"

namespace GRVN::Services::Weapons {
namespace {

using Data::WeaponData;
using Data::WeaponInfo;
using ::testing::ElementsAre;

// The frame counts in the tests rest on these defaults: a 2 s reload at 1/8 s a frame takes 16
// frames.
WeaponInfo Weapon(const std::string& id, int32_t capacity = 10, float reloadTime = 2.0f) {
    WeaponInfo info;
    info.Id = id;
    info.Capacity = capacity;
    info.ReloadTime = reloadTime;
    return info;
}

// A service filled as a street character fills its own: one default weapon, current. Frames
// last 1/8 s so that game time adds up exactly; two frames have run, so the frame time is set.
class WeaponServiceTest : public ::testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 0.125;

    WeaponServiceTest() {
        m_world.StepFrames(2);
        m_service->Initialize();
        m_default = std::make_shared<WeaponData>(Weapon("pistol"));
        m_service->Weapons().push_back(m_default);
        // Done before the listeners are added, so the pistol's own switch is not recorded and each
        // test begins with an empty record.
        m_service->SetCurrentWeapon(m_default, true);
        m_service->AmmoUpdated().Add(engine::Delegate<int32_t, int32_t>([this](int32_t ammo, int32_t capacity) {
            m_calls.calls.push_back(fmt::format("AmmoUpdated({}, {})", ammo, capacity));
        }));
        m_service->WeaponSwitched().Add(
            engine::Delegate<std::shared_ptr<WeaponData>>([this](std::shared_ptr<WeaponData> weapon) {
                m_calls.calls.push_back("WeaponSwitched(" + weapon->Id() + ")");
            }));
        m_service->WeaponReloadStarted().Add(m_calls.Note("ReloadStarted"));
        m_service->WeaponReloadFinished().Add(m_calls.Note("ReloadFinished"));
        m_service->WeaponReloadCancelled().Add(m_calls.Note("ReloadCancelled"));
    }

    // Empties the current weapon (without a notification) and starts its reload.
    void StartReload() {
        // Reload ignores a full weapon, so the ammo has to drop first. UpdateAmmo would do that
        // too, but would put an "AmmoUpdated" into the record.
        m_service->CurrentWeapon()->SetAmmo(0);
        m_service->Reload();
    }

    // Declared ahead of m_service, which is built on its time object and is therefore destroyed
    // before it.
    engine::testing::World m_world{FRAME_SECONDS};
    std::unique_ptr<WeaponService> m_service = std::make_unique<WeaponService>(m_world.App().GetTime());
    std::shared_ptr<WeaponData> m_default;
    Tests::CallRecorder m_calls;
};

TEST_F(WeaponServiceTest, APickUpTakesThePlaceOfThePreviousOneBesideTheDefaultWeapon) {
    // AddWeapon returns the pick-up it pushes out. The first time there is none, since the default
    // weapon keeps its place.
    EXPECT_EQ(m_service->AddWeapon(Weapon("rifle", 30)), nullptr);
    const auto rifle = m_service->CurrentWeapon();
    EXPECT_EQ(rifle->Id(), "rifle");
    EXPECT_EQ(rifle->Ammo(), 30);
    EXPECT_THAT(m_service->Weapons(), ElementsAre(m_default, rifle));

    EXPECT_EQ(m_service->AddWeapon(Weapon("shotgun")), rifle);
    EXPECT_THAT(m_service->Weapons(), ElementsAre(m_default, m_service->CurrentWeapon()));
    EXPECT_EQ(m_service->DefaultWeapon(), m_default);
    EXPECT_THAT(m_calls.Take(), ElementsAre("WeaponSwitched(rifle)", "WeaponSwitched(shotgun)"));
}

TEST_F(WeaponServiceTest, SwitchingCyclesThroughTheInventoryAndKeepsTheDefault) {
    m_service->SwitchWeapon();
    EXPECT_TRUE(m_calls.Take().empty()) << "a single weapon that is current is not switched to again";

    m_service->AddWeapon(Weapon("rifle"));
    m_calls.Take();
    // From the rifle the first switch reaches the pistol, and the second wraps round to the rifle.
    m_service->SwitchWeapon();
    m_service->SwitchWeapon();
    EXPECT_THAT(m_calls.Take(), ElementsAre("WeaponSwitched(pistol)", "WeaponSwitched(rifle)"));
    EXPECT_EQ(m_service->DefaultWeapon(), m_default);
}

TEST_F(WeaponServiceTest, SwitchingAwayFromAReloadCancelsIt) {
    m_service->AddWeapon(Weapon("rifle"));
    const auto rifle = m_service->CurrentWeapon();
    StartReload();
    m_calls.Take();

    m_service->SwitchWeapon();
    // 40 frames are 5 s, well past the 2 s reload, so a reload that went on unseen would have
    // filled the rifle by now.
    m_world.StepFrames(40);
    EXPECT_THAT(m_calls.Take(), ElementsAre("ReloadCancelled", "WeaponSwitched(pistol)"));
    EXPECT_FALSE(rifle->IsReloading());
    EXPECT_FALSE(rifle->ReloadProgress().has_value());
    EXPECT_EQ(rifle->Ammo(), 0);
}

TEST_F(WeaponServiceTest, ASingleWeaponKeepsReloadingWhenAskedToSwitch) {
    StartReload();
    // The next weapon in the cycle is the current one, so no switch takes place and the reload is
    // left alone.
    m_service->SwitchWeapon();
    m_world.StepFrames(16);
    EXPECT_THAT(m_calls.Take(), ElementsAre("ReloadStarted", "AmmoUpdated(10, 10)", "ReloadFinished"));
}

// Reload time 2 s: done in the first frame at which 2 s of game time have passed since the
// start, however much real time that takes.
TEST_F(WeaponServiceTest, AReloadAdvancesWithGameTimeAndRefillsTheWeapon) {
    // lastFrameBefore is the last frame at which less than 2 s of game time have passed. At scale
    // 0.3 a frame adds 0.0375 s, so 53 frames give 1.9875 s and the 54th gives 2.025 s. At scale 1
    // the 16th frame lands on 2 s exactly.
    struct Case {
        float timeScale;
        int32_t lastFrameBefore;
    };
    for (const Case& c : {Case{1.0f, 15}, Case{0.5f, 31}, Case{0.3f, 53}}) {
        SCOPED_TRACE(c.timeScale);
        m_world.App().GetTime().SetTimeScale(c.timeScale);
        // A count other than 0 makes the reset at the end of the reload visible.
        m_default->SetBurstBullets(3);
        StartReload();
        EXPECT_EQ(m_default->ReloadProgress(), 0.0f);
        EXPECT_TRUE(m_service->IsReloading());

        m_world.StepFrames(c.lastFrameBefore);
        EXPECT_THAT(m_calls.Take(), ElementsAre("ReloadStarted"));
        EXPECT_LT(*m_default->ReloadProgress(), 1.0f);
        // Progress is elapsed game time over reload time: 1.875 / 2 = 0.9375 in the first case,
        // and nearer to 1 in the others.
        EXPECT_GT(*m_default->ReloadProgress(), 0.9f);

        m_world.StepFrames(1);
        // The refill is announced before the finish, so the order of these two names is part of
        // the check.
        EXPECT_THAT(m_calls.Take(), ElementsAre("AmmoUpdated(10, 10)", "ReloadFinished"));
        EXPECT_FALSE(m_service->IsReloading());
        EXPECT_FALSE(m_default->ReloadProgress().has_value());
        EXPECT_EQ(m_default->Ammo(), 10);
        EXPECT_EQ(m_default->BurstBullets(), 0);
    }
}

TEST_F(WeaponServiceTest, AReloadTimeOfZeroOrLessCompletesAtOnce) {
    for (const float reloadTime : {0.0f, -1.0f}) {
        SCOPED_TRACE(reloadTime);
        m_service->AddWeapon(Weapon("instant", 5, reloadTime));
        m_calls.Take();
        StartReload();
        // No frame is stepped after StartReload, so all three notifications must come from within
        // the Reload call itself.
        EXPECT_THAT(m_calls.Take(), ElementsAre("ReloadStarted", "AmmoUpdated(5, 5)", "ReloadFinished"));
        EXPECT_FALSE(m_service->IsReloading());
    }
}

TEST_F(WeaponServiceTest, AReloadDoesNotStartOnAFullOrReloadingWeapon) {
    m_service->Reload();
    EXPECT_TRUE(m_calls.Take().empty());
    EXPECT_FALSE(m_service->IsReloading());

    StartReload();
    m_world.StepFrames(4);
    // Four frames separate the start from the second Reload, so a restart would show as a start
    // time 0.5 s later.
    const std::optional<float> started = m_default->ReloadStartTime();
    m_calls.Take();
    m_service->Reload();
    EXPECT_TRUE(m_calls.Take().empty());
    EXPECT_EQ(m_default->ReloadStartTime(), started);
}

TEST_F(WeaponServiceTest, CancellingOrDyingClearsARunningReload) {
    // Both passes use the same pistol: the first has to leave it without a reload, or the second
    // could not start one.
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "OnPlayerDied" : "CancelReload");
        StartReload();
        m_world.StepFrames(4);
        m_calls.Take();
        dies ? m_service->OnPlayerDied() : m_service->CancelReload();
        EXPECT_THAT(m_calls.Take(), ElementsAre("ReloadCancelled"));
        EXPECT_FALSE(m_service->IsReloading());

        // A repeat with nothing running must stay silent. The 20 frames after it, 2.5 s, would be
        // enough for the old reload to finish.
        dies ? m_service->OnPlayerDied() : m_service->CancelReload();
        m_world.StepFrames(20);
        EXPECT_TRUE(m_calls.Take().empty()) << "no reload left to cancel or finish";
    }
}

TEST_F(WeaponServiceTest, APickUpCancelsTheReloadOfTheWeaponInHand) {
    StartReload();
    m_calls.Take();
    m_service->AddWeapon(Weapon("rifle"));
    EXPECT_THAT(m_calls.Take(), ElementsAre("ReloadCancelled", "WeaponSwitched(rifle)"));
    EXPECT_FALSE(m_default->IsReloading());

    // Cancelling left the pistol empty, so once it is back in hand a new reload can start.
    m_service->SwitchWeapon();
    m_service->Reload();
    EXPECT_THAT(m_calls.Take(), ElementsAre("WeaponSwitched(pistol)", "ReloadStarted"));
}

TEST_F(WeaponServiceTest, APickUpCancelsThePreviousPickUpsReload) {
    m_service->AddWeapon(Weapon("rifle"));
    StartReload();
    m_calls.Take();
    const std::shared_ptr<WeaponData> rifle = m_service->AddWeapon(Weapon("shotgun"));
    EXPECT_THAT(m_calls.Take(), ElementsAre("ReloadCancelled", "WeaponSwitched(shotgun)"));
    ASSERT_NE(rifle, nullptr);
    EXPECT_FALSE(rifle->IsReloading()) << "the dropped weapon leaves without a reload";
    EXPECT_FALSE(m_service->IsReloading());

    m_world.StepFrames(40);
    EXPECT_TRUE(m_calls.Take().empty()) << "the cancelled reload never finishes";
}

TEST_F(WeaponServiceTest, UpdateAmmoSetsTheValueAsGivenAndReportsTheCapacity) {
    // Values are not clamped: 15 is stored on a weapon of capacity 10. Reaching 0 starts no reload
    // by itself, as the record holds just the two updates.
    m_service->UpdateAmmo(0);
    m_service->UpdateAmmo(15);
    EXPECT_EQ(m_default->Ammo(), 15);
    EXPECT_THAT(m_calls.Take(), ElementsAre("AmmoUpdated(0, 10)", "AmmoUpdated(15, 10)"));
}

TEST_F(WeaponServiceTest, WithoutAWeaponEveryOperationDoesNothing) {
    WeaponService empty(m_world.App().GetTime());
    empty.Initialize();
    // A recorder apart from m_calls, because the fixture's listeners hang on the other service.
    Tests::CallRecorder calls;
    empty.AmmoUpdated().Add(calls.Note<int32_t, int32_t>("AmmoUpdated"));
    empty.WeaponSwitched().Add(calls.Note<std::shared_ptr<WeaponData>>("WeaponSwitched"));
    empty.WeaponReloadStarted().Add(calls.Note("ReloadStarted"));
    empty.WeaponReloadCancelled().Add(calls.Note("ReloadCancelled"));

    empty.SwitchWeapon();
    empty.Reload();
    empty.UpdateAmmo(3);
    empty.CancelReload();
    empty.OnPlayerDied();
    EXPECT_FALSE(empty.IsReloading());
    EXPECT_EQ(empty.CurrentWeapon(), nullptr);
    EXPECT_TRUE(calls.calls.empty());
}

TEST_F(WeaponServiceTest, AReloadNeverResumesOnceTheServiceIsGone) {
    StartReload();
    // The world goes on stepping after the service is destroyed, so a wait that still resumed
    // would act on a dead object or raise a late "ReloadFinished".
    m_service.reset();
    m_world.StepFrames(20);
    EXPECT_THAT(m_calls.Take(), ElementsAre("ReloadStarted"));
}

TEST_F(WeaponServiceTest, DisposeEmptiesTheInventoryAndEndsAReloadSilently) {
    StartReload();
    m_service->Dispose();
    m_world.StepFrames(20);
    EXPECT_TRUE(m_service->Weapons().empty());
    // Dispose clears the list but not the current weapon, which still returns the pistol.
    EXPECT_EQ(m_service->CurrentWeapon(), m_default);
    EXPECT_THAT(m_calls.Take(), ElementsAre("ReloadStarted"));
}

}  // namespace
}  // namespace GRVN::Services::Weapons
