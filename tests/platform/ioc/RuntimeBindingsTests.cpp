/*
 * Loads bindings from JSON text into an InjectionBinder and checks what came of it, both the
 * resulting bindings and the reported errors. The fixture gives each test a fresh allow list and
 * root binder, and LoadRuntimeBindings may use just the pairs of interface and implementation
 * registered in that list. The tests then ask the binder itself through GetBinding, HasBinding and
 * GetInstance, so a load that reports success but binds wrongly still fails.
 */
#include "platform/ioc/RuntimeBindings.h"

#include <gtest/gtest.h>

using namespace Platform::Ioc;

namespace {

struct ISocialService {
    virtual ~ISocialService() = default;
    virtual std::string Kind() const = 0;
};
struct NullSocialProvider : ISocialService {
    std::string Kind() const override { return "null"; }
};
struct LiveSocialProvider : ISocialService {
    std::string Kind() const override { return "live"; }
};
struct IAds {
    virtual ~IAds() = default;
};
struct NullAds : IAds {};

class RuntimeBindingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pairs are registered, not lone types: NullAds is a known name here, yet only under IAds,
        // which is why binding it to ISocialService gives an Injection error and not the Binder
        // error of an unknown name.
        m_allowed.Register<ISocialService, NullSocialProvider>();
        m_allowed.Register<ISocialService, LiveSocialProvider>();
        m_allowed.Register<IAds, NullAds>();
    }

    BindableTypes m_allowed;
    InjectionBinder root;
};

} // namespace

TEST_F(RuntimeBindingsTest, BindsAnAllowedPairWithItsOptions)
{
    // The child shares nothing with root but the cross-context store, so it can find the service
    // only through the CrossContext option. It is made before the load, so a binding added later
    // must reach it too.
    InjectionBinder child(root.CrossContextStore());
    RuntimeBindingResult result = LoadRuntimeBindings(
        root, R"([{"Bind":"ISocialService","To":"LiveSocialProvider","Options":["ToSingleton","CrossContext"]}])",
        m_allowed);
    ASSERT_TRUE(result.Ok()) << result.ErrorText();
    EXPECT_EQ(result.bound, 1);

    Binding* binding = root.GetBinding<ISocialService>();
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->Kind(), BindingKind::Singleton);
    EXPECT_TRUE(binding->IsCrossContext());
    EXPECT_EQ(child.GetInstance<ISocialService>()->Kind(), "live");
    EXPECT_EQ(child.GetInstance<ISocialService>(), root.GetInstance<ISocialService>());

    // A single object without an array around it is accepted as well.
    result = LoadRuntimeBindings(root, R"({"Bind":"IAds","To":"NullAds","Options":[{"ToName":"banner"}]})", m_allowed);
    ASSERT_TRUE(result.Ok()) << result.ErrorText();
    // A named binding does not count as the plain one: the lookup has to give "banner" to find it.
    EXPECT_FALSE(root.HasBinding<IAds>());
    EXPECT_NE(root.GetInstance<IAds>("banner"), nullptr);
}

TEST_F(RuntimeBindingsTest, RefusesEverythingOutsideTheAllowListAndBindsNothing)
{
    struct Case {
        const char* json;
        RuntimeBindingErrorKind kind;
        const char* message;
    };
    const Case cases[] = {
        {R"([{"Bind":"IFileSystem","To":"NullSocialProvider"}])", RuntimeBindingErrorKind::Binder,
         "\"IFileSystem\" is not a bindable type"},
        {R"([{"Bind":"ISocialService","To":"std::filesystem::path"}])", RuntimeBindingErrorKind::Binder,
         "\"std::filesystem::path\" is not a bindable type"},
        {R"([{"Bind":"ISocialService","To":"NullAds"}])", RuntimeBindingErrorKind::Injection,
         "\"NullAds\" cannot be bound to \"ISocialService\""},
        {R"([{"Bind":"ISocialService","To":"NullSocialProvider","Options":["ToSingleton","Eager"]}])",
         RuntimeBindingErrorKind::Binder, "unknown binding option \"Eager\""},
        {R"([{"To":"NullSocialProvider"}])", RuntimeBindingErrorKind::Binder, "needs a \"Bind\" name"},
        {R"([{"Bind":"ISocialService",)", RuntimeBindingErrorKind::Binder, "not valid JSON"},
        {R"("ISocialService")", RuntimeBindingErrorKind::Binder, "must be a JSON array of objects"},
    };
    // No case may leave a binding behind, even where part of the entry is valid: ToSingleton is
    // known, but "Eager" beside it drops the whole entry.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        RuntimeBindingResult result = LoadRuntimeBindings(root, c.json, m_allowed);
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_EQ(result.errors[0].kind, c.kind);
        EXPECT_NE(result.errors[0].message.find(c.message), std::string::npos) << result.errors[0].message;
        EXPECT_EQ(result.bound, 0);
        EXPECT_FALSE(root.HasBinding<ISocialService>());
    }
}

TEST_F(RuntimeBindingsTest, ARefusedEntryDoesNotStopTheOthers)
{
    RuntimeBindingResult result = LoadRuntimeBindings(root,
                                                      R"([{"Bind":"IAds","To":"Missing"},
            {"Bind":"ISocialService","To":"NullSocialProvider"}])",
                                                      m_allowed);
    EXPECT_EQ(result.bound, 1);
    EXPECT_TRUE(result.HasBinderError());
    EXPECT_FALSE(result.HasInjectionError());
    EXPECT_EQ(root.GetInstance<ISocialService>()->Kind(), "null");
    EXPECT_NE(root.GetInstance<ISocialService>(), root.GetInstance<ISocialService>()); // no ToSingleton
}
