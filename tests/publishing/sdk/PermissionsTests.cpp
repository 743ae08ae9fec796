// Android permissions over the bridge double: the results message, one joined request, a wrapper
// that cannot be made yet, and the framework service whose promise settles with the answer.

#include "platform/native/AndroidBridge.h"
#include "publishing/sdk/AndroidPermissionWrapper.h"
#include "tests/publishing/sdk/SdkTest.h"

#include <gmock/gmock.h>

using namespace Vostrel::Publishing;
using Platform::Native::AndroidBridge;
using Platform::Native::PermissionAnswer;
using ::testing::ElementsAre;

namespace {

// The bridge double keeps its answers and its recorded requests in static state. It is reset
// before each test so that none starts with another's settings, and again afterwards so that
// nothing leaks into tests that use another fixture.
class PermissionsTest : public Testing::SdkTest {
protected:
    void SetUp() override
    {
        SdkTest::SetUp();
        AndroidBridge::Reset();
    }
    void TearDown() override
    {
        AndroidBridge::Reset();
        SdkTest::TearDown();
    }
};

TEST_F(PermissionsTest, AResultsMessageGivesTheNamesAndTheirFlags)
{
    struct Case {
        const char* message;
        std::vector<std::string> names;
        std::vector<bool> flags;
    };
    // A message is a flat run of names and flags split at semicolons. In the second row " TRUE "
    // counts as true, so spaces and letter case do not matter, while "yes" is simply not true and
    // gives false.
    const Case cases[] = {
        {"a;true;b;False", {"a", "b"}, {true, false}},
        {"a; TRUE ;b;yes", {"a", "b"}, {true, false}},
        {"a;true;b", {"a"}, {true}}, // a last name without its flag is dropped
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        const auto [names, flags] = NoVoveAndroidPermissionsWrapper::ParseResults(c.message);
        EXPECT_EQ(names, c.names) << c.message;
        EXPECT_EQ(flags, c.flags) << c.message;
    }
}

TEST_F(PermissionsTest, ARequestSendsTheNamesJoinedAndRaisesTheirResults)
{
    // Only CAMERA is given an answer. WRITE_EXTERNAL_STORAGE has none and so comes back as
    // refused, which is where the false flag below comes from.
    AndroidBridge::SetPermissionAnswer("CAMERA", PermissionAnswer::Granted);
    auto& wrapper = NoVoveAndroidPermissionsWrapper::Instance();
    std::vector<std::string> names;
    std::vector<bool> flags;
    // The shared wrapper outlives this test and the handler refers to local variables, so the id
    // is kept in order to unsubscribe before they go out of scope.
    const int id =
        wrapper.OnRequestPermissionsResultEvent.Subscribe([&](std::vector<std::string> n, std::vector<bool> f) {
            names = n;
            flags = f;
        });
    wrapper.RequestPermissions({"CAMERA"});
    // Each result replaces the one before, so names and flags hold what this second request
    // reported. CAMERA is sent again even though it was already granted.
    wrapper.RequestPermissions({"CAMERA", "WRITE_EXTERNAL_STORAGE"});
    wrapper.OnRequestPermissionsResultEvent.Unsubscribe(id);

    EXPECT_THAT(AndroidBridge::PermissionRequests(), ElementsAre("CAMERA", "CAMERA;WRITE_EXTERNAL_STORAGE"));
    EXPECT_THAT(names, ElementsAre("CAMERA", "WRITE_EXTERNAL_STORAGE"));
    EXPECT_THAT(flags, ElementsAre(true, false));
}

TEST_F(PermissionsTest, WithoutTheAndroidObjectEveryCallIsRefusedUntilItCanBeMade)
{
    struct Case {
        const char* missing; // "activity", or the Java class that cannot be made
        const char* line;
    };
    const Case cases[] = {
        {"activity", "failed to get activity java object."},
        {"AndroidPermissionsWrapperDelegate", "failed to create delegate java object."},
        {"AndroidPermissionsWrapper", "was not able to initiate java object."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        AndroidBridge::Reset();
        // Without this, an error line logged by the previous row could satisfy the checks of this
        // one.
        Log().Clear();
        // A wrapper of its own: the shared one may have made its object in an earlier test.
        NoVoveAndroidPermissionsWrapper wrapper;
        const std::string missing = c.missing;
        if (missing == "activity")
            AndroidBridge::SetHasCurrentActivity(false);
        else
            AndroidBridge::SetJavaObjectMakeable(missing, false);
        // The bridge would grant CAMERA if it were asked, so the refusals below can only come from
        // the missing Java object.
        AndroidBridge::SetPermissionAnswer("CAMERA", PermissionAnswer::Granted);
        EXPECT_FALSE(wrapper.EnsureJavaObject());
        EXPECT_TRUE(Log().Contains(Engine::LogType::Error, c.line));
        EXPECT_FALSE(wrapper.CheckSelfPermission("CAMERA"));
        EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "java object is not initiated."));
        // Nothing is queued for later: without the object the request is dropped and never reaches
        // the bridge.
        wrapper.RequestPermissions({"CAMERA"});
        EXPECT_TRUE(AndroidBridge::PermissionRequests().empty());

        // Both switches are restored whichever one the row turned off. For the "activity" row the
        // second call merely names a class that was never refused.
        AndroidBridge::SetHasCurrentActivity(true);
        AndroidBridge::SetJavaObjectMakeable(missing, true);
        EXPECT_TRUE(wrapper.EnsureJavaObject()) << "the next use tries again";
        // The same wrapper now passes on the bridge's answer, so an earlier failure leaves no
        // lasting mark on it.
        EXPECT_TRUE(wrapper.CheckSelfPermission("CAMERA"));
    }
}

TEST_F(PermissionsTest, WithoutADeviceEveryPermissionIsGrantedAtOnce)
{
    // Away from Android the wrapper answers by itself, which is why no bridge answer is prepared
    // here and no request is recorded at the end.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    NoVoveAndroidPermissionsWrapper wrapper;
    std::vector<std::string> names;
    std::vector<bool> flags;
    // This wrapper is local, so the handler goes away with it and needs no Unsubscribe, unlike one
    // placed on the shared instance.
    wrapper.OnRequestPermissionsResultEvent.Subscribe([&](std::vector<std::string> n, std::vector<bool> f) {
        names = std::move(n);
        flags = std::move(f);
    });
    EXPECT_TRUE(wrapper.CheckSelfPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
    EXPECT_FALSE(wrapper.ShouldShowRequestPermissionRationale("android.permission.WRITE_EXTERNAL_STORAGE"));
    wrapper.RequestPermissions({"android.permission.CAMERA", "android.permission.WRITE_EXTERNAL_STORAGE"});
    EXPECT_THAT(names, ElementsAre("android.permission.CAMERA", "android.permission.WRITE_EXTERNAL_STORAGE"));
    EXPECT_THAT(flags, ElementsAre(true, true));
    EXPECT_TRUE(AndroidBridge::PermissionRequests().empty());
    EXPECT_EQ(Log().Count(Engine::LogType::Error), 0u);
}

TEST_F(PermissionsTest, TheFrameworkServiceSendsTheRequestAndSettlesWithItsAnswer)
{
    AndroidBridge::SetPermissionAnswer("WRITE_EXTERNAL_STORAGE", PermissionAnswer::Granted);
    VoveAndroidPermissionsWrapper service;
    auto promise = service.RequestPermissions({"WRITE_EXTERNAL_STORAGE", "CAMERA"});
    // The double answers inside the request, so the promise has settled without a frame being
    // stepped.
    ASSERT_TRUE(promise.IsResolved());
    EXPECT_TRUE(promise.Value()->IsGranted("WRITE_EXTERNAL_STORAGE"));
    // Asked for but given no answer in this test, so it counts as refused. The promise still
    // resolves: a refusal is a result and not an error.
    EXPECT_FALSE(promise.Value()->IsGranted("CAMERA"));
    EXPECT_THAT(AndroidBridge::PermissionRequests(), ElementsAre("WRITE_EXTERNAL_STORAGE;CAMERA"));
    EXPECT_TRUE(
        Log().ContainsAny("VoveAndroidPermissionsWrapper: RequestPermissions: [WRITE_EXTERNAL_STORAGE, CAMERA]"));
    // The service listens on the shared wrapper, where a handler left behind would be called again
    // for every later request.
    EXPECT_EQ(NoVoveAndroidPermissionsWrapper::Instance().OnRequestPermissionsResultEvent.Count(), 0u)
        << "its one-shot handler is gone";

    EXPECT_TRUE(service.IsPermissionGranted("WRITE_EXTERNAL_STORAGE"));
    EXPECT_TRUE(Log().ContainsAny("IsPermissionGranted :WRITE_EXTERNAL_STORAGE"));
    auto empty = service.RequestPermissions({});
    EXPECT_TRUE(empty.IsResolved()) << "nothing to ask still settles";
}

} // namespace
