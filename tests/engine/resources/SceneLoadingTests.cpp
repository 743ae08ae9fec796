/*
 * Drives scene loading, prefab instantiation and resource lookup against JSON written to a
 * temporary assets folder, and checks the objects, fields, events and log messages that result. A
 * fixture writes the files and points the application at them; a component registered with its
 * fields then takes values from that text and records its lifecycle calls in a static list that
 * the tests read back. The scene tests need the build list loaded before they load by name or
 * index, so setup ends with that. A second, smaller fixture covers text, JSON and settings assets
 * and the project's tags and layers, without any scenes.
 */
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tags.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// The gap between 0 and 3 matters: the scene text stores "mood": 3 and the test expects Happy, so
// the number is the enumerator's value and not its position.
enum class Mood { Calm = 0, Happy = 3 };

// Element type of Probe's list field. It has no registrar of its own; its static DescribeFields
// supplies the member names used in each list entry.
struct Segment {
    std::string sprite;
    float delay = 0;
    static void DescribeFields(TypeBuilder<Segment>& t)
    {
        t.Field("sprite", &Segment::sprite).Field("delay", &Segment::delay);
    }
};

// Holds one field of each kind the tests read from text: numbers, flag, string, enum, vector,
// colour, list of structs, and references to an object, to a component and to a transform.
class Probe : public Component {
public:
    // Starts at 1 and not 0, so a refused value such as "seven" shows up as an untouched default
    // and can't be mistaken for a conversion to zero.
    int count = 1;
    float speed = 0;
    bool flag = false;
    std::string label;
    Mood mood = Mood::Calm;
    Vector3 offset;
    Color tint = Color::White();
    std::vector<Segment> segments;
    Ref<SceneObject> target;
    Ref<Probe> peer;
    Ref<Transform> pivot;
    // Shared by all Probe instances and kept across tests in the process, so the fixture's SetUp
    // clears it. Entries are in call order, which lets a test check who woke first.
    static inline std::vector<std::string> s_events;
    void Awake() override
    {
        // References to objects of the same file are already resolved when Awake runs.
        s_events.push_back(Name() + ".Awake target=" + (target ? target->Name() : "null"));
    }
    void OnLevelWasLoaded(int index) override { s_events.push_back(Name() + ".Loaded " + std::to_string(index)); }
    void OnDestroy() override { s_events.push_back(Name() + ".OnDestroy"); }
};

// Runs during static initialisation, before a test starts. The names given here are the ones the
// JSON uses under "fields"; a name that isn't listed, like "nope" in a later test, is logged as a
// warning.
const TypeRegistrar<Probe, Component> s_probe("Probe", [](TypeBuilder<Probe>& t) {
    t.Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("flag", &Probe::flag)
        .Field("label", &Probe::label)
        .Field("mood", &Probe::mood)
        .Field("offset", &Probe::offset)
        .Field("tint", &Probe::tint)
        .Field("segments", &Probe::segments)
        .Field("target", &Probe::target)
        .Field("peer", &Probe::peer)
        .Field("pivot", &Probe::pivot);
});

// Each test gets its own temporary folder with two scenes and one prefab, and may overwrite or
// remove those files before loading.
class SceneLoadingTest : public Testing::EngineTest {
protected:
    Testing::TempFolder assets;

    void SetUp() override
    {
        EngineTest::SetUp();
        Probe::s_events.clear();
        Application::SetAssetsPath(assets.Path().string());
        Files::CreateDirectories((assets.Path() / "Scenes").string());
        Files::CreateDirectories((assets.Path() / "Resources/Ui").string());
        // The order fixes the build indices the tests use: Boot is 0 and Main is 1.
        Write("Scenes/BuildList.json", R"({"scenes": ["Boot", "Main"]})");
        Write("Scenes/Boot.json", R"({"objects": [
            {"name": "Keeper", "components": [{"type": "Probe"}]},
            {"name": "Temp", "components": [{"type": "Probe"}]}]})");
        // Reference paths start below the object that holds the component: from Root, "Child/Leaf"
        // reaches Leaf without naming Root. Leaf is inactive, so resolving the target also shows
        // that inactive objects can be referred to.
        Write("Scenes/Main.json", R"({"objects": [
            {"name": "Root", "position": [1, 2, 3], "layer": "UI",
             "components": [{"type": "Probe", "fields": {
                "count": 7, "speed": 2.5, "flag": true, "label": "hi", "mood": 3,
                "offset": [1, 0, -1], "tint": "#FF000080",
                "segments": [{"sprite": "a", "delay": 0.5}, {"sprite": "b"}],
                "target": {"ref": "Child/Leaf"}, "peer": {"ref": "Child", "component": "Probe"}}}],
             "children": [{"name": "Child", "components": [{"type": "Probe"}],
                           "children": [{"name": "Leaf", "active": false}]}]}]})");
        Write("Resources/Ui/Button.prefab", R"({"name": "Button", "components": [{"type": "Probe",
            "fields": {"label": "button", "target": {"ref": "Icon"}, "pivot": {"ref": "Icon"}}}], "children": [{"name": "Icon"}]})");
        // Comes last because it reads the BuildList.json written above.
        SceneManager::LoadBuildList();
    }
    void Write(const std::string& rel, const std::string& text)
    {
        // A failed assertion here returns from this helper only; the calling test is marked failed
        // but carries on.
        ASSERT_TRUE(Files::WriteAllText((assets.Path() / rel).string(), text));
    }
};

TEST_F(SceneLoadingTest, SceneFileSetsFieldsAndResolvesReferencesBeforeAwake)
{
    // Outside a frame the load is complete on return, so the objects can be looked up on the next
    // line without a Step.
    SceneManager::LoadScene("Main");
    SceneObject* root = SceneObject::Find("Root");
    ASSERT_NE(root, nullptr);
    auto* p = root->GetComponent<Probe>();
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "hi");
    EXPECT_EQ(p->mood, Mood::Happy);
    EXPECT_EQ(p->offset, Vector3(1, 0, -1));
    // The last two hex digits of "#FF000080" are the alpha: 0x80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
    ASSERT_EQ(p->segments.size(), 2u);
    EXPECT_EQ(p->segments[0].sprite, "a");
    EXPECT_FLOAT_EQ(p->segments[0].delay, 0.5f);
    EXPECT_EQ(p->target->Name(), "Leaf");
    EXPECT_EQ(p->peer.Get(), SceneObject::Find("Child")->GetComponent<Probe>());
    // The scene names the layer "UI" and the object stores its number, 5.
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(root->GetTransform().Position(), Vector3(1, 2, 3));
    // Being first in the list also shows that Root wakes before its child, which has a Probe too.
    EXPECT_EQ(Probe::s_events.front(), "Root.Awake target=Leaf");
    EXPECT_EQ(SceneManager::LastLoadedSceneName(), "Main");
    EXPECT_EQ(SceneManager::GetActiveScene()->BuildIndex(), 1);
}

TEST_F(SceneLoadingTest, SingleLoadKeepsSurvivingObjectsAndDestroysTheRest)
{
    SceneManager::LoadScene(0);
    SceneObject* keeper = SceneObject::Find("Keeper");
    // Held as a Ref because it turns false once the object is destroyed; a plain pointer couldn't
    // be tested after the load.
    Ref<SceneObject> temp(SceneObject::Find("Temp"));
    Runtime().DontDestroyOnLoad(keeper);
    // Drops what loading Boot recorded, leaving only the events of the second load.
    Probe::s_events.clear();
    SceneManager::LoadScene("Main");
    EXPECT_FALSE(temp);
    EXPECT_NE(SceneObject::Find("Keeper"), nullptr);
    EXPECT_NE(SceneObject::Find("Root"), nullptr);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    // The surviving object hears that a level was loaded.
    EXPECT_THAT(Probe::s_events, ::testing::Contains("Keeper.Loaded 1"));
    EXPECT_THAT(Probe::s_events, ::testing::Contains("Temp.OnDestroy"));
}

TEST_F(SceneLoadingTest, AsyncLoadReportsProgressAndWaitsForActivation)
{
    // Loading fills the first 0.9 of the progress, spread over this many frames: after one of two
    // frames it is 0.9 * 1 / 2 = 0.45. The last 0.1 comes with activation.
    Runtime().SetAsyncLoadFrames(2);
    auto op = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    op->SetAllowSceneActivation(false);
    Step();
    EXPECT_FLOAT_EQ(op->Progress(), 0.45f);
    // One more step would finish the loading; the extra ones show that progress holds at 0.9 and
    // no object appears while activation is not allowed.
    Step(3);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneObject::Find("Root"), nullptr);
    op->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    // Additive loads leave the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Untitled");
    // Unloading is asynchronous as well: it is done after the next step, and takes the scene's
    // objects with it.
    auto unload = SceneManager::UnloadSceneAsync("Main");
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(SceneObject::Find("Root"), nullptr);
}

TEST_F(SceneLoadingTest, UnknownScenesAreRefusedAndEmptyIsAlwaysKnown)
{
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    SceneManager::LoadScene(9);
    EXPECT_TRUE(Log().Contains(LogType::Error, "not in the build list"));
    // "Empty" is neither in the build list nor on disk, yet it loads and leaves no objects behind.
    SceneManager::LoadScene("Empty");
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Empty");
    EXPECT_EQ(Runtime().ObjectCount(), 0u);
}

TEST_F(SceneLoadingTest, ASceneThatCannotBeReadIsReportedForWhatIsWrongWithIt)
{
    const struct {
        const char* name;
        const char* file; // null: no file
        // Every fragment must occur in each error logged for the case.
        std::vector<std::string> logged;
    } cases[] = {
        {"Main",
         R"({"objects": [)",
         {"Scene 'Main' couldn't be loaded: its file ", "Main.json is not valid JSON ([json.exception.parse_error"}},
        {"Boot", nullptr, {"Scene 'Boot' couldn't be loaded: its file ", "Boot.json is missing"}},
        {"Nowhere", nullptr, {"Scene 'Nowhere' couldn't be loaded: it is not in the build list"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file)
            Write(std::string("Scenes/") + c.name + ".json", c.file);
        else
            std::filesystem::remove(assets.Path() / "Scenes" / (std::string(c.name) + ".json"));
        // Reloaded after the scene file was changed or removed. The log is cleared only
        // afterwards, so that the count below covers just the two load calls.
        SceneManager::LoadBuildList();
        Log().Clear();
        EXPECT_EQ(SceneManager::LoadSceneAsync(c.name), nullptr);
        SceneManager::LoadScene(c.name);
        const auto errors = Log().Messages(LogType::Error);
        // One error from LoadSceneAsync and one from LoadScene: both entry points must give the
        // same reason.
        ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
        for (const auto& error : errors)
            for (const auto& fragment : c.logged)
                EXPECT_NE(error.find(fragment), std::string::npos) << error;
    }
}

TEST_F(SceneLoadingTest, LoadDuringAFrameIsAppliedAtItsEnd)
{
    class Loader : public Component {
    public:
        // Called in the middle of a frame, while the component asking for the load belongs to an
        // object that the load will destroy.
        void Update() override { SceneManager::LoadScene("Main"); }
    };
    SceneObject::Create("L")->AddComponent<Loader>();
    EXPECT_EQ(SceneObject::Find("Root"), nullptr);
    Step();
    EXPECT_NE(SceneObject::Find("Root"), nullptr);
    // The default load mode replaces the current scene, so the object that asked for the load is
    // gone too.
    EXPECT_EQ(SceneObject::Find("L"), nullptr);
}

TEST_F(SceneLoadingTest, TemplatesAndLiveObjectsInstantiateAsDeepCopies)
{
    SceneObject* button = InstantiateResource("Ui/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Name(), "Button(Clone)");
    auto* probe = button->GetComponent<Probe>();
    EXPECT_EQ(probe->label, "button");
    // Target and pivot have the same text, {"ref": "Icon"}; the field's type decides whether it
    // resolves to the object or to its Transform.
    EXPECT_EQ(probe->target.Get(), &button->GetTransform().Find("Icon")->GetSceneObject());
    EXPECT_EQ(probe->pivot.Get(), button->GetTransform().Find("Icon"));

    // Differs from the default of 1 that the prefab leaves in place, so finding 42 in the copy
    // proves that live state is copied and the template isn't read again.
    probe->count = 42;
    SceneObject* copy = Instantiate(*button);
    auto* copied = copy->GetComponent<Probe>();
    EXPECT_EQ(copied->count, 42);
    // A reference inside the copied tree points into the copy, not the original.
    EXPECT_EQ(copied->target.Get(), &copy->GetTransform().Find("Icon")->GetSceneObject());
    EXPECT_EQ(copied->pivot.Get(), copy->GetTransform().Find("Icon"));
    EXPECT_EQ(InstantiateResource("Ui/Missing"), nullptr);
}

TEST_F(SceneLoadingTest, BadDataIsLoggedAndSkipped)
{
    Write("Resources/Ui/Bad.prefab", R"({"name": "Bad", "components": [{"type": "NoSuchType"},
        {"type": "Probe", "fields": {"count": "seven", "nope": 1}}]})");
    SceneObject* bad = InstantiateResource("Ui/Bad");
    ASSERT_NE(bad, nullptr);
    // The Probe exists although the component before it has an unknown type, and its count keeps
    // the default because "seven" is no number.
    EXPECT_EQ(bad->GetComponent<Probe>()->count, 1);
    EXPECT_TRUE(Log().Contains(LogType::Error, "Unknown type 'NoSuchType'"));
    EXPECT_TRUE(Log().Contains(LogType::Warning, "has no field 'nope'"));
    EXPECT_TRUE(Log().Contains(LogType::Warning, "wrong kind"));
    EXPECT_EQ(Resources::Load<TextAsset>("../../etc/passwd"), nullptr);
}

// A resource path with a ".." part is refused even where the file it names exists; a name that
// only starts with dots is a name.
TEST_F(SceneLoadingTest, AResourcePathNeverLeavesTheResourcesFolder)
{
    Write("Outside.txt", "out");
    Write("Resources/Inside.txt", "in");
    ASSERT_TRUE(Files::CreateDirectories(assets.Path() / "Resources" / "..x"));
    Write("Resources/..x/Dots.txt", "dots");
    // "..x/../Inside" would lead back to the existing Inside.txt and is still refused, as are a
    // leading slash and an empty path.
    const std::pair<const char*, bool> paths[] = {
        {"Inside", true},         {"..x/Dots", true}, {"../Outside", false}, {"..x/../../Outside", false},
        {"..x/../Inside", false}, {"/Inside", false}, {"", false},
    };
    for (const auto& [path, found] : paths) {
        EXPECT_EQ(Resources::Load<TextAsset>(path) != nullptr, found) << path;
        EXPECT_EQ(Resources::Exists(path), found) << path;
    }
}

TEST_F(SceneLoadingTest, ABuildListEntryThatIsNoNameKeepsItsIndexAsAnEmptySlot)
{
    // Entries 1, 2 and 3 are a number, an object and an empty string; only 0 and 4 name scenes.
    Write("Scenes/BuildList.json", R"({"scenes": ["Boot", 3, {"name": "Main"}, "", "Main"]})");
    Log().Clear();
    SceneManager::LoadBuildList();
    EXPECT_EQ(SceneManager::SceneCountInBuildSettings(), 5);
    EXPECT_EQ(SceneManager::SceneNameAt(4), "Main") << "the indices after the bad entries do not shift";
    EXPECT_EQ(SceneManager::BuildIndexOf("Main"), 4);
    // The bad slots read as empty, but looking up an empty name must not find them.
    EXPECT_EQ(SceneManager::BuildIndexOf(""), -1);
    for (const char* logged : {"entry 1 (3) is not a scene name", R"(entry 2 ({"name":"Main"}))", R"(entry 3 (""))"})
        EXPECT_TRUE(Log().Contains(LogType::Error, logged)) << logged;

    SceneManager::LoadScene(4);
    ASSERT_NE(SceneObject::Find("Root"), nullptr);
    Log().Clear();
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::LoadSceneAsync(2), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    // One error for each refused load: indices 1 and 2 are bad slots, 7 lies past the end of the
    // five entries.
    EXPECT_EQ(Log().Count(LogType::Error), 3u);
    EXPECT_TRUE(Log().Contains(LogType::Error, "build index 1 couldn't be loaded: its entry in the build list is not"));
    EXPECT_TRUE(Log().Contains(LogType::Error, "build index 2 couldn't be loaded: its entry in the build list is not"));
    EXPECT_TRUE(Log().Contains(LogType::Error, "build index 7 couldn't be loaded: it is not in the build list"));
    EXPECT_NE(SceneObject::Find("Root"), nullptr) << "the loaded scene stays";
}

TEST_F(SceneLoadingTest, MembersOfTheWrongKindAreLoggedWithTheirPlaceAndTheRestLoads)
{
    // Each object is placed as objects[0], which is where the logged paths start. Values such as
    // 1e10 for a layer or 1e30 for count are valid JSON numbers but exceed an int's 2147483647,
    // and are reported like a wrong type.
    const struct {
        const char* object;
        const char* logged;
    } cases[] = {
        {R"({"name": 1})", "Scenes/Main: objects[0].name: 1"},
        {R"({"name": "A", "active": "yes"})", "objects[0].active"},
        {R"({"name": "A", "tag": 5})", "objects[0].tag"},
        {R"({"name": "A", "layer": 1e10})", "objects[0].layer"},
        {R"({"name": "A", "position": "up"})", "objects[0].position"},
        {R"({"name": "A", "children": [{"name": "B"}, {"name": []}]})", "objects[0].children[1].name"},
        {R"({"name": "A", "children": [{"name": "B", "children": [{"name": "C"}, {"tag": 2}]}]})",
         "Scenes/Main: objects[0].children[0].children[1].tag: 2"},
        {R"({"name": "A", "children": {"name": "B"}})", "objects[0].children"},
        {R"({"name": "A", "components": [{"type": 3}]})", "objects[0].components[0].type"},
        {R"({"name": "A", "components": "x"})", R"(objects[0].components: "x" is not a list; 'A' gets no components)"},
        {R"({"name": "A", "components": [{"type": "Probe", "fields": 3}]})",
         "objects[0].components[0].fields: 3 is not an object of fields; Probe of 'A' keeps its defaults"},
        {R"({"name": "A", "components": [{"type": "Probe", "enabled": 0}]})", "objects[0].components[0].enabled"},
        {R"({"name": "A", "components": [{"type": "Probe", "fields": {"count": 1e30, "mood": -1e300}}]})",
         "Probe.count has a value of the wrong kind"},
        {R"({"template": 7})", "objects[0].template"},
        {R"({"template": "Ui/Button", "name": 1, "active": null})", "objects[0].name"},
        {"5", "objects[0]: an object must be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        // "Next" follows the faulty object in the same list, so finding it shows that loading went
        // on past the fault.
        Write("Scenes/Main.json", std::string(R"({"objects": [)") + c.object + R"(, {"name": "Next"}]})");
        SceneManager::LoadBuildList();
        Log().Clear();
        SceneManager::LoadScene("Main");
        EXPECT_NE(SceneObject::Find("Next"), nullptr);
        EXPECT_TRUE(Log().ContainsAny(c.logged)) << ::testing::PrintToString(Log().Messages(LogType::Warning))
                                                 << ::testing::PrintToString(Log().Messages(LogType::Error));
    }
}

} // namespace

namespace {

// Creates only the folders; each test writes the files it needs. ProjectSettings sits beside
// Resources, not inside it.
class ResourceKindsTest : public Testing::EngineTest {
protected:
    Testing::TempFolder assets;
    void SetUp() override
    {
        EngineTest::SetUp();
        Application::SetAssetsPath(assets.Path().string());
        Files::CreateDirectories((assets.Path() / "Resources/Config").string());
        Files::CreateDirectories((assets.Path() / "ProjectSettings").string());
    }
    void Write(const std::string& rel, const std::string& text)
    {
        ASSERT_TRUE(Files::WriteAllText((assets.Path() / rel).string(), text));
    }
};

// The asset text sets only debug, so level shows that a field left out keeps its initial value of
// 1.
class Tuning : public SettingsAsset {
public:
    bool debug = false;
    int level = 1;
};
// The registered name is what the asset's "type" member refers to, and the base given here is
// SettingsAsset where Probe has Component.
const TypeRegistrar<Tuning, SettingsAsset> s_tuning("Tuning", [](TypeBuilder<Tuning>& t) {
    t.Field("debug", &Tuning::debug).Field("level", &Tuning::level);
});

TEST_F(ResourceKindsTest, TextJsonAndSettingsAssetsLoadByPathAndAreShared)
{
    Write("Resources/Config/game.json", R"({"a": 1})");
    Write("Resources/Config/broken.json", "{");
    Write("Resources/Config/Tuning.asset", R"({"type": "Tuning", "fields": {"debug": true}})");
    auto text = Resources::Load<TextAsset>("Config/game");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), R"({"a": 1})");
    EXPECT_EQ(text->Bytes().size(), 8u);
    // Compares pointers: a second load of the same path returns the same object, not an equal
    // copy.
    EXPECT_EQ(Resources::Load<TextAsset>("Config/game"), text);
    EXPECT_EQ((*Resources::LoadJson("Config/game"))["a"], 1);
    EXPECT_EQ(Resources::LoadJson("Config/broken"), nullptr);
    auto tuning = Resources::Load<Tuning>("Config/Tuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_TRUE(tuning->debug);
    EXPECT_EQ(tuning->level, 1);
    EXPECT_EQ(Resources::Load<TextAsset>("Config/none"), nullptr);
    // Paths come without endings and in byte order, so the capital T sorts before the lower-case b
    // and g. The broken JSON file is listed too, since listing doesn't depend on the content.
    EXPECT_THAT(Resources::List("Config"), ElementsAre("Config/Tuning", "Config/broken", "Config/game"));
}

TEST_F(ResourceKindsTest, ProjectTagsAndLayersAreReadAtStart)
{
    Write("ProjectSettings/TagManager.json", R"({"tags": ["Onlooker"], "layers": {"8": "Character", "x": "Bad"}})");
    // The assets path is set again after the restart and before the settings are loaded, because
    // they are read from beneath it.
    Restart();
    Application::SetAssetsPath(assets.Path().string());
    Tags::LoadProjectSettings();
    SceneObject* o = SceneObject::Create("O");
    EXPECT_TRUE(o->SetTag("Onlooker"));
    // An undefined tag is refused and leaves the earlier one in place, as the next line checks.
    EXPECT_FALSE(o->SetTag("Nope"));
    EXPECT_EQ(o->Tag(), "Onlooker");
    EXPECT_EQ(LayerMask::NameToLayer("Character"), 8);
    // One bit per layer number: bit 5 is 32 and bit 8 is 256, giving 288. Built-in and project
    // layers can be mixed in one mask.
    EXPECT_EQ(LayerMask::GetMask({"UI", "Character"}), (1u << 5) | (1u << 8));
    EXPECT_EQ(SceneObject::FindWithTag("Unknown"), nullptr);
    EXPECT_TRUE(Log().Contains(LogType::Error, "Tag: Unknown is not defined."));
}

} // namespace
