/*
 * Checks how IDFA decides whether tracking is allowed and when it puts up the system prompt, using
 * a device with fixed answers and a prompt that the test controls. A request passes from IDFA
 * through the native bridge into Prompt, which holds the reply until the test calls it. Version
 * parsing is tested on its own because the rules for tracking and for prompting turn on the system
 * version. The last test covers the one-shot completion apart from any device or world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "QModules/UserConsent/IDFA.h"
#include "QModules/UserConsent/IosDevice.h"
#include "QModules/UserConsent/OneShotCompletion.h"
#include "engine/async/CancellationSource.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/World.h"

namespace QModules::UserConsent {
namespace {

using Status = IDFA::TrackingAuthorizationStatus;

class FixedProvider final : public IosDevice::IProvider {
public:
    FixedProvider(std::string version, bool trackingEnabled, std::optional<std::string> identifier)
        : m_version(std::move(version)), m_trackingEnabled(trackingEnabled), m_identifier(std::move(identifier)) {}
    std::string systemVersion() const override { return m_version; }
    bool advertisingTrackingEnabled() const override { return m_trackingEnabled; }
    std::optional<std::string> advertisingIdentifier() const override { return m_identifier; }

private:
    std::string m_version;
    bool m_trackingEnabled;
    std::optional<std::string> m_identifier;
};

// The native prompt: records the request and answers when the test says so.
struct Prompt {
    IDFA::NativeBridge Bridge() {
        // Both callbacks capture this, so the Prompt must outlive each IDFA built on its bridge.
        // The status is read when the callback runs, which lets a test change it after the IDFA
        // exists.
        return {[this] { return static_cast<int32_t>(status); },
                [this](IDFA::TrackingAuthorizationReply answer) {
                    ++requests;
                    reply = std::move(answer);
                }};
    }
    Status status = Status::NOT_DETERMINED;
    int32_t requests = 0;
    IDFA::TrackingAuthorizationReply reply;
};

// The defaults describe a device with the tracking setting off and no identifier, so a test that
// passes a version alone varies nothing else.
IosDevice Device(const char* version, bool trackingEnabled = false, std::optional<std::string> identifier = {}) {
    return IosDevice(std::make_shared<FixedProvider>(version, trackingEnabled, std::move(identifier)));
}

TEST(IosDeviceTest, VersionsReadAsMajorAndMinor) {
    struct Case {
        const char* text;
        IosDevice::Version version;
    };
    // Parts after the minor are dropped, so "17.2.1" reads as {17, 2}. One bad part voids the
    // whole text: "14.x" gives {0, 0}, not {14, 0}, and a negative major does the same.
    const Case cases[] = {{"14", {14, 0}}, {"14.5", {14, 5}}, {"17.2.1", {17, 2}}, {"0.0", {0, 0}},
                          {"", {0, 0}},    {"abc", {0, 0}},   {"14.x", {0, 0}},    {"-3.1", {0, 0}}};
    for (const Case& c : cases) {
        EXPECT_EQ(IosDevice::ParseVersion(c.text), c.version) << '"' << c.text << '"';
    }
}

// The prompt is a fixture member, so it outlives the IDFA objects that are locals of a test body
// and call back into it.
class IDFATest : public ::testing::Test {
protected:
    std::shared_ptr<engine::storage::MemorySettingsStore> store =
        std::make_shared<engine::storage::MemorySettingsStore>();
    engine::testing::World world;
    Prompt prompt;
};

TEST_F(IDFATest, TheDefaultDeviceAllowsNoTrackingAndAsksNothing) {
    IDFA idfa(store, IosDevice(), prompt.Bridge());
    // The prompt still reads NOT_DETERMINED here, so it is the device that keeps the request from
    // being asked.
    EXPECT_FALSE(idfa.isTrackingAllowed());
    EXPECT_TRUE(idfa.RequestTrackingAuthorizationAsync().IsCompletedSuccessfully());
    EXPECT_EQ(prompt.requests, 0);
    EXPECT_EQ(idfa.GetAsync().Result(), "00000000-0000-0000-0000-000000000000");
}

TEST_F(IDFATest, TrackingAllowed) {
    struct Case {
        const char* version;
        bool deviceSetting;
        Status status;
        bool allowed;
    };
    // Below 14 the device setting decides and the status is ignored: 13.7 with the setting on is
    // allowed even when DENIED. From 14.0 the status decides and the setting is ignored, and
    // AUTHORIZED is the one status in the table that allows tracking.
    const Case cases[] = {
        {"13.7", true, Status::DENIED, true},      {"13.7", false, Status::AUTHORIZED, false},
        {"14.0", true, Status::DENIED, false},     {"14.0", false, Status::AUTHORIZED, true},
        {"16.1", true, Status::RESTRICTED, false}, {"16.1", true, Status::NOT_DETERMINED, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        prompt.status = c.status;
        EXPECT_EQ(IDFA(store, Device(c.version, c.deviceSetting), prompt.Bridge()).isTrackingAllowed(), c.allowed);
    }
}

TEST_F(IDFATest, ARequestAsksOnlyANewPlayerOnARecentSystemAndWaitsForTheStatusToChange) {
    // Not asked: an identifier already there, an older system, an answer already given.
    IDFA withId(store, Device("15.0", false, "6d92078a-8246-4ba4-ae5b-76104861e7dc"), prompt.Bridge());
    EXPECT_TRUE(withId.RequestTrackingAuthorizationAsync().IsCompletedSuccessfully());
    // 14.4 is just under the limit for prompting and 14.5 below is just on it. Deciding by status
    // starts earlier, at 14.0, so the two limits must not be merged.
    IDFA older(store, Device("14.4"), prompt.Bridge());
    EXPECT_TRUE(older.RequestTrackingAuthorizationAsync().IsCompletedSuccessfully());
    // The status has to change before the request, since an undetermined status on 15.0 would lead
    // to a prompt and spoil the zero count below.
    prompt.status = Status::DENIED;
    IDFA answered(store, Device("15.0"), prompt.Bridge());
    EXPECT_TRUE(answered.RequestTrackingAuthorizationAsync().IsCompletedSuccessfully());
    EXPECT_EQ(prompt.requests, 0);

    prompt.status = Status::NOT_DETERMINED;
    IDFA idfa(store, Device("14.5"), prompt.Bridge());
    engine::Task<> request = idfa.RequestTrackingAuthorizationAsync();
    EXPECT_EQ(prompt.requests, 1);
    world.StepFrames(3);
    EXPECT_FALSE(request.IsCompleted()) << "waits for the reply";
    // The reply alone does not end the wait. The request finishes once the reply has come and the
    // status has left NOT_DETERMINED, which is noticed within one frame of the change.
    prompt.reply();
    world.StepFrames(3);
    EXPECT_FALSE(request.IsCompleted()) << "the reply came before the status changed";
    prompt.status = Status::AUTHORIZED;
    world.StepFrames(1);
    EXPECT_TRUE(request.IsCompletedSuccessfully());
    EXPECT_TRUE(idfa.isTrackingAllowed());
}

TEST(OneShotCompletionTest, FinishesOnceSetThrowsAndTrySetAnswersAfterwards) {
    OneShotCompletion completion;
    engine::Task<bool> task = completion.task();
    completion.SetCompleted();
    EXPECT_TRUE(task.Result());
    // After the first result the Set methods throw, while the TrySet methods return false and
    // leave that result in place.
    EXPECT_THROW(completion.SetCompleted(), std::logic_error);
    EXPECT_THROW(completion.SetCanceled(), std::logic_error);
    EXPECT_FALSE(completion.TrySetCompleted());
    EXPECT_FALSE(completion.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));

    OneShotCompletion faulted;
    faulted.SetException(
        {std::make_exception_ptr(std::runtime_error("first")), std::make_exception_ptr(std::runtime_error("second"))});
    EXPECT_TRUE(faulted.Task().IsFaulted());

    OneShotCompletion cancelled;
    engine::CancellationSource source;
    // The refused call must leave the completion open, or the second attempt with the same
    // source's token could not succeed.
    EXPECT_FALSE(cancelled.TrySetCanceled(source.Token())) << "an uncancelled token cancels nothing";
    source.Cancel();
    EXPECT_TRUE(cancelled.TrySetCanceled(source.Token()));
    EXPECT_TRUE(cancelled.Task().IsCanceled());
}

}  // namespace
}  // namespace QModules::UserConsent
