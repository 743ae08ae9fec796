// The developer overlays on a stepped engine: the build-info label's tap zones, sequence matching,
// file loading and layout; the paged log; the frame-rate label; the latency statistic.

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Text.h"
#include "publishing/views/DiagnosticOverlays.h"
#include "tests/publishing/sdk/SdkTest.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <optional>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace Vostrel::Publishing;

namespace {

// Zone centres on a 1000 x 2000 screen, y up from the bottom.
constexpr Engine::Vector2 TopCentre{500, 1950}, BottomCentre{500, 50}, LeftMiddle{50, 1000}, RightMiddle{950, 1000},
    Centre{500, 1000};

// The process's time zone for one test.
class ZoneOverride {
public:
    // The old value is copied into a string because setenv may invalidate the pointer getenv
    // returned. The change is process-wide, so the object must live as long as the conversions
    // under test.
    explicit ZoneOverride(const char* zone)
    {
        // getenv gives null when TZ is unset; m_old then stays empty and the destructor removes
        // the variable again.
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        // The last argument, 1, makes setenv replace a value that is already there.
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; changing the variable alone does not have to reach
        // localtime_r.
        tzset();
    }
    // Runs also when a failed ASSERT leaves the test early, so the next test gets the old zone
    // back.
    ~ZoneOverride()
    {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // An optional keeps "TZ was unset" apart from "TZ was set to an empty text", which mean
    // different things to the C library.
    std::optional<std::string> m_old;
};

// Fixes the screen at 1000 x 2000, the size the zone centres above are computed for, and points
// the label at a folder the test fills itself. Changing the resolution means changing those
// constants, the label's expected rectangle and its font size too.
class OverlaysTest : public Testing::SdkTest {
protected:
    void SetUp() override
    {
        SdkTest::SetUp();
        Engine::Screen::SetResolution(1000, 2000);
        folder = Engine::Application::PersistentDataPath() + "/streaming";
        Engine::Files::CreateDirectories(folder);
        // The folder is a static setting shared by all displayers, so it is set before a test
        // makes one and cleared again in TearDown.
        WeppVCSInfoDisplayer::SetInfoFolder(folder);
    }
    void TearDown() override
    {
        WeppVCSInfoDisplayer::SetInfoFolder({});
        SdkTest::TearDown();
    }
    WeppVCSInfoDisplayer* MakeDisplayer()
    {
        return Engine::SceneObject::Create("VcsInfo")->AddComponent<WeppVCSInfoDisplayer>();
    }
    void WriteInfo(const std::string& text)
    {
        // ASSERT_TRUE returns from this helper only, not from the test that called it: after a
        // failed write the test goes on, but is already marked as failed.
        ASSERT_TRUE(Engine::Files::WriteAllText(folder + "/wepp_vcsinfo.json", text));
    }
    // Taps one second apart, from `start` seconds on.
    static void Taps(WeppVCSInfoDisplayer& view, std::initializer_list<Engine::Vector2> points, float start = 0,
                     float gap = 1)
    {
        // The times go straight to TouchPosition, with no frame stepped and no input driver
        // involved. With start 10 and gap 1, four taps come at 10, 11, 12 and 13 seconds.
        float time = start;
        for (Engine::Vector2 point : points) {
            view.TouchPosition(point, time);
            time += gap;
        }
    }
    // Steps a fixed number of frames instead of waiting for a final status: with a missing file
    // the status stays Loading, so a wait for the end would never finish.
    void LoadFrames()
    {
        for (int i = 0; i < 60; ++i)
            Step();
    }
    // Picks the boxes out of the GUI's command list in drawing order. Call GUI::RunPass first: the
    // callers rely on a new pass replacing the commands of the one before, which is how a hidden
    // label shows up as an empty result.
    static std::vector<Engine::GUICommand> Boxes()
    {
        std::vector<Engine::GUICommand> boxes;
        for (const auto& command : Engine::GUI::Commands())
            if (command.kind == Engine::GUICommand::Kind::Box)
                boxes.push_back(command);
        return boxes;
    }
    std::string folder;
};

// GetTouchPoint works on shares of the screen size: with margins of 0.15, x up to 150 is left and
// x from 850 is right, while y up to 300 is lower and y from 1700 is upper. The points at exactly
// 150, 300, 850 and 1700 pin the bounds as inclusive.
TEST_F(OverlaysTest, ScreenZones)
{
    struct Case {
        Engine::Vector2 point;
        WeppVCSAnchor zone;
    };
    // The horizontal and vertical parts are found separately, so a point can have just one of
    // them; the two casts spell out such half results. (575, 50) still counts as centre, while
    // (300, 600), at 0.3 both ways, falls between the bands in both directions and gives None.
    const Case cases[] = {
        {{150, 1700}, WeppVCSAnchor::UpperLeft}, // on both bounds (0.15): left and upper
        {{500, 1950}, WeppVCSAnchor::UpperCenter},
        {{850, 1950}, WeppVCSAnchor::UpperRight},
        {{50, 1000}, WeppVCSAnchor::MiddleLeft},
        {{500, 1000}, WeppVCSAnchor::MiddleCenter},
        {{950, 1000}, WeppVCSAnchor::MiddleRight},
        {{50, 300}, WeppVCSAnchor::LowerLeft},
        {{575, 50}, WeppVCSAnchor::LowerCenter},
        {{990, 10}, WeppVCSAnchor::LowerRight},
        {{300, 1000}, static_cast<WeppVCSAnchor>(0x20)}, // between left and centre: no horizontal part
        {{500, 1200}, static_cast<WeppVCSAnchor>(0x02)}, // between the middle band and the top
        {{300, 600}, WeppVCSAnchor::None},
    };
    for (const Case& c : cases) {
        // All rows share one EXPECT, so the trace is what tells which point failed.
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(WeppVCSInfoDisplayer::GetTouchPoint(c.point, {0.15f, 0.15f}, 1000, 2000), c.zone);
    }
}

// The order is top, bottom, left, right. A wrong tap drops the progress made, but if it lies in
// the first zone it also counts as a new first tap, which is why a repeated top or a half sequence
// can still be followed by a full match.
TEST_F(OverlaysTest, TheTapSequenceTogglesTheLabel)
{
    struct Case {
        const char* name;
        std::vector<Engine::Vector2> taps;
        float gap;
        bool shown;
    };
    // Taps at 0, 1, 2 and 3 seconds count, taps at 0, 2.5, 5 and 7.5 do not. The table does not
    // pin the exact limit between them.
    const Case cases[] = {
        {"the sequence", {TopCentre, BottomCentre, LeftMiddle, RightMiddle}, 1, true},
        {"a repeated first tap restarts at itself",
         {TopCentre, TopCentre, BottomCentre, LeftMiddle, RightMiddle},
         1,
         true},
        {"the centre breaks it", {TopCentre, BottomCentre, Centre, LeftMiddle, RightMiddle}, 1, false},
        {"a wrong zone breaks it", {TopCentre, BottomCentre, RightMiddle, RightMiddle}, 1, false},
        {"too slow", {TopCentre, BottomCentre, LeftMiddle, RightMiddle}, 2.5f, false},
        {"a broken start, then the sequence",
         {BottomCentre, TopCentre, BottomCentre, LeftMiddle, RightMiddle},
         1,
         true},
        {"a half sequence, then the sequence",
         {TopCentre, BottomCentre, TopCentre, BottomCentre, LeftMiddle, RightMiddle},
         1,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new displayer for each case, so that neither half a sequence nor a shown label carries
        // over from the case before.
        WeppVCSInfoDisplayer* view = MakeDisplayer();
        float time = 0;
        for (Engine::Vector2 tap : c.taps) {
            view->TouchPosition(tap, time);
            time += c.gap;
        }
        EXPECT_EQ(view->IsShown(), c.shown);
    }

    WeppVCSInfoDisplayer* view = MakeDisplayer();
    Taps(*view, {TopCentre, BottomCentre, LeftMiddle, RightMiddle});
    // Starts at 10 seconds, 7 after the last tap of the first run. The second full sequence
    // switches the label off again, so completing it toggles and does not merely show.
    Taps(*view, {TopCentre, BottomCentre, LeftMiddle, RightMiddle}, 10);
    EXPECT_FALSE(view->IsShown());
}

TEST_F(OverlaysTest, TappingTheScreenShowsTheBuildTimeInLocalTimeAndTheCommit)
{
    // POSIX zone texts count the offset westwards, so "JST-9" is nine hours ahead of UTC. 23:30 on
    // 31 December 2020 becomes 08:30 on 1 January 2021, which moves day, month and year at once.
    ZoneOverride zone("JST-9");
    WriteInfo(R"({"CommitId":"0a1b2c3","LoadTime":"31-12-2020 23:30"})");
    WeppVCSInfoDisplayer* view = MakeDisplayer();
    // Gives the new component a frame before the first tap arrives.
    Step();
    for (Engine::Vector2 tap : {TopCentre, BottomCentre, LeftMiddle, RightMiddle}) {
        // Here the taps take the real path through the input driver, so frames have to be stepped
        // for the view to notice them. Three frames per tap keep the whole sequence well under the
        // three seconds that the direct test accepts.
        Engine::InputDriver::Tap(tap);
        Step(3);
    }
    // Checked before the loading frames: the label counts as shown as soon as the sequence is
    // complete, whether or not the file has been read.
    EXPECT_TRUE(view->IsShown());
    LoadFrames();
    EXPECT_EQ(view->Status(), LoadStatus::Loaded);
    Engine::GUI::RunPass();
    const auto boxes = Boxes();
    // An ASSERT, because the lines below index boxes[0].
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "01-01-2021 08:30 [0a1b2c3]");
    // Lower right, font size 2% of the screen height (40), the text's width plus 4.
    const Engine::Rect rect = view->DisplayRect();
    EXPECT_EQ(boxes[0].style.fontSize, 40);
    // GUI rectangles count y down from the top, unlike the tap points, so an edge at 2000 is the
    // bottom of the screen.
    EXPECT_FLOAT_EQ(rect.x + rect.width, 1000);
    EXPECT_FLOAT_EQ(rect.y + rect.height, 2000);
    EXPECT_FLOAT_EQ(rect.width, boxes[0].style.CalcSize(Engine::GUIContent(boxes[0].text)).x + 4);
    // The extra parentheses keep the macro from taking the commas inside the braces as separate
    // arguments.
    EXPECT_EQ(boxes[0].style.normal.textColor, (Engine::Color{0, 1, 0, 1}));

    view->DisplayVCSInfo(false);
    // A new pass is needed before the check, as Boxes would otherwise still see the commands drawn
    // while the label was on.
    Engine::GUI::RunPass();
    EXPECT_TRUE(Boxes().empty());
}

// Runs the real build script and reads its output with the real label, so a change of field names
// or time format on one side alone fails here.
TEST_F(OverlaysTest, TheFileTheBuildWritesIsOneTheLabelShows)
{
    // CMake's script mode wants the -D definitions before -P. The paths are quoted because they
    // may contain spaces.
    const std::string command = std::string("\"") + HOUSE_CMAKE_COMMAND + "\" -DSOURCE_DIR=\"" + HOUSE_SOURCE_DIR +
                                "\" -DOUTPUT=\"" + folder + "/wepp_vcsinfo.json\" -P \"" + HOUSE_SOURCE_DIR +
                                "/cmake/WriteVcsInfo.cmake\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    WeppVCSInfoDisplayer* view = MakeDisplayer();
    view->DisplayVCSInfo(true);
    LoadFrames();
    ASSERT_EQ(view->Status(), LoadStatus::Loaded);
    // The commit is either twelve hex digits or the word "unknown", so the test does not depend on
    // the revision being known.
    EXPECT_THAT(view->Info().CommitId, ::testing::MatchesRegex("[0-9a-f]{12}|unknown"));
    std::string local, error;
    // The time differs from run to run, so it is only checked to be one that the label's own
    // parser accepts; on failure the parser's message is printed.
    EXPECT_TRUE(UtcBuildTimeToLocal(view->Info().LoadTime, local, error)) << error;

    // A build of the same revision leaves the file (and its time) alone; a file naming another
    // revision, or one that cannot be read, is written again.
    const std::string path = folder + "/wepp_vcsinfo.json";
    const std::string commit = view->Info().CommitId;
    // The old time and the exact layout matter: if the script wrote the file again, the time would
    // change and the whole-text comparison below would fail.
    const std::string sameRevision = "{\"CommitId\":\"" + commit + "\",\"LoadTime\":\"31-12-2020 23:30\"}\n";
    WriteInfo(sameRevision);
    ASSERT_EQ(std::system(command.c_str()), 0);
    // ReadAllText returns an optional, and an empty one is unequal to any string, so a file that
    // vanished fails here as well.
    EXPECT_EQ(Engine::Files::ReadAllText(path), sameRevision);
    // The first text can never name the current revision: it has seven digits, where the script
    // writes twelve or "unknown". The second is not JSON at all.
    for (const std::string& stale :
         {std::string(R"({"CommitId":"0a1b2c3","LoadTime":"31-12-2020 23:30"})"), std::string("garbage")}) {
        WriteInfo(stale);
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::optional<std::string> text = Engine::Files::ReadAllText(path);
        // Stops the test before the optional is dereferenced below.
        ASSERT_TRUE(text);
        EXPECT_NE(*text, stale);
        // Looks for the commit only, since the new time cannot be known in advance.
        EXPECT_NE(text->find("\"CommitId\":\"" + commit + "\""), std::string::npos) << *text;
    }
}

// Two outcomes are kept apart: a missing file leaves the status at Loading and logs the load
// error, while a file that is there but has no usable commit ends in LoadFailed without that
// message.
TEST_F(OverlaysTest, UnusableBuildInfoNeverShowsTheLabel)
{
    struct Case {
        const char* name;
        std::optional<std::string> file;
        LoadStatus status;
    };
    const Case cases[] = {
        {"missing", std::nullopt, LoadStatus::Loading},
        {"not JSON", std::string("commit 0a1b"), LoadStatus::LoadFailed},
        {"not an object", std::string(R"(["0a1b"])"), LoadStatus::LoadFailed},
        {"no commit", std::string(R"({"CommitId":"","LoadTime":"31-12-2020 23:30"})"), LoadStatus::LoadFailed},
        {"a commit that is not text", std::string(R"({"CommitId":7})"), LoadStatus::LoadFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves a good file behind from its late write; without the delete,
        // "missing" would only hold for the first row.
        Engine::Files::Delete(folder + "/wepp_vcsinfo.json");
        if (c.file)
            WriteInfo(*c.file);
        // Messages from earlier cases would otherwise satisfy the log check below.
        Log().Clear();
        WeppVCSInfoDisplayer* view = MakeDisplayer();
        view->DisplayVCSInfo(true);
        LoadFrames();
        EXPECT_EQ(view->Status(), c.status);
        Engine::GUI::RunPass();
        EXPECT_TRUE(Boxes().empty());
        // The message is expected exactly when there was no file, hence the comparison with
        // !c.file.
        EXPECT_EQ(Log().ContainsAny("WeppVCSInfoDisplayer->LoadVCSInfoAsync: load vcs info FAILED! ["), !c.file);

        // Loaded at most once a run: a file that appears later is not read.
        WriteInfo(R"({"CommitId":"0a1b2c3","LoadTime":"31-12-2020 23:30"})");
        // Hiding and showing again gives the view a second chance to load, which it must not take.
        // The limit holds per displayer: the new one made for the next case reads its own file.
        view->DisplayVCSInfo(false);
        view->DisplayVCSInfo(true);
        LoadFrames();
        EXPECT_EQ(view->Status(), c.status);
        // Removes this case's view before the next one draws, with a frame stepped for the removal
        // to take effect.
        Engine::SceneObject::Destroy(view->GetSceneObject());
        Step();
    }
}

// The build time may fail to parse without costing the label: the file still counts, an error is
// logged, and the text is built with nothing in the place of the time.
TEST_F(OverlaysTest, AnUnreadableBuildTimeShowsTheCommitAlone)
{
    // The year comes first here, while the parser wants day-month-year.
    WriteInfo(R"({"CommitId":"0a1b2c3","LoadTime":"2020-12-31 23:30"})");
    WeppVCSInfoDisplayer* view = MakeDisplayer();
    // Set before the first frame, so the component finds it when it starts; no tap or
    // DisplayVCSInfo call is needed.
    view->_showOnStart = true;
    LoadFrames();
    Engine::GUI::RunPass();
    ASSERT_EQ(Boxes().size(), 1u);
    // The space before the bracket is the separator that normally follows the time.
    EXPECT_EQ(Boxes()[0].text, " [0a1b2c3]");
    EXPECT_TRUE(
        Log().Contains(Engine::LogType::Error, "WeppVCSInfoDisplayer->InitDisplayContent: load time parse failed ["));
}

TEST_F(OverlaysTest, BuildTimes)
{
    // With a zone equal to UTC the accepted texts must come back unchanged, so the table tests
    // parsing and formatting without any shift.
    ZoneOverride zone("UTC0");
    struct Case {
        const char* text;
        const char* local;
    };
    // Dates are checked, not rolled over: 31 April is refused instead of turning into 1 May, and
    // 24:00 instead of the next midnight. The whole text must match, so a trailing Z fails, and so
    // does a letter l in place of the digit 1.
    const Case cases[] = {{"31-12-2020 23:30", "31-12-2020 23:30"},
                          {"01-02-2021 00:05", "01-02-2021 00:05"},
                          {"31-04-2021 10:00", nullptr},
                          {"31-12-2020 24:00", nullptr},
                          {"31-12-2020 23:30Z", nullptr},
                          {"3l-12-2020 23:30", nullptr},
                          {"", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string local, error;
        // A null local marks a text that must be refused; for those the message is expected to
        // quote the input.
        EXPECT_EQ(UtcBuildTimeToLocal(c.text, local, error), c.local != nullptr);
        if (c.local)
            EXPECT_EQ(local, c.local);
        else
            EXPECT_THAT(error, HasSubstr(c.text));
    }
}

// Builds the log view by hand instead of from a prefab. The panel is a separate object from the
// view's own, so hiding it leaves the view running. The extra info label is not set here; the test
// that needs it adds it.
class DebugLogTest : public Testing::SdkTest {
protected:
    void SetUp() override
    {
        SdkTest::SetUp();
        Engine::SceneObject* root = Engine::SceneObject::Create("DebugLog");
        panel = Engine::SceneObject::Create("Panel");
        view = root->AddComponent<DebugLoadingView>();
        view->debugPanel = panel;
        view->text = Engine::SceneObject::Create("Text")->AddComponent<Engine::Text>();
        view->currentPageText = Engine::SceneObject::Create("Page")->AddComponent<Engine::Text>();
        view->pageLeft = Engine::SceneObject::Create("Left");
        view->pageRight = Engine::SceneObject::Create("Right");
        // Lets the view start before SetLoading resets it.
        Step();
        view->SetLoading(); // the log's clock starts now, with the page controls hidden
    }
    // SetText is static and reaches the view through its single instance. Numbers start at 0, so
    // the last line of a full page of 101 ends in 100, which the paging tests look for.
    static void Lines(int count, const std::string& prefix = "line ")
    {
        for (int i = 0; i < count; ++i)
            DebugLoadingView::SetText(prefix + std::to_string(i));
    }
    // Works because a newline ends each line, the last one included.
    static int LineCount(const std::string& page)
    {
        return static_cast<int>(std::count(page.begin(), page.end(), '\n'));
    }

    Engine::SceneObject* panel = nullptr;
    // Not owned by the fixture. After the scene-load test destroys the object this pointer
    // dangles, so that test asks Instance() from then on.
    DebugLoadingView* view = nullptr;
};

TEST_F(DebugLogTest, LinesAreStampedAndColouredAndEmptyOnesIgnored)
{
    // 30 steps give the stamp 0.50, so one step is a sixtieth of a second.
    Step(30); // half a second after the reset
    DebugLoadingView::SetText("plain");
    DebugLoadingView::SetWarning("careful");
    DebugLoadingView::SetError("broken");
    DebugLoadingView::SetText("");
    // For an error, the text in front of ":Error:" is dropped and the stack is appended after a
    // colon, so "Boom " is gone from the expected line. The exception below has no such marker and
    // is kept whole.
    DebugLoadingView::HandleLog("Boom :Error: disk full", "at Save()", Engine::LogType::Error);
    DebugLoadingView::HandleLog("thrown", "at Load()", Engine::LogType::Exception);
    DebugLoadingView::HandleLog("slow frame", "", Engine::LogType::Warning);
    DebugLoadingView::HandleLog("info", "", Engine::LogType::Log);
    // Comparing the whole page also proves what is left out: neither the empty text nor the plain
    // Log message adds a line.
    EXPECT_EQ(view->Pages().back(), "0.50:plain\n"
                                    "0.50:<color=#FFEB04>careful</color>\n"
                                    "0.50:<color=#FF0000>broken</color>\n"
                                    "0.50:<color=#FF0000>:Error: disk full: at Save()</color>\n"
                                    "0.50:<color=#FF0000>thrown: at Load()</color>\n"
                                    "0.50:<color=#FFEB04>slow frame</color>\n");
    // The visible text follows the page with a delay; 31 steps, just over half a second, are
    // enough for its refresh.
    Step(31);
    EXPECT_EQ(view->VisibleData(), view->Pages().back());
    EXPECT_EQ(view->text->GetText(), view->VisibleData());
}

TEST_F(DebugLogTest, PagesHoldOneHundredAndOneLinesAndTheNewestEightAreKept)
{
    // A full page alone does not open a second one; only the 102nd line does, and with it the page
    // controls appear.
    Lines(101);
    EXPECT_EQ(view->Pages().size(), 1u);
    EXPECT_FALSE(view->pageLeft->ActiveSelf());
    Lines(1, "next ");
    ASSERT_EQ(view->Pages().size(), 2u);
    EXPECT_EQ(LineCount(view->Pages()[0]), 101);
    EXPECT_EQ(LineCount(view->Pages()[1]), 1);
    EXPECT_TRUE(view->pageLeft->ActiveSelf());
    EXPECT_EQ(view->currentPageText->GetText(), "2/2");

    // 808 more lines: 100 fill the second page, 707 fill seven more and one opens a tenth. Eight
    // are kept, so the first two go, and "next 0" with them. The label counts the kept pages,
    // hence 8/8.
    Lines(101 * 8);
    EXPECT_EQ(view->Pages().size(), 8u);
    EXPECT_EQ(view->currentPageText->GetText(), "8/8");
    EXPECT_THAT(view->Pages()[0], Not(HasSubstr("next 0")));
}

// CurrentPage is -1 while the view follows the newest page and an index from 0 while paging; the
// label shows index plus one. With three pages the first step left lands on index 1, "2/3", and
// stepping right onto index 2 returns to -1.
TEST_F(DebugLogTest, PagingWalksBackAndReturnsToTheNewestPage)
{
    Lines(101, "first ");
    Lines(101, "second ");
    Lines(5, "third ");
    view->PageRight(); // not paging: nothing
    EXPECT_EQ(view->CurrentPage(), -1);
    view->PageLeft();
    EXPECT_EQ(view->CurrentPage(), 1);
    EXPECT_EQ(view->currentPageText->GetText(), "2/3");
    view->PageLeft();
    view->PageLeft(); // already at the first
    EXPECT_EQ(view->CurrentPage(), 0);
    Step(31);
    EXPECT_THAT(view->VisibleData(), HasSubstr("first 100"));
    view->PageRight();
    view->PageRight();
    EXPECT_EQ(view->CurrentPage(), -1);
    Step(31);
    EXPECT_THAT(view->VisibleData(), HasSubstr("third 4"));

    // The oldest page is dropped while paging: the page viewed stays the one viewed.
    view->PageLeft();
    // The third page has 5 lines, so 96 of the 606 fill it and 510 need six more pages: nine in
    // all, one too many. Dropping the oldest shifts the rest down, so the index must go from 1 to
    // 0 to stay on the "second" page.
    Lines(101 * 6, "more ");
    ASSERT_EQ(view->Pages().size(), 8u);
    EXPECT_EQ(view->CurrentPage(), 0);
    Step(31);
    EXPECT_THAT(view->VisibleData(), HasSubstr("second 100"));
}

TEST_F(DebugLogTest, TheExtraLoadingLineCountsItsSecondsInDevelopmentBuildsOnly)
{
    view->extraInfoText = Engine::SceneObject::Create("Extra")->AddComponent<Engine::Text>();
    // The false pass goes first, so no text from the development pass can be on the label when it
    // is checked to be blank.
    for (bool development : {false, true}) {
        SCOPED_TRACE(development);
        Engine::Application::SetDebugBuild(development);
        view->SetLoading();
        view->SetExtraLoadingInfo("Loading map");
        // 61 steps are about 1.02 seconds; the pattern leaves room for the counter to be a little
        // behind.
        Step(61);
        EXPECT_EQ(view->extraInfo, development ? "Loading map" : "");
        if (development)
            EXPECT_THAT(view->extraInfoText->GetText(), ::testing::MatchesRegex("Loading map [01]\\.[0-9][0-9]"));
        else
            EXPECT_EQ(view->extraInfoText->GetText(), "");
    }
}

// Matching ignores case, so "map" also finds "MAP ready". UpdateFilter changes the visible text at
// once, without a frame, and the stamps read 0.00 because no frame has passed since the reset.
TEST_F(DebugLogTest, AFilterKeepsOrMarksTheMatchingLinesOfTheNewestPage)
{
    DebugLoadingView::SetText("Loading map");
    DebugLoadingView::SetText("sound on");
    DebugLoadingView::SetText("MAP ready");
    view->UpdateFilter("map");
    EXPECT_EQ(view->VisibleData(), "0.00:Loading map\n0.00:MAP ready\n");
    // While filtering the refresh leaves the filtered text alone.
    DebugLoadingView::SetText("later");
    Step(31);
    EXPECT_EQ(view->VisibleData(), "0.00:Loading map\n0.00:MAP ready\n");

    view->UpdateFilter("");
    // Switches from dropping the other lines to colouring the matching ones. The colour wraps the
    // stamp too, unlike a warning's, and "later" shows up because the text is built anew from the
    // page.
    view->ColorFilter = true;
    view->UpdateFilter("sound");
    EXPECT_EQ(view->VisibleData(),
              "0.00:Loading map\n<color=#FFEB04>0.00:sound on</color>\n0.00:MAP ready\n0.00:later\n");
    // With no filter the plain page is back, although ColorFilter is still on.
    view->UpdateFilter("");
    EXPECT_EQ(view->VisibleData(), view->Pages().back());
}

TEST_F(DebugLogTest, TheLogSurvivesSceneLoadsAndAHiddenPanelKeepsItsText)
{
    EXPECT_EQ(DebugLoadingView::Instance(), view);
    view->ToggleLogPanel();
    EXPECT_FALSE(panel->ActiveSelf());
    // The page takes lines while the panel is hidden, but the label is left alone; the second
    // toggle fills it at once, without waiting for the refresh.
    DebugLoadingView::SetText("while hidden");
    Step(31);
    EXPECT_EQ(view->text->GetText(), "");
    view->ToggleLogPanel();
    EXPECT_EQ(view->text->GetText(), "0.00:while hidden\n");

    Engine::SceneManager::LoadScene("Empty");
    Step(2);
    // The same view must still be there after the load; only destroying its object clears the
    // instance.
    ASSERT_EQ(DebugLoadingView::Instance(), view);
    Engine::SceneObject::Destroy(view->GetSceneObject());
    Step();
    EXPECT_EQ(DebugLoadingView::Instance(), nullptr);
    // Callers may log at any time, so the static call has to cope with there being no instance.
    DebugLoadingView::SetText("no view"); // ignored
}

TEST_F(OverlaysTest, TheFrameRateLabelAveragesOverHalfASecond)
{
    auto* label = Engine::SceneObject::Create("Fps")->AddComponent<Engine::Text>();
    label->GetSceneObject()->AddComponent<FpsCounterTxt>();
    // 16 frames of a thirtieth are 0.53 seconds, just past one averaging period.
    Runtime().StepFrames(16, 1.0f / 30);
    EXPECT_EQ(label->GetText(), "30.00 FPS");
    // Paused frames (time scale 0) have no length: they neither count nor break the average.
    Engine::Time::SetTimeScale(0);
    Runtime().StepFrames(30, 1.0f / 30);
    Engine::Time::SetTimeScale(1);
    // A full second covers two periods: the first may still hold a slow frame left from before the
    // pause, the second holds only the new rate.
    Runtime().StepFrames(60, 1.0f / 60);
    EXPECT_EQ(label->GetText(), "60.00 FPS");
}

// The plain average of the halved trips would be (9 x 0.1 + 0.3) / 10 = 0.12. Expecting 0.1 shows
// that the 0.6 trip was left out.
TEST_F(OverlaysTest, LatencyIsHalfTheRoundTripAveragedWithoutOutliers)
{
    LatencyData latency;
    const float trips[] = {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.6f};
    float now = 0;
    for (float trip : trips) {
        // Checked before each of the ten samples, so the statistic may not finish early.
        EXPECT_FALSE(latency.IsFinished());
        latency.StartSample(now);
        now += trip;
        latency.EndSample(now);
    }
    EXPECT_TRUE(latency.IsFinished());
    // The trips are differences of a growing float sum, so small rounding errors are allowed for.
    EXPECT_NEAR(latency.CalcLatency(), 0.1f, 1e-5);
    EXPECT_EQ(Log().Messages(Engine::LogType::Log).size(), 2u);
    // Adds an eleventh sample. IsFinished tests for ten exactly, so a caller that goes on sampling
    // sees it turn false again.
    latency.EndSample(now);
    EXPECT_FALSE(latency.IsFinished()); // exactly ten

    // Samples too spread for any to be near the average: the plain average.
    latency.Reset();
    // The halves are 0 and 10 with an average of 5, and both lie 5 away from it. Leaving both out
    // would leave nothing to divide by.
    latency.StartSample(0);
    latency.EndSample(0);
    latency.StartSample(0);
    latency.EndSample(20);
    EXPECT_FLOAT_EQ(latency.CalcLatency(), 5);
    latency.Reset();
    // No samples must give 0, not a division by zero.
    EXPECT_EQ(latency.CalcLatency(), 0);
}

} // namespace
