/*
 * Small component types are registered through static registrars, and the tests check what the
 * registry then returns for them. A registrar records a name, a type and its bases, with a
 * describing callback where one is given, and a later lookup runs that callback. The registrars
 * are function-local statics, so a type is registered when its test first reaches the declaration
 * and stays registered for later tests in the process. Checks on shared interfaces must therefore
 * tolerate types left by other tests.
 */
#include "engine/scene/Component.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

struct IShape {
    virtual ~IShape() = default;
    virtual int Corners() const = 0;
};

class Square : public Component, public IShape {
public:
    int side = 1;
    int Corners() const override { return 4; }
};

class Tile : public Square {
public:
    std::string glaze;
};

class Triangle : public Component, public IShape {
public:
    int Corners() const override { return 3; }
};

class Hexagon : public Component, public IShape {
public:
    int Corners() const override { return 6; }
};

// Two empty types that differ only in identity, so the name clash test can tell which registration
// won.
class Twin : public Component {};
class OtherTwin : public Component {};

// Raised inside the describing callbacks and never reset, so these are totals for the whole
// process.
int s_squareDescribed = 0;
int s_tileDescribed = 0;

class TypeRegistryTest : public Testing::EngineTest {};

TEST_F(TypeRegistryTest, ATypeIsDescribedOnItsFirstLookUpOnlyAndFoundByNameAndType)
{
    static const TypeRegistrar<Square, Component, IShape> square("RegistrySquare", [](auto& t) {
        ++s_squareDescribed;
        t.Field("side", &Square::side);
    });
    // The derived type is found first: its description takes the base's fields, describing it too.
    static const TypeRegistrar<Tile, Square, Component, IShape> tile("RegistryTile", [](auto& t) {
        ++s_tileDescribed;
        // The parameter's type depends on the generic lambda, so the template keyword is needed
        // before FieldsOf for the angle brackets to parse.
        t.template FieldsOf<Square>().Field("glaze", &Tile::glaze);
    });
    // Registering alone must run neither callback.
    EXPECT_EQ(s_squareDescribed, 0);
    EXPECT_EQ(s_tileDescribed, 0);

    const TypeInfo* tileInfo = TypeRegistry::Instance().Find("RegistryTile");
    ASSERT_NE(tileInfo, nullptr);
    EXPECT_EQ(s_tileDescribed, 1);
    EXPECT_EQ(s_squareDescribed, 1);
    EXPECT_NE(tileInfo->FindField("side"), nullptr);
    EXPECT_NE(tileInfo->FindField("glaze"), nullptr);
    EXPECT_TRUE(tileInfo->Implements<IShape>());

    // Lookup by type and by name must give the same object, and the counters below stay at 1.
    EXPECT_EQ(TypeRegistry::Instance().Find<Tile>(), tileInfo);
    EXPECT_EQ(TypeRegistry::Instance().Find("RegistryTile"), tileInfo);
    EXPECT_EQ(TypeRegistry::Instance().Find<Square>()->name, "RegistrySquare");
    EXPECT_EQ(s_tileDescribed, 1);
    EXPECT_EQ(s_squareDescribed, 1);

    // Tile inherits Corners from Square, hence 4.
    auto shape = TypeRegistry::Instance().CreateAs<IShape>("RegistryTile");
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Corners(), 4);
    EXPECT_EQ(TypeRegistry::Instance().Find("NoSuchRegistryType"), nullptr);
}

TEST_F(TypeRegistryTest, ImplementorsComeInRegistrationOrder)
{
    static const TypeRegistrar<Triangle, Component, IShape> triangle("RegistryTriangle");
    static const TypeRegistrar<Hexagon, Component, IShape> hexagon("RegistryHexagon");
    std::vector<std::string> names;
    // Square and Tile also implement IShape and may already be registered, so only this test's
    // names are kept.
    for (const TypeInfo* info : TypeRegistry::Instance().Implementing(typeid(IShape)))
        if (info->name == "RegistryTriangle" || info->name == "RegistryHexagon")
            names.push_back(info->name);
    EXPECT_THAT(names, ElementsAre("RegistryTriangle", "RegistryHexagon"));
}

TEST_F(TypeRegistryTest, ANameRegisteredTwiceKeepsTheFirstAndSaysSo)
{
    static const TypeRegistrar<Twin, Component> first("RegistryTwin");
    static const TypeRegistrar<OtherTwin, Component> second("RegistryTwin");
    const TypeInfo* info = TypeRegistry::Instance().Find("RegistryTwin");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->type, std::type_index(typeid(Twin)));
    EXPECT_TRUE(
        Log().Contains(LogType::Error, "Type 'RegistryTwin' is registered twice; the first registration stays"));
    EXPECT_EQ(TypeRegistry::Instance().NameOf(typeid(Twin)), "RegistryTwin");
}

} // namespace
