// The utility kit's static helpers: texts, colours, dates, random picks, sprites from files, PNG
// files, hit tests and the small kit components.

#include "studio/ui/QzTool.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "studio/ui/QzCollider.h"
#include "studio/ui/QzEnum.h"
#include "studio/ui/QzKit.h"
#include "studio/ui/QzRandom.h"
#include "studio/ui/QzShot.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane;
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Calls static helpers directly and compares their results with worked values, using the engine
// only where files, images, colliders or cameras are involved. Tests of pure text, colour and date
// helpers run without this fixture. The others write pictures into the test's data folder, build
// small scenes and read errors from the captured log. Many helpers answer bad input with a
// fallback value such as zero, null or an empty path, sometimes with a logged error, and the tests
// hold both parts in place.
class QzToolTest : public Testing::EngineTest {
protected:
    // A PNG of the given size in the data folder.
    std::string WritePng(const char* name, int width, int height)
    {
        Engine::Texture2D texture(width, height);
        texture.Fill(Color(0.25f, 0.5f, 0.75f, 1));
        std::string path = (DataDir() / name).string();
        // An expectation and not an assertion, since the asserting macros cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(Engine::Files::WriteAllBytes(path, texture.EncodeToPNG()));
        return path;
    }
    Engine::Image* AddImage()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Image");
        // The rectangle is added first because sprite sizing is later checked through it.
        object->AddComponent<Engine::RectTransform>();
        return object->AddComponent<Engine::Image>();
    }
};

TEST(QzToolText, RankSuffixFollowsTheLastDigitOutsideTheTeens)
{
    const std::pair<int, const char*> cases[] = {{0, "0th"},   {1, "1st"},   {2, "2nd"},     {3, "3rd"},
                                                 {4, "4th"},   {11, "11th"}, {13, "13th"},   {20, "20th"},
                                                 {21, "21st"}, {22, "22nd"}, {111, "111st"}, {113, "113rd"}};
    for (auto [n, text] : cases)
        EXPECT_EQ(QzTool::RankSuffix(n), text) << n;
}

TEST(QzToolText, VectorsReadOnlyFromThreeNumbersAndWriteInTheirShortestForm)
{
    // There is no fixture to collect messages here, so the capture must exist before the first
    // call that may log.
    Engine::LogCapture log;
    EXPECT_EQ(QzTool::CreateVecotr3("(1, 2, 3)"), Vector3(1, 2, 3));
    // Blanks after the commas are optional, and numbers may be negative or in exponent form: 2e1
    // reads as 20.
    EXPECT_EQ(QzTool::CreateVecotr3("(-1.5,0,2e1)"), Vector3(-1.5f, 0, 20));
    // Too few numbers, too many and words all give the zero vector, so a caller cannot tell a
    // failed read from a real zero by the result alone.
    for (const char* zero : {"", "(1, 2)", "(1, 2, 3, 4)", "(a, b, c)"})
        EXPECT_EQ(QzTool::CreateVecotr3(zero), Vector3()) << zero;
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[(a, b, c)] is not a vector"));
    EXPECT_EQ(QzTool::Vector3ToString({1, 2.5f, 0}), "(1, 2.5, 0)");
}

TEST(QzToolColor, ConversionsRoundHalfToEvenAndCompareWithoutAlpha)
{
    // 0.5 × 255 is 127.5, which goes to the even 128; 0.498 × 255 is 126.99 and becomes 127.
    EXPECT_EQ(QzTool::Color1To255(Color(0.5f, 0.498f, 1, 0)), Color(128, 127, 255, 0));
    EXPECT_EQ(QzTool::Color255To1(255, 51, 0, 255), Color(1, 0.2f, 0, 1));
    EXPECT_TRUE(QzTool::ColorEqual(Color(1, 0, 0, 1), Color(1, 0, 0, 0)));
    // A difference of 0.005, a little over one step of 255, already makes two colours unequal.
    EXPECT_FALSE(QzTool::ColorEqual(Color(0.5f, 0, 0, 1), Color(0.505f, 0, 0, 1)));

    EXPECT_EQ(QzTool::StringToColor(""), Color::White());
    EXPECT_EQ(QzTool::ColorToString(QzTool::StringToColor("ff8000cc")), "FF8000CC");
    // In the short form each digit is doubled: F80 becomes FF, 88, 00, and the alpha that was left
    // out becomes FF.
    EXPECT_EQ(QzTool::ColorToString(QzTool::StringToColor("F80")), "FF8800FF");
    // Written as red, green, blue, alpha with two digits each, zeros kept: 0.2 × 255 is 51, which
    // is 33 in hexadecimal.
    EXPECT_EQ(QzTool::ColorToString(Color(0, 0.2f, 1, 1)), "0033FFFF");
}

TEST(QzToolDate, SecondsCountFromTheEpochInLocalTimeBothWays)
{
    const Vostrel::DateTime epoch = QzTool::StringConverToDateTime("0");
    // Going there and back cancels the local offset, so the check holds in whatever time zone the
    // tests run.
    EXPECT_EQ(QzTool::ConvertDateTime(epoch), 0);
    EXPECT_EQ(QzTool::ConvertDateTime(QzTool::StringConverToDateTime("1700000000")), 1700000000);
    EXPECT_EQ(QzTool::StringConverToDateTime(""), Vostrel::DateTime(1970, 1, 1)) << "no time-zone shift";
    // Month, day and time parts are written without leading zeros.
    EXPECT_EQ(QzTool::DateToStirng(Vostrel::DateTime(2024, 3, 9, 7, 5, 2)), "2024年3月9日7时5分2秒");
    nlohmann::json record = {{"music", true}};
    EXPECT_TRUE(QzTool::JSContainsKey(&record, "music"));
    // The value under music is a plain true, not an object. Asking it for a key has to answer
    // false rather than throw, and so does a null pointer.
    EXPECT_FALSE(QzTool::JSContainsKey(&record["music"], "music"));
    EXPECT_FALSE(QzTool::JSContainsKey(nullptr, "music"));
}

TEST_F(QzToolTest, WeightedPicksNeverTakeAZeroWeight)
{
    // A fixed seed makes the random picks repeatable, so a failure can be reproduced.
    Engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(QzRandom::RandomByWeight({0, 0, 5}), 2);
    // With nothing to choose from, or only zero weights, the result is index 0. Callers with an
    // empty list must check for that themselves before using the index.
    EXPECT_EQ(QzTool::RandomByWeight({}), 0);
    EXPECT_EQ(QzTool::RandomByWeight({0, 0}), 0);
    for (int i = 0; i < 50; ++i) {
        const int r = QzRandom::Range(3, 6);
        // The lower bound can be returned and the upper one cannot, as is usual for index ranges.
        ASSERT_TRUE(r >= 3 && r < 6) << r;
    }
}

TEST_F(QzToolTest, ImageAlphaKeepsAnInvisibleImageHittableAndAMissingImageIsLogged)
{
    Engine::Image* image = AddImage();
    QzTool::SetImageAlpha(image, 0);
    // 0.004 is about one step of 255: too faint to see but not zero, which keeps the image a
    // target for touches.
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.004f);
    QzTool::SetImageOpacity(image, 1.5f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.5f) << "opacity is not clamped";
    QzDark::SetImage(image, 51);
    // The grey level 51 becomes 51 / 255 = 0.2 in the three colour channels, while the alpha set
    // by the call before is left alone.
    EXPECT_EQ(image->GetColor(), Color(0.2f, 0.2f, 0.2f, 1.5f));
    QzTool::SetImageAlpha(nullptr, 1);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "找不到图片"));
}

TEST_F(QzToolTest, ASpriteFromAFileFitsItsBoxWithThePicturesAspect)
{
    struct Case {
        int width, height;
        Vector2 size;
    };
    // The scale is the smaller of the two box ratios. For 200 × 100 these are 0.5 and 1, so the
    // picture shrinks to 100 × 50 and touches the box on its wider side.
    for (Case c : {Case{200, 100, {100, 50}}, Case{100, 200, {50, 100}}, Case{100, 100, {100, 100}}}) {
        SCOPED_TRACE(c.width);
        Engine::Image* image = AddImage();
        // The cases write to the same file name, so the picture must be read anew each time; a
        // copy remembered by path would keep the first size.
        ASSERT_TRUE(QzTool::SetImageSprite(image, WritePng("picture.png", c.width, c.height), {100, 100}));
        EXPECT_EQ(image->GetRectTransform()->GetRect().Size(), c.size);
        EXPECT_EQ(image->GetSprite()->GetTexture()->Width(), c.width);
        // The pixels of a sprite loaded this way cannot be read back later; code that needs them
        // has to load the picture differently.
        EXPECT_FALSE(image->GetSprite()->GetTexture()->IsReadable());
    }
    EXPECT_FALSE(QzTool::SetImageSprite(AddImage(), (DataDir() / "missing.png").string(), {100, 100}));
    EXPECT_FALSE(QzTool::SetImageSprite(nullptr, WritePng("picture.png", 4, 4), {100, 100}));
    EXPECT_EQ(QzTool::GetSprite((DataDir() / "missing.png").string(), false), nullptr);
}

TEST_F(QzToolTest, ATextureSavesAsAPngInTheCacheFolderAndReadsBackTheSame)
{
    Engine::Texture2D texture(3, 2);
    // The fractions are whole byte values (51, 102, 153, 204), so storing them in eight bits loses
    // nothing and the comparison can be exact.
    const Color pixels[] = {Color::Red(),   Color::Green(), Color::Blue(),
                            Color::White(), Color::Clear(), Color(0.2f, 0.4f, 0.6f, 0.8f)};
    texture.SetPixels(pixels);
    const std::string path = QzShot::SaveTexture("a.png", &texture);
    EXPECT_EQ(path, Engine::Application::TemporaryCachePath() + "/a.png");
    std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadAllBytes(path);
    // The optional is opened in the next line, so the test must stop here if the file could not be
    // read.
    ASSERT_TRUE(bytes.has_value());
    std::optional<Engine::ImageCodec::Image> decoded = Engine::ImageCodec::Decode(*bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->pixels, texture.GetPixels32());

    EXPECT_EQ(QzShot::SaveTexture("b.png", nullptr), "");
    // The persistent-folder helpers take a bare name and add .png themselves, unlike SaveTexture,
    // which was given the full file name.
    const std::string persistent = QzShot::GetTexturePersistentDataPath("photo");
    EXPECT_EQ(persistent, Engine::Application::PersistentDataPath() + "/photo.png");
    EXPECT_TRUE(QzShot::SaveTextureToPersistentDataPath(&texture, "photo"));
    EXPECT_TRUE(Engine::Files::Exists(persistent));
    QzShot::DeleteTextureInPersistentDataPath("photo");
    EXPECT_FALSE(Engine::Files::Exists(persistent));
}

TEST_F(QzToolTest, FileNamesThatLeaveTheirFolderAreRefused)
{
    Engine::Texture2D texture(2, 2);
    // The third name begins inside the folder and climbs out only after its first part, so looking
    // at the start of a name is not enough to refuse it.
    for (const char* name : {"../a.png", "/tmp/a.png", "shots/../../a.png", ""}) {
        SCOPED_TRACE(name);
        // Emptied for each name, or the error from an earlier one would satisfy the check.
        Log().Clear();
        EXPECT_EQ(QzShot::SaveTexture(name, &texture), "");
        EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "must stay inside"));
    }
    EXPECT_EQ(QzShot::GetTexturePersistentDataPath("../photo"), "");
    EXPECT_FALSE(QzShot::SaveTextureToPersistentDataPath(&texture, "../../photo"));
    EXPECT_FALSE(Engine::Files::Exists(std::filesystem::path(Engine::Application::PersistentDataPath()).parent_path() /
                                       "photo.png"));
}

TEST_F(QzToolTest, AUIColliderIsFoundUpToAHundredUnitsEitherSide)
{
    auto* collider = Engine::SceneObject::Create("Box")->AddComponent<Engine::BoxCollider>();
    collider->SetSize({1, 1, 1});
    // The box is moved along z while the touch stays at z = 0, so depth alone decides. A depth of
    // 99 is still within reach and 150 is beyond it on both sides.
    const std::pair<float, bool> cases[] = {{0, true}, {99, true}, {-99, true}, {150, false}, {-150, false}};
    for (auto [z, found] : cases) {
        collider->GetTransform().SetPosition({3, 4, z});
        EXPECT_EQ(QzCollider::IsTouchUICollider(*collider, {3, 4, 0}), found) << z;
    }
    // The box reaches 0.5 to each side of x = 3, so x = 5 misses it, whatever the depth.
    EXPECT_FALSE(QzCollider::IsTouchUICollider(*collider, {5, 4, 0}));
}

TEST_F(QzToolTest, ChildrenByNameSkipInactiveBranchesAndRemovalTakesEveryChild)
{
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    auto addChild = [](Engine::SceneObject* parent, const char* name) {
        Engine::SceneObject* child = Engine::SceneObject::Create(name);
        child->GetTransform().SetParent(&parent->GetTransform(), false);
        return child;
    };
    // The hidden branch is added first, so a search that ignored activity would meet its Target
    // before the right one.
    Engine::SceneObject* hidden = addChild(root, "Hidden");
    addChild(hidden, "Target");
    hidden->SetActive(false);
    Engine::SceneObject* shown = addChild(addChild(root, "Shown"), "Target");
    EXPECT_EQ(QzTool::GetSceneObjectInChildren(root, "Target"), shown);
    // The search includes the object it starts from, not only what lies below it.
    EXPECT_EQ(QzTool::GetSceneObjectInChildren(root, "Root"), root);
    EXPECT_EQ(QzTool::GetSceneObjectInChildren(root, "Nobody"), nullptr);

    QzTool::RemoveAllChildren(root);
    // The children are counted a frame later, which leaves room for objects that are only
    // destroyed at the end of a frame.
    Step();
    EXPECT_EQ(root->GetTransform().ChildCount(), 0);
}

TEST_F(QzToolTest, ARotatorWithEveryAxisTurnsAboutZOnly)
{
    auto* rotate = Engine::SceneObject::Create("Spinner")->AddComponent<QzRotate>();
    rotate->speed = 60;
    rotate->m_Rotate_X = rotate->m_Rotate_Y = rotate->m_Rotate_Z = true;
    // At 60 degrees a second, half a second gives 30 degrees. With the three flags set, the x and
    // y turns must stay out.
    Step(30);
    const Vector3 angles = rotate->GetTransform().LocalEulerAngles();
    EXPECT_NEAR(angles.x, 0, 1e-3f);
    EXPECT_NEAR(angles.y, 0, 1e-3f);
    EXPECT_NEAR(angles.z, 30, 0.05f);
}

enum class Category { Polish, Sticker, Gem };

TEST_F(QzToolTest, EnumDescriptionsAreReadByMemberAndIndex)
{
    // Names and descriptions are registered in separate tables. Gem gets a name but no
    // description, so the lookup below fails while its message can still print the name.
    Engine::EnumNames<Category>::Set(
        {{Category::Polish, "Polish"}, {Category::Sticker, "Sticker"}, {Category::Gem, "Gem"}});
    EnumDescTable<Category>::Set(
        {{Category::Polish, EnumDesc{"Nail polish", "nails/polish"}}, {Category::Sticker, EnumDesc{"Stickers"}}});
    // The index picks among a member's texts, counted from 0, so 1 is the second one.
    EXPECT_EQ(QzEnum::Get(Category::Polish, 1), "nails/polish");
    EXPECT_EQ(QzEnum::Get(Category::Sticker, 0), "Stickers");
    EXPECT_EQ(QzEnum::Get(Category::Gem, 0), "");
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "Can not found such desc for field `Gem` in type `Category`"));
    EXPECT_EQ(QzTool::GetEnmu<Category>("Sticker"), Category::Sticker);
    // An unknown name gives an empty optional, so the caller can tell it from a valid member.
    EXPECT_EQ(QzTool::TrunEnum<Category>("sticker"), std::nullopt) << "names are case-sensitive";
}

TEST_F(QzToolTest, ScreenshotsTakeTheirSizeFromTheScreenAndLeaveTheCameraOnTheScreen)
{
    Engine::Screen::SetResolution(1536, 768);
    Engine::SceneObject* object = Engine::SceneObject::Create("Main Camera");
    // The shots below are given no camera, so they depend on finding one by this tag.
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<Engine::Camera>();
    // A single background colour makes the expected value the same at any pixel that is sampled.
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0, 0.4f, 0.8f, 1));

    auto half = QzShot::GetScreenShot(0.5f);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->Width(), 768);
    EXPECT_EQ(half->Height(), 384);
    EXPECT_EQ(half->Format(), Engine::TextureFormat::RGB24);
    // Compared as bytes, because the picture stores eight bits per channel: 0.4 is 102 and 0.8 is
    // 204.
    EXPECT_EQ(Engine::Color32(half->GetPixel(10, 10)), Engine::Color32(Color(0, 0.4f, 0.8f, 1)));

    // A strip 384 design pixels wide at the design height of 768, from the middle of the screen.
    auto strip = QzShot::GetScreenShotWithWidth(384, nullptr, Engine::TextureFormat::RGBA32);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Width(), 384);
    EXPECT_EQ(strip->Height(), 768);
    // A shot may draw the camera into a texture; leaving it attached would keep the camera off the
    // screen afterwards.
    EXPECT_EQ(camera->TargetTexture(), nullptr);

    // The source has one colour throughout, so the result does not depend on how pixels are
    // blended in scaling. The scaled copy keeps the format of its source.
    auto scaled = QzShot::ScaleTexture(*strip, 8, 4);
    EXPECT_EQ(scaled->Width(), 8);
    EXPECT_EQ(scaled->Format(), Engine::TextureFormat::RGBA32);
    EXPECT_EQ(Engine::Color32(scaled->GetPixel(3, 2)), Engine::Color32(Color(0, 0.4f, 0.8f, 1)));
}

TEST_F(QzToolTest, AnUnscaledWaitEndsAtItsTimeOrWhenReset)
{
    Engine::Time::SetTimeScale(0);
    QzWait wait(0.5f);
    // Twenty frames are 0.33 s, still inside the half second; the eleven below bring it to 0.52 s
    // and past the end.
    Step(20);
    EXPECT_TRUE(wait.KeepWaiting()) << "game time stands still, real time goes on";
    Step(11);
    EXPECT_FALSE(wait.Current());
    // Ten seconds cannot pass here, as no frame is stepped, so only Reset can have ended this
    // wait.
    QzWait reset(10);
    reset.Reset();
    EXPECT_FALSE(reset.MoveNext());
    Engine::Time::SetTimeScale(1);
}

} // namespace
