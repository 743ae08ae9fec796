// The spa's step machine on a small stage: the shelf of step buttons, the tool holder that swaps
// each step's tool set, the star payout per first finished step, the shelf scroll, and the slide
// timings of the holder and the tray, frame by frame.

#include "game/scenes/spa/SpaCategoryButton.h"
#include "game/scenes/spa/SpaCategoryControl.h"
#include "game/scenes/spa/SpaNosestripControl.h"
#include "game/scenes/spa/SpaPlantControl.h"
#include "game/scenes/spa/SpaSignals.h"
#include "game/scenes/spa/SpaTrayView.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/model/spa/SpaData.h"
#include "game/scenes/spa/SpaCharacterControl.h"
#include "game/shell/ProgressModule.h"
#include "platform/gestures/Gesture.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/WeppScrollControl.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace Game;
using Engine::SceneObject;
using Engine::Vector3;

// Runs the shelf control and the tool holder together, stepping frames by hand and checking the
// state after each slide. The two share one category signal: a tap or a finished step changes the
// shelf's selection, and the holder, which listens to the same signal, swaps its tool set.
// Finished steps go in through the next-step signal, and payouts come back through the star signal
// into a list. Signals have to be assigned before AddListeners, and templates need the asset
// loader, so the fixture sets up in that order. A second fixture leaves out shelf and signals and
// times single slides of a holder and a tray by counting frames.
constexpr Vector3 ShowOffset{-480, 0, 0};

// Every tool set template is an empty object named by its path; the shelf button is the shipped
// template.
void InstallToolSets()
{
    // The spa_plant/ check has to come before the general one: both take templates, and the second
    // would load the real resource. The template's name is its path, which ToolSets later reads
    // back from the child objects. Kinds other than templates get null.
    Quorvane::WeppLoad::SetAssetLoader([](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
        if (kind == typeid(Engine::TemplateAsset) && path.starts_with("spa_plant/"))
            return std::make_shared<Engine::TemplateAsset>(std::string(path),
                                                           nlohmann::json{{"name", std::string(path)}});
        if (kind == typeid(Engine::TemplateAsset))
            return Engine::Resources::Load<Engine::TemplateAsset>(path);
        return nullptr;
    });
}

// A holder at the origin with its cover, awoken after its offset is set as the scene sets it.
SpaPlantControl* MakeHolder(Vector3 offset)
{
    SceneObject* object = SceneObject::Create("PlantHolder");
    // The object stays inactive while it is filled, so the component wakes at the SetActive(true)
    // below with its offset and cover already in place. Adding the component to an active object
    // would wake it with a default offset.
    object->SetActive(false);
    auto* holder = object->AddComponent<SpaPlantControl>();
    holder->m_ShowOffset = offset;
    SceneObject* cover = SceneObject::Create("Cover");
    // The cover is a child of the holder just as a tool set is, so anything that counts the
    // holder's children has to tell them apart by name.
    cover->GetTransform().SetParent(&object->GetTransform(), false);
    cover->SetActive(false);
    holder->m_mask = cover;
    object->SetActive(true);
    return holder;
}

// The tool sets under a holder.
std::vector<std::string> ToolSets(const SpaPlantControl& holder)
{
    std::vector<std::string> names;
    const Engine::Transform& t = holder.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        const SceneObject& child = t.GetChild(i)->GetSceneObject();
        std::string name = child.Name();
        // Two kinds of children are left out: those without the path prefix, such as the cover,
        // and sets already marked for destruction that still hang under the holder until they are
        // removed.
        if (!name.starts_with("spa_plant/") || child.IsDestroying())
            continue;
        // An instantiated set may carry a suffix, so spa_plant/mask(Clone) is cut back to
        // spa_plant/mask and can be compared with the plain path.
        if (const size_t clone = name.find("(Clone)"); clone != std::string::npos)
            name.erase(clone);
        names.push_back(name);
    }
    return names;
}

// A full stage for one test: a holder and a shelf joined by m_categories, with no button built
// until the test calls InitCategory. Each test therefore starts with an empty shelf and the holder
// at the origin.
class SpaStepTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The loader must be in place before a test builds the shelf, because both the button
        // template and the tool sets are asked for through it.
        InstallToolSets();
        // SpaData is a shared instance that outlives a single test, so a character pointer is not
        // carried into this one.
        SpaData::Instance().m_CharacterControl = nullptr;

        m_holder = MakeHolder(ShowOffset);
        m_holder->m_CategorySignal = m_categories;
        // The signal is assigned on the line before, since listening needs something to listen to.
        // The shelf control below follows the same order.
        m_holder->AddListeners(); // what registering with the scene's context does

        m_control = SceneObject::Create("Spa")->AddComponent<SpaCategoryControl>();
        m_control->m_CategoryScroll = Shelf();
        m_control->m_PlantControl = m_holder;
        m_control->m_CategorySignal = m_categories;
        m_control->m_NextSingal = m_next;
        m_control->generateStarSingal = m_stars;
        m_control->AddListeners();
        // Each payout is kept as one tuple in order of arrival, so a test can check how many there
        // were as well as what they held.
        m_stars->AddListener([this](int count, int value, Vector3 at) { m_paid.emplace_back(count, value, at); });
        Step();
    }
    void TearDown() override
    {
        // The loader is static and would otherwise stay installed for tests that run after this
        // one.
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        EngineTest::TearDown();
    }

    // A vertical scroll list over a grid.
    static Quorvane::WeppScrollControl* Shelf()
    {
        SceneObject* list = SceneObject::Create("Shelf");
        list->AddComponent<Engine::RectTransform>()->SetSizeDelta({190, 1000});
        auto* scroll = list->AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        SceneObject* content = SceneObject::Create("Grid");
        content->GetTransform().SetParent(&list->GetTransform(), false);
        auto* rect = content->AddComponent<Engine::RectTransform>();
        // Anchors and pivot at the upper left make the grid's local y 0 its resting place at the
        // top. Buttons lie at negative y, and a positive grid y moves them up, which is what the
        // scroll test's numbers rely on.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({150, 150});
        auto* grid = content->AddComponent<Engine::GridLayoutGroup>();
        // A cell is as wide as the grid, 150, so one column fits and the steps stack downwards.
        grid->SetCellSize({150, 150});
        // The scroll rect gets its content before the scroll control is added, so the control
        // finds a complete list.
        scroll->SetContent(rect);
        return list->AddComponent<Quorvane::WeppScrollControl>();
    }

    // Long enough for a switch: a slide out and a slide in, 0.3 s each.
    void Settle() { Step(60); }

    // Gives null when the shelf has no button for the category, for instance before InitCategory;
    // the tests use the result without a check and so call it only after that.
    SpaCategoryButton* Button(SpaCategory category) const
    {
        for (const auto& button : m_control->Buttons())
            if (button && button->Category() == category)
                return button.Get();
        return nullptr;
    }
    // Collects in shelf order. Comparing the result with a one-element list also shows that the
    // previously selected button has been cleared.
    std::vector<SpaCategory> Selected() const
    {
        std::vector<SpaCategory> selected;
        for (const auto& button : m_control->Buttons())
            if (button->InSelected)
                selected.push_back(button->Category());
        return selected;
    }

    // The signals are created with the fixture, so they exist before SetUp hands the same object
    // to both holder and shelf.
    std::shared_ptr<SpaCategorySignal> m_categories = std::make_shared<SpaCategorySignal>();
    std::shared_ptr<SpaNextSignal> m_next = std::make_shared<SpaNextSignal>();
    std::shared_ptr<GenerateStarSingal> m_stars = std::make_shared<GenerateStarSingal>();
    std::vector<std::tuple<int, int, Vector3>> m_paid;
    SpaPlantControl* m_holder = nullptr;
    SpaCategoryControl* m_control = nullptr;
};

TEST_F(SpaStepTest, TheShelfShowsTheEightStepsWithCleanserSelectedAndItsToolsOnceTheHolderHasMoved)
{
    m_control->InitCategory();
    std::vector<SpaCategory> order;
    for (const auto& button : m_control->Buttons())
        order.push_back(button->Category());
    EXPECT_EQ(order, (std::vector<SpaCategory>{SpaCategory::Cleanser, SpaCategory::Mask, SpaCategory::Pimple,
                                               SpaCategory::Nosestrip, SpaCategory::Steam, SpaCategory::Pouch,
                                               SpaCategory::Concealer, SpaCategory::Perfume}));
    EXPECT_EQ(Selected(), std::vector<SpaCategory>{SpaCategory::Cleanser});
    // The selection is held twice, as a flag on the button and as the control's own pointer, and
    // the two have to agree.
    EXPECT_EQ(m_control->SelectedButton(), Button(SpaCategory::Cleanser));
    EXPECT_EQ(Button(SpaCategory::Steam)->GetSceneObject()->Name(), "spa_steam") << "a script taps it by name";
    // The selected button takes no touch, so a finger cannot choose the current step again.
    EXPECT_FALSE(Button(SpaCategory::Cleanser)->IsTouchEnabled());
    // Checked before a single frame has run: the cover goes on in the same call that starts the
    // switch.
    EXPECT_TRUE(m_holder->m_mask->ActiveSelf()) << "covered while the holder moves";
    Settle();
    EXPECT_EQ(ToolSets(*m_holder), std::vector<std::string>{"spa_plant/cleaner"});
    // An exact comparison, so the slide has to finish on its target and not merely close to it.
    EXPECT_EQ(m_holder->GetTransform().LocalPosition(), m_holder->ShowPos());
    EXPECT_FALSE(m_holder->m_mask->ActiveSelf());

    // The selected step again moves nothing.
    m_control->OnCategoryClick(Button(SpaCategory::Cleanser));
    // The click is sent straight to the control, past the button's disabled touch, so the control
    // itself must ignore the current step. One frame is enough for a wrongly started slide to
    // show.
    Step();
    EXPECT_FALSE(m_holder->IsMoving());
    EXPECT_EQ(m_holder->GetTransform().LocalPosition(), m_holder->ShowPos());
}

TEST_F(SpaStepTest, TwoQuickTapsEndWithTheSecondStepsToolsAndOneToolSet)
{
    m_control->InitCategory();
    Settle();
    Button(SpaCategory::Mask)->OnClick();
    // Three frames are 0.05 s, well inside the 0.3 s slide out, so the second tap lands while the
    // first switch is still under way.
    Step(3);
    Button(SpaCategory::Steam)->OnClick();
    Settle();
    EXPECT_EQ(m_control->Category(), SpaCategory::Steam);
    EXPECT_EQ(Selected(), std::vector<SpaCategory>{SpaCategory::Steam});
    // A one-element list rules out both a leftover mask set and a second steam set from the
    // interrupted switch.
    EXPECT_EQ(ToolSets(*m_holder), std::vector<std::string>{"spa_plant/steam"});
    EXPECT_EQ(m_holder->GetTransform().LocalPosition(), m_holder->ShowPos());
    EXPECT_FALSE(m_holder->IsMoving());
}

TEST_F(SpaStepTest, LeavingTheNoseStripStepStopsItsHint)
{
    m_control->InitCategory();
    Settle();
    Button(SpaCategory::Nosestrip)->OnClick();
    Settle();
    // The strip's control as its tool set carries it, with its hint.
    auto* strip = SceneObject::Create("nosestrip")->AddComponent<SpaNosestripControl>();
    strip->m_Guide = SceneObject::Create("Guide");
    // The routine's handle is stored by hand, since it is the handle that leaving the step has to
    // stop and clear.
    strip->m_GuideBlink = strip->StartRoutine(strip->ShowGuide(), "ShowGuide");
    Step(40);
    // Confirms that the hint is still running after 40 frames; without this the check below could
    // pass on a hint that had ended by itself.
    ASSERT_TRUE(strip->m_GuideBlink.IsValid());
    Button(SpaCategory::Steam)->OnClick();
    // No frame is stepped after the tap, so the hint has to stop and its guide has to hide within
    // the click itself.
    EXPECT_FALSE(strip->m_GuideBlink.IsValid());
    EXPECT_FALSE(strip->m_Guide->ActiveSelf());
}

TEST_F(SpaStepTest, EachStepPaysOnceAndAfterPerfumeNoStepIsSelectedNorAnyToolShown)
{
    m_control->InitCategory();
    Settle();
    // Reporting the selected step as finished pays for it and moves the shelf on to the next one,
    // here from Cleanser to Mask.
    m_next->Dispatch(SpaCategory::Cleanser);
    Settle();
    EXPECT_EQ(m_control->Category(), SpaCategory::Mask);
    EXPECT_EQ(ToolSets(*m_holder), std::vector<std::string>{"spa_plant/mask"});
    // Three reports with no frame between them: one step already paid, one that is not selected,
    // and the last step. Payment depends on whether the step was paid before, not on whether it is
    // selected, so two more payouts follow the first.
    m_next->Dispatch(SpaCategory::Cleanser);
    m_next->Dispatch(SpaCategory::Steam);
    m_next->Dispatch(SpaCategory::Perfume);
    Settle();
    ASSERT_EQ(m_paid.size(), 3u) << "Cleanser, Steam and Perfume; the repeated Cleanser pays nothing";
    for (const auto& [count, value, at] : m_paid) {
        EXPECT_EQ(count, 5);
        EXPECT_EQ(value, 35);
        EXPECT_EQ(at, Vector3::Zero());
    }
    EXPECT_EQ(m_control->Category(), SpaCategory::None);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(m_control->SelectedButton(), nullptr);
    EXPECT_TRUE(ToolSets(*m_holder).empty());
    // After the last step the holder ends its slide out and does not come back in; it rests empty
    // at the hidden place with its cover off.
    EXPECT_EQ(m_holder->GetTransform().LocalPosition(), m_holder->HidePos());
    EXPECT_FALSE(m_holder->m_mask->ActiveSelf());
}

TEST_F(SpaStepTest, TheShelfScrollsASelectedButtonBelowTheEdgeUpAndOneAboveTheTopBack)
{
    m_control->InitCategory();
    Settle();
    Engine::Transform& grid = m_control->m_CategoryScroll->GridGroup()->GetTransform();
    // The shelf's own scrolling stays still; only the step's scroll moves the grid.
    m_control->m_CategoryScroll->ScrollRect()->SetEnabled(false);
    SpaCategoryButton* perfume = Button(SpaCategory::Perfume);
    // {grid height, button height, where the grid ends}
    const std::vector<std::tuple<float, float, float>> cases{
        {0, -800, 169},     // -800 is below -690: the button ends at -631
        {100, -800, 169},   // the grid's own height counts: -700
        {0, -691, 60},      // just below
        {50, -700, 50},     // -650 is inside: nothing moves
        {300, -100, 0},     // above the top edge: back to 0
        {-200, -300, -200}, // inside
    };
    // What counts is grid height plus button height. Below -690 the grid moves to -631 minus the
    // button's height: 100 - 800 is -700, so it ends at -631 + 800 = 169. Above the top edge it
    // returns to 0, as with 300 - 100 = 200. A sum such as -200 - 300 = -500 lies between the
    // edges and leaves the grid alone.
    for (const auto& [g, s, expected] : cases) {
        // Both heights are set anew in each round, so a case does not depend on where the one
        // before it ended.
        grid.SetLocalPosition({0, g, 0});
        perfume->GetTransform().SetLocalPosition({75, s, 0});
        // The selection is written directly, without a click, so that no switch starts and
        // CheckScorll is the only thing at work.
        m_control->m_SelectedButton = perfume;
        m_control->CheckScorll();
        // The scroll takes 0.3 s per 100 units. From 0 to 169 that is 30.42 frames, rounded up to
        // 31, and two spare frames make 33. A case that moves nothing still gets those two.
        Step(static_cast<int>(std::ceil(std::abs(g - expected) / 100 * 0.3f * 60)) + 2);
        EXPECT_NEAR(grid.LocalPosition().y, expected, 0.01f) << g << ", " << s;
        // Picks out the cases that scrolled up, those with a target of 169 or 60, and checks that
        // the button itself came to rest at -631.
        if (expected != 0 && expected != g) {
            EXPECT_NEAR(grid.LocalPosition().y + perfume->GetTransform().LocalPosition().y, -631, 0.01f);
        }
    }
}

TEST_F(SpaStepTest, ADragOnTheInterfaceNeverTurnsTheHeroineAndOneElsewhereOnlyWhileTurningIsAllowed)
{
    // An orthographic interface camera over a collider in the screen's middle; the heroine's body.
    Engine::Screen::SetResolution(1080, 1920);
    SceneObject* cameraObject = SceneObject::Create("UICamera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);
    // The camera looks from z -10 at the collider at the origin, so the middle of the screen,
    // (540, 960), points at the interface and (40, 40) misses it.
    m_control->UICamera = camera;
    SceneObject* ui = SceneObject::Create("UICollider");
    m_control->m_UICollider = ui->AddComponent<Engine::BoxCollider>();
    SceneObject* girl = SceneObject::Create("girl");
    girl->AddComponent<Engine::Animator>();
    auto* spa = SceneObject::Create("SpaCharacter")->AddComponent<SpaCharacterControl>();
    spa->role = girl->AddComponent<Quorvane::WeppRoleEntity>();
    SpaData::Instance().m_CharacterControl = spa;
    Step();

    auto drag = [this](Engine::Vector2 at, float dx) {
        using Platform::Gestures::GesturePhase;
        Platform::Gestures::DragGesture gesture;
        gesture.position = at;
        for (GesturePhase phase : {GesturePhase::Started, GesturePhase::Updated, GesturePhase::Ended}) {
            gesture.phase = phase;
            // Only the middle phase carries movement, so one call turns the body by exactly one
            // step of dx.
            gesture.deltaMove = {phase == GesturePhase::Updated ? dx : 0, 0};
            m_control->OnSceneDrag(gesture);
        }
    };
    // Adding a full turn before the remainder brings a negative angle into range: -30 becomes 330.
    const auto yaw = [girl] { return std::fmod(girl->GetTransform().EulerAngles().y + 360.0f, 360.0f); };
    drag({540, 960}, 100);
    EXPECT_NEAR(yaw(), 0, 0.01f) << "on the interface";
    SpaData::Instance().canDrag = false;
    drag({40, 40}, 100);
    EXPECT_NEAR(yaw(), 0, 0.01f) << "a tool is held";
    // The same point and distance as the drag before, with only the flag changed, so the flag
    // alone explains the different result.
    SpaData::Instance().canDrag = true;
    drag({40, 40}, 100);
    EXPECT_NEAR(yaw(), 330, 0.01f) << "100 pixels at -0.3 degrees each";
    // The character belongs to this test's scene, while SpaData lives on; the pointer must not
    // outlast the object.
    SpaData::Instance().m_CharacterControl = nullptr;
}

// Frames from the start of a slide until it has ended, at 60 frames a second.
int SlideFrames(Testing::EngineTest& test, const std::function<bool()>& moving, const std::function<void()>& step)
{
    int frames = 0;
    // The limit of 600 frames, ten seconds, turns a slide that never ends into a wrong count
    // instead of a hang. A slide that has already ended gives 0.
    while (moving() && frames < 600) {
        step();
        ++frames;
    }
    (void)test;
    return frames;
}

// No loader, shelf or signals: the slides are started directly on the objects, so nothing else can
// move them.
class SpaSlideTest : public Testing::EngineTest {};

TEST_F(SpaSlideTest, AHolderSlideTakesItsShareOfThreeTenthsAndATraySlideHalfASecondPer768Units)
{
    // {distance as a share of the show offset, seconds}
    for (const auto& [share, seconds] : std::vector<std::pair<float, float>>{{1.0f, 0.3f}, {0.5f, 0.15f}}) {
        // A new holder for each round, so each slide starts at the origin and its length is the
        // whole share of the offset.
        SpaPlantControl* holder = MakeHolder(ShowOffset);
        Step();
        holder->StartRoutine(holder->MoveTo(ShowOffset * share));
        const int frames = SlideFrames(
            *this, [&] { return holder->IsMoving(); }, [&] { Step(); });
        // The time is the distance as a part of the offset's length, times 0.3 s: 480 units take
        // 18 frames, 240 take 9. The margin of 1.5 allows for the frame on which the slide starts
        // or ends.
        EXPECT_NEAR(frames, seconds * 60, 1.5) << share;
        EXPECT_EQ(holder->GetTransform().LocalPosition(), ShowOffset * share);
    }

    auto* tray = SceneObject::Create("Tray")->AddComponent<SpaTrayView>();
    tray->m_StartPos = {768, 0, 0};
    tray->m_TartetPos = {0, 0, 0};
    bool arrived = false;
    tray->Show([&] { arrived = true; });
    // Show places the tray at its start at once, before a frame has passed, so it is not seen
    // elsewhere first.
    EXPECT_EQ(tray->GetTransform().LocalPosition(), tray->m_StartPos);
    const int frames = SlideFrames(
        *this, [&] { return !arrived; }, [&] { Step(); });
    EXPECT_NEAR(frames, 30, 1.5);
    EXPECT_NEAR(tray->GetTransform().LocalPosition().x, 0, 0.01f);
    // This tray was given no icons, so index 0 is already past the end; it and a negative index
    // both give null.
    EXPECT_EQ(tray->GetIconPosTrans(0), nullptr);
    EXPECT_EQ(tray->GetIconPosTrans(-1), nullptr);
}

TEST_F(SpaSlideTest, AZeroShowOffsetIsLoggedAtSetUpAndTheHoldersSlidesTakeNoTime)
{
    SpaPlantControl* holder = MakeHolder(Vector3::Zero());
    // The error comes while the holder wakes inside MakeHolder, before any slide is asked for.
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "m_ShowOffset is zero"));
    Step();
    holder->StartRoutine(holder->MoveTo({-100, 0, 0}));
    // A slide's time is a share of the offset's length, and a zero length gives no share to work
    // with. The move then completes inside StartRoutine, which is why no frame is stepped before
    // these checks.
    EXPECT_FALSE(holder->IsMoving());
    EXPECT_EQ(holder->GetTransform().LocalPosition(), (Vector3{-100, 0, 0}));
}

} // namespace
