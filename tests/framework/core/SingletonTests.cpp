// Single instances and the reflective factory over the type registry.

#include "framework/core/ReflectiveFactory.h"
#include "framework/core/Singleton.h"
#include "tests/support/EngineTest.h"

#include <stdexcept>

using namespace Vostrel;

namespace {

class Counter : public Singleton<Counter> {
public:
    void Init()
    {
        ++inits;
        seenInsideInit = &Counter::GetInstance();
    }
    int inits = 0;
    Counter* seenInsideInit = nullptr;
};

class Failing : public Singleton<Failing> {
public:
    void Init()
    {
        ++inits;
        throw std::runtime_error("set-up failed");
    }
    int inits = 0;
};

TEST(Singleton, IsMadeOnceAndStoredBeforeItsInitRuns)
{
    Counter& first = Counter::GetInstance();
    EXPECT_EQ(&Counter::GetInstance(), &first);
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(first.seenInsideInit, &first);

    EXPECT_THROW(Failing::GetInstance(), std::runtime_error);
    EXPECT_NO_THROW(Failing::GetInstance()) << "Init is not retried";
    EXPECT_EQ(Failing::GetInstance().inits, 1);
}

class IProvider {
public:
    virtual ~IProvider() = default;
    virtual std::string Describe() const = 0;
};

class PlainProvider : public IProvider {
public:
    PlainProvider() = default;
    PlainProvider(std::string name, int level) : m_text(name + " " + std::to_string(level)) {}
    std::string Describe() const override { return m_text; }

private:
    std::string m_text = "plain";
};

class WideProvider : public IProvider {
public:
    WideProvider(std::string name, int64_t level) : m_text("wide " + name + std::to_string(level)) {}
    std::string Describe() const override { return m_text; }

private:
    std::string m_text;
};

class Unrelated {};

const Engine::TypeRegistrar<PlainProvider, IProvider> s_plain("PlainProvider");
const Engine::TypeRegistrar<WideProvider, IProvider> s_wide("WideProvider");
const Engine::TypeRegistrar<Unrelated> s_unrelated("Unrelated");
const bool s_plainCtor = Constructors::Register<PlainProvider, std::string, int>();
const bool s_wideCtor = Constructors::Register<WideProvider, std::string, int64_t>();

TEST(ReflectiveFactory, BuildsOnlyRegisteredImplementorsWithExactArgumentTypes)
{
    using Factory = ReflectiveFactory<IProvider>;
    ASSERT_EQ(Factory::Implementors().size(), 2u);
    EXPECT_EQ(Factory::Implementors()[0]->name, "PlainProvider");

    EXPECT_EQ(Factory::CreateProvider("PlainProvider", {})->Describe(), "plain");
    EXPECT_EQ(Factory::CreateProvider("Nope", {}), nullptr);
    EXPECT_EQ(Factory::CreateProvider("Unrelated", {}), nullptr);
    EXPECT_EQ(Factory::CreateProvider("WideProvider", {}), nullptr)
        << "no constructor without arguments, and no other type is tried";

    const ConstructorArguments textAndInt{std::string("lv"), 3};
    EXPECT_EQ(Factory::CreateProvider(textAndInt)->Describe(), "lv 3");
    EXPECT_EQ(Factory::CreateProvider("WideProvider", textAndInt), nullptr) << "an int is no int64_t";
    EXPECT_EQ(Factory::CreateProvider(ConstructorArguments{std::string("lv"), int64_t(4)})->Describe(), "wide lv4");
}

class ProviderTest : public Testing::EngineTest {};

class ComponentProvider : public Engine::Component, public IProvider {
public:
    std::string Describe() const override { return "component"; }
};

TEST_F(ProviderTest, FindProviderPrefersALiveComponent)
{
    EXPECT_EQ(ReflectiveFactory<IProvider>::FindProvider()->Describe(), "plain");
    Engine::SceneObject::Create("host")->AddComponent<ComponentProvider>();
    EXPECT_EQ(ReflectiveFactory<IProvider>::FindProvider()->Describe(), "component");
}

} // namespace
