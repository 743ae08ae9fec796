// The onlookers' marks, think bubbles and the screen-edge warning, on the stepped engine with the
// shipped "DateGameWarningRoot" on an overlay canvas.

#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/dating/DateGameWarningAutoFlash.h"
#include "game/scenes/dating/DateGameWarningManager.h"
#include "studio/characters/WeppRoleEntity.h"
#include "tests/game/scenes/dating/DateGameWatchTestSupport.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Game;
using Engine::Vector2;
using Engine::Vector3;
using ::testing::StartsWith;

namespace {

// Fixture with the shipped warning manager and the two signals that drive it. A test dispatches on
// a signal, steps the engine, and reads the outcome from the manager: the tip of a character, the
// number of tips under the marks' parent, or the lit pieces of the edge warning.
class DateGameWarningManagerTest : public Testing::DateGameWatchTest {
protected:
    void SetUp() override
    {
        DateGameWatchTest::SetUp();
        manager = OnCanvas<DateGameWarningManager>(DateGameWarningManager::TemplatePath);
        ASSERT_NE(manager, nullptr);
        // The signals are handed over before OnRegister, so that registration finds the very
        // objects the tests dispatch on.
        manager->WarningSingle = warnings;
        manager->WarningLeftSingle = leftWarnings;
        manager->OnRegister();
        Step();
    }

    Quorvane::WeppRoleEntity* MakeRole(const char* name, Vector3 at = {0, 0, 10})
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->GetTransform().SetPosition(at);
        return object->AddComponent<Quorvane::WeppRoleEntity>();
    }
    // Counts the parent's children, so a destroyed tip may still be included until the next Step
    // has cleared it away. The tests step before they count.
    int TipCount() { return manager->waringParentTransform->GetTransform().ChildCount(); }
    std::string TipName(const Quorvane::WeppRoleEntity* role)
    {
        Engine::SceneObject* tip = manager->TipOf(role);
        return tip ? tip->Name() : "";
    }
    // The lit pieces of the edge warning below its root.
    int LitPieces()
    {
        int lit = 0;
        // The list holds the edge object itself beside its lights, so the root is left out.
        // ActiveSelf reads a piece's own flag, so a light left on under a hidden root still counts
        // as lit.
        for (const auto& piece : manager->tLeftWarnings)
            if (piece && piece.Get() != manager->m_LeftWarning.Get() && piece->ActiveSelf())
                ++lit;
        return lit;
    }

    std::shared_ptr<WarningSingle> warnings = std::make_shared<WarningSingle>();
    std::shared_ptr<WarningLeftSingle> leftWarnings = std::make_shared<WarningLeftSingle>();
    DateGameWarningManager* manager = nullptr;
};

// The acts of a case are dispatched within one frame, so a replacement has to work while the tip
// it removes may not be gone yet. Every case has a character of its own.
TEST_F(DateGameWarningManagerTest, EveryActFirstRemovesTheCharactersTip)
{
    using Act = WarningActType;
    struct Case {
        const char* name;
        std::vector<Act> acts;
        const char* tip; // the tip left, by template name; "" for none
    };
    const Case cases[] = {
        {"a mark twice", {Act::add_warning, Act::add_warning}, "Warning"},
        {"a mark deleted", {Act::add_warning, Act::delete_warning}, ""},
        {"a bubble's delete takes the mark", {Act::add_warning, Act::delete_thinkpopup}, ""},
        {"a mark replaces a bubble", {Act::add_thinkpopup, Act::add_warning}, "Warning"},
        {"a delete without a tip", {Act::delete_warning}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quorvane::WeppRoleEntity* role = MakeRole(c.name);
        for (Act act : c.acts)
            warnings->Dispatch(role, act, Vector2(0, 0.4f));
        Step();
        EXPECT_THAT(TipName(role), StartsWith(c.tip));
        EXPECT_EQ(TipCount(), *c.tip ? 1 : 0) << "one tip at most, destroyed ones gone";
        // Clears the case's tip, if one is left, so that the next case's count starts from zero.
        warnings->Dispatch(role, Act::delete_warning, Vector2());
        Step();
    }
    Quorvane::WeppRoleEntity* first = MakeRole("First");
    Quorvane::WeppRoleEntity* second = MakeRole("Second");
    warnings->Dispatch(first, Act::add_warning, Vector2());
    warnings->Dispatch(second, Act::add_warning, Vector2());
    // A dispatch without a character must add nothing: the count below stays at the two tips of
    // First and Second.
    warnings->Dispatch(nullptr, Act::add_warning, Vector2());
    Step();
    EXPECT_EQ(TipCount(), 2) << "one tip per character";
}

// The turn belongs to the manager, not to the character. Bubbles go to A, B, A, B and take
// templates 1, 2, 3, 1; a turn counted per character would give 1, 1, 2, 2.
TEST_F(DateGameWarningManagerTest, ThinkBubblesTakeTheThreeTemplatesInTurnOverTheScene)
{
    Quorvane::WeppRoleEntity* roles[] = {MakeRole("A"), MakeRole("B")};
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        Quorvane::WeppRoleEntity* role = roles[i % 2];
        warnings->Dispatch(role, WarningActType::add_thinkpopup, Vector2());
        names.push_back(TipName(role));
    }
    EXPECT_THAT(names,
                ::testing::ElementsAre(StartsWith("DateGameThinkPopup_001"), StartsWith("DateGameThinkPopup_002"),
                                       StartsWith("DateGameThinkPopup_003"), StartsWith("DateGameThinkPopup_001")));
}

// Camera at the origin looking along +z, 60 degrees of view, a 200 x 400 screen: a point (x, y, z)
// shows at (100 + 200 (x/z)/tan 30, 200 + 200 (y/z)/tan 30).
Vector2 OnScreen(Vector3 p)
{
    // Pixels per unit of x/z or y/z, about 346.4: half the screen's height over the tangent of
    // half the view. The point (1, 2.4, 10) shows at about (134.6, 283.1). The depth must not be
    // zero.
    const float k = 200.0f / std::tan(30.0f * 3.14159265f / 180.0f);
    return {100 + k * p.x / p.z, 200 + k * p.y / p.z};
}

TEST_F(DateGameWarningManagerTest, AMarkStaysOverTheHeadPlusItsOffsetFrameByFrame)
{
    Quorvane::WeppRoleEntity* role = MakeRole("Watcher", {1, 2, 10});
    warnings->Dispatch(role, WarningActType::add_warning, Vector2(0, 0.4f));
    Engine::SceneObject* tip = manager->TipOf(role);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->ActiveSelf());
    // The first place is where the character already stands, the second moves it sideways, down
    // and nearer, so the mark has to follow a change of depth too.
    for (Vector3 at : {Vector3(1, 2, 10), Vector3(-2, 0.5f, 8)}) {
        role->GetTransform().SetPosition(at);
        Step(2);
        const Vector2 expected = OnScreen(at + Vector3(0, 0.4f, 0));
        // On an overlay canvas world positions are screen pixels, so the tip's position compares
        // directly with the projected point.
        EXPECT_NEAR(tip->GetTransform().Position().x, expected.x, 0.05f);
        EXPECT_NEAR(tip->GetTransform().Position().y, expected.y, 0.05f);
    }
}

TEST_F(DateGameWarningManagerTest, AMarksHaloBlinksOnAndOffEveryFlashTime)
{
    Quorvane::WeppRoleEntity* role = MakeRole("Watcher");
    warnings->Dispatch(role, WarningActType::add_warning, Vector2());
    ASSERT_NE(manager->TipOf(role), nullptr);
    Engine::Transform* glow = manager->TipOf(role)->GetTransform().Find("Glow");
    ASSERT_NE(glow, nullptr);
    // 0.15 s on, 0.15 s off (9 frames each) from the mark's first frame.
    std::vector<bool> shown;
    // The samples fall at frames 4, 13, 22 and 31, near the middle of the 9-frame phases, so a
    // frame's difference in when the blink starts does not change the result.
    for (int frames : {4, 9, 9, 9}) {
        Step(frames);
        shown.push_back(glow->GetSceneObject().ActiveSelf());
    }
    EXPECT_THAT(shown, ::testing::ElementsAre(true, false, true, false));
}

// The blink keeps the clip it looked up: it replays it each time, and puts it back on the source
// when another sound took the source meanwhile.
TEST_F(DateGameWarningManagerTest, AMarksBlinkSoundsEveryTimeAndTakesBackItsSourceFromAnotherSound)
{
    Quorvane::WeppRoleEntity* role = MakeRole("Watcher");
    warnings->Dispatch(role, WarningActType::add_warning, Vector2());
    ASSERT_NE(manager->TipOf(role), nullptr);
    auto* flash = manager->TipOf(role)->GetComponentInChildren<DateGameWarningAutoFlash>();
    ASSERT_NE(flash, nullptr);
    Step();
    auto* source = flash->GetSceneObject()->GetComponent<Engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    const std::string flashPath = std::string("Sounds/") + DateGameWarningAutoFlash::FlashSound;
    auto other = Engine::Resources::Load<Engine::AudioClip>("Sounds/sound_effect/Watcher");
    ASSERT_NE(other, nullptr);
    // The rounds without another sound stop the source first, so that playing afterwards proves a
    // new start. The middle round swaps the clip, so that the path proves the blink put its own
    // back. The last round shows that the blink carries on normally after that.
    for (bool otherSoundFirst : {false, true, false}) {
        if (otherSoundFirst)
            source->SetClip(other);
        else
            source->Stop();
        // A whole period holds one switch to on, whatever phase the blink is in when the wait
        // begins.
        Step(18); // one blink: 0.15 s on, 0.15 s off
        ASSERT_NE(source->Clip(), nullptr);
        EXPECT_EQ(source->Clip()->ResourcePath(), flashPath) << otherSoundFirst;
        EXPECT_TRUE(source->IsPlaying()) << otherSoundFirst;
    }
}

TEST_F(DateGameWarningManagerTest, TheEdgeWarningLightsPieceByPieceAndRestartsFromTheFirst)
{
    Engine::SceneObject* edge = manager->m_LeftWarning.Get();
    ASSERT_NE(edge, nullptr);
    EXPECT_FALSE(edge->ActiveSelf()) << "hidden until a walker comes";
    leftWarnings->Dispatch(true);
    ASSERT_EQ(manager->tLeftWarnings.size(), 4u) << "the edge object and its three lights";
    EXPECT_EQ(manager->tLeftWarnings[0].Get(), edge);
    // One piece every 0.15 s (9 frames): the edge object at the first frame's end, then the lights.
    std::vector<int> lit;
    // The running frame counts are 1, 5, 14, 23 and 32. With the edge object on at frame 1, the
    // lights follow near frames 10, 19 and 28, so each later sample comes about four frames after
    // a light.
    for (int frame : {1, 4, 9, 9, 9}) {
        Step(frame);
        lit.push_back(LitPieces());
    }
    EXPECT_THAT(lit, ::testing::ElementsAre(0, 0, 1, 2, 3));
    EXPECT_TRUE(edge->ActiveSelf());

    leftWarnings->Dispatch(false);
    EXPECT_FALSE(edge->ActiveSelf()) << "hidden at once mid-sequence";
    // Half a second is more than three of the 0.15 s intervals, so a sequence still running would
    // have shown itself by now.
    Step(30);
    EXPECT_FALSE(edge->ActiveSelf());

    leftWarnings->Dispatch(true);
    Step();
    EXPECT_TRUE(edge->ActiveSelf());
    // All three lights were lit in the first run, so this holds because the new sequence turns
    // them off, not because they were never on.
    EXPECT_EQ(LitPieces(), 0) << "a new sequence starts dark";
    // Makes 14 frames since the dispatch, the point at which the first run also had one light.
    Step(13);
    EXPECT_EQ(LitPieces(), 1);
}

} // namespace
