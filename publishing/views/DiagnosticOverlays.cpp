/*
 * Holds three on-screen developer aids and a latency average. The build-info label feeds each tap
 * through a zone test into a ring of recent zones; a completed sequence toggles the label, the
 * first showing starts the one file load, and the drawing pass draws only once that load has
 * succeeded. The paged log takes lines through static calls that reach the current instance,
 * appends them to the newest page and marks the text stale, and a half-second loop redraws it.
 * Paging and filtering change what is viewed, not the stored pages. The frame-rate label and the
 * latency average keep their own running samples.
 */
#include "publishing/views/DiagnosticOverlays.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "engine/web/WebRequest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace Vostrel::Publishing {
namespace {

constexpr const char* DisplayerName = "WeppVCSInfoDisplayer";

// The string names are separate from the C++ identifiers, so renaming a member does not rename its
// registered field. The tap sequence is not among the registered fields: its order comes from the
// default in the class unless code assigns the public member.
const Engine::TypeRegistrar<WeppVCSInfoDisplayer, Engine::Component>
    s_displayer(DisplayerName, [](Engine::TypeBuilder<WeppVCSInfoDisplayer>& t) {
        t.Field("_showOnStart", &WeppVCSInfoDisplayer::_showOnStart)
            .Field("_displayColor", &WeppVCSInfoDisplayer::_displayColor)
            .Field("_displayAnchor", &WeppVCSInfoDisplayer::_displayAnchor)
            .Field("_detectBounds", &WeppVCSInfoDisplayer::_detectBounds)
            .Field("_detectTimeout", &WeppVCSInfoDisplayer::_detectTimeout);
    });
const Engine::TypeRegistrar<DebugLoadingView, Engine::Component>
    s_debugLog("DebugLoadingView", [](Engine::TypeBuilder<DebugLoadingView>& t) {
        t.Field("text", &DebugLoadingView::text)
            .Field("currentPageText", &DebugLoadingView::currentPageText)
            .Field("extraInfoText", &DebugLoadingView::extraInfoText)
            .Field("debugPanel", &DebugLoadingView::debugPanel)
            .Field("button", &DebugLoadingView::button)
            .Field("pageLeft", &DebugLoadingView::pageLeft)
            .Field("pageRight", &DebugLoadingView::pageRight)
            .Field("scrollRect", &DebugLoadingView::scrollRect)
            .Field("maxLines", &DebugLoadingView::maxLines);
        // These methods take no arguments and are registered under plain strings for
        // user-interface events, so a renamed method needs its string considered as well.
        Engine::UIEventMethods::Register("PageLeft", &DebugLoadingView::PageLeft);
        Engine::UIEventMethods::Register("PageRight", &DebugLoadingView::PageRight);
        Engine::UIEventMethods::Register("ToggleLogPanel", &DebugLoadingView::ToggleLogPanel);
        Engine::UIEventMethods::Register("LoadInitScene", &DebugLoadingView::LoadInitScene);
        Engine::UIEventMethods::Register("LoadSplashScene", &DebugLoadingView::LoadSplashScene);
    });
const Engine::TypeRegistrar<FpsCounterTxt, Engine::Component> s_fps("FpsCounterTxt", [](auto& t) {
    t.Field("fpsUpdateInterval", &FpsCounterTxt::fpsUpdateInterval);
});

std::string& InfoFolderOverride()
{
    // A function-local static is built on first use, so the folder can be set from other static
    // initialisers without depending on their order.
    static std::string folder;
    return folder;
}

std::string Fixed2(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

// Channels are clamped before scaling, so each one fits two hex digits and the eight-byte buffer
// holds six digits and the terminator. Alpha is left out. A colour of (1, 0.5, 0) gives FF8000,
// because 127.5 rounds up to 128.
std::string HexColor(Engine::Color color)
{
    auto byte = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return buffer;
}

std::string Colored(const std::string& text, Engine::Color color)
{
    return "<color=#" + HexColor(color) + ">" + text + "</color>";
}

// Lower-cases copies byte by byte, so letters encoded in several bytes are not folded. The lambda
// takes unsigned char because tolower is undefined for negative values other than EOF. An empty
// part is found in every text.
bool ContainsIgnoringCase(const std::string& text, const std::string& part)
{
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    return lower(text).find(lower(part)) != std::string::npos;
}

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown)
{
    if (Engine::SceneObject* target = object.Get())
        target->SetActive(shown);
}

// Returns a reference to the pointer, so Awake and OnDestroy can assign through it while the
// static writers read it. It is null until a view awakes.
DebugLoadingView*& InstanceSlot()
{
    static DebugLoadingView* instance = nullptr;
    return instance;
}

} // namespace

// ---- the build-info label ----

void WeppVCSInfoDisplayer::SetInfoFolder(std::string folder) { InfoFolderOverride() = std::move(folder); }

std::string WeppVCSInfoDisplayer::InfoFolder()
{
    return InfoFolderOverride().empty() ? Engine::Application::StreamingAssetsPath() : InfoFolderOverride();
}

// Each axis sets at most one bit and the two are joined. On a 1000 by 2000 screen with bounds
// 0.15, a tap at (500, 1900) gives fx 0.5 and fy 0.95, so 0x2 | 0x10 = 0x12, UpperCenter. The
// edges are tested before the centre, so they win when wide bounds overlap.
WeppVCSAnchor WeppVCSInfoDisplayer::GetTouchPoint(Engine::Vector2 position, Engine::Vector2 bounds, float screenWidth,
                                                  float screenHeight)
{
    if (screenWidth <= 0 || screenHeight <= 0)
        return WeppVCSAnchor::None;
    const float fx = position.x / screenWidth;
    const float fy = position.y / screenHeight;
    int horizontal = 0;
    if (fx <= bounds.x)
        horizontal = 0x1;
    else if (fx >= 1 - bounds.x)
        horizontal = 0x4;
    else if (std::fabs(fx - 0.5f) <= bounds.x / 2)
        horizontal = 0x2;
    int vertical = 0;
    if (fy >= 1 - bounds.y)
        vertical = 0x10;
    else if (fy <= bounds.y)
        vertical = 0x40;
    else if (std::fabs(fy - 0.5f) < bounds.y / 2)
        vertical = 0x20;
    // A tap that hits a zone on one axis only gives a value without a name: (300, 1900) in the
    // same screen gives 0x10. That is not None, yet it equals no entry of the default sequence.
    return static_cast<WeppVCSAnchor>(horizontal | vertical);
}

void WeppVCSInfoDisplayer::Start()
{
    if (_showOnStart)
        DisplayVCSInfo(true);
}

void WeppVCSInfoDisplayer::Update()
{
    // On mobile only the first finger counts, and only in the frame it lands, so holding or
    // dragging does not add taps. Real time is passed on, so the tap timeout does not depend on
    // the game's time scale.
    if (Engine::Application::IsMobilePlatform()) {
        if (Engine::Input::TouchCount() > 0) {
            const Engine::Touch touch = Engine::Input::GetTouch(0);
            if (touch.phase == Engine::TouchPhase::Began)
                TouchPosition(touch.position, Engine::Time::RealtimeSinceStartup());
        }
    } else if (Engine::Input::GetMouseButtonDown(0)) {
        const Engine::Vector3 mouse = Engine::Input::MousePosition();
        TouchPosition({mouse.x, mouse.y}, Engine::Time::RealtimeSinceStartup());
    }
}

void WeppVCSInfoDisplayer::RestartMatch()
{
    _matchQueueStartIndex = 0;
    _matchedCount = 0;
}

// Matches taps against the sequence with a ring buffer: the start index marks the oldest tap still
// counted and the matched count tells how many follow it. Between calls those taps equal the
// beginning of the sequence, and the count stays below the sequence length.
void WeppVCSInfoDisplayer::TouchPosition(Engine::Vector2 position, float time)
{
    constexpr int length = SequenceLength;
    // The timeout runs from the last matched tap, not from the first. With the default of 2
    // seconds, taps at 0, 1.9, 3.8 and 5.7 still complete the sequence. After a timeout the
    // current tap is judged as a possible first one.
    if (_matchedCount > 0 && time - _lastMatchTime > _detectTimeout)
        RestartMatch();
    const WeppVCSAnchor zone = GetTouchPoint(position, _detectBounds, static_cast<float>(Engine::Screen::Width()),
                                             static_cast<float>(Engine::Screen::Height()));
    if (zone == WeppVCSAnchor::None) {
        RestartMatch();
        return;
    }
    // The slot just past the held taps, wrapping round the ring: start 3 with 2 matched gives (3 +
    // 2) % 4 = 1. The tap is stored before it is compared because the search below needs it in the
    // ring.
    const int newest = (_matchQueueStartIndex + _matchedCount) % length;
    _matchQueue[newest] = zone;
    if (zone == _detectSequence[_matchedCount]) {
        ++_matchedCount;
        _lastMatchTime = time;
    } else {
        // The newest taps may still begin the sequence: drop the oldest ones until they do.
        const int held = _matchedCount + 1;
        bool found = false;
        // Dropping as few taps as possible first keeps the longest usable run. If the default
        // first zone is tapped twice, the second tap fails as step two; dropping one tap leaves
        // that zone alone, which matches step one, so the count is 1 and not 0. With nothing
        // matched before, the loop does not run and the match restarts.
        for (int dropped = 1; dropped < held && !found; ++dropped) {
            const int start = (_matchQueueStartIndex + dropped) % length;
            const int count = held - dropped;
            bool all = true;
            for (int i = 0; i < count && all; ++i)
                all = _matchQueue[(start + i) % length] == _detectSequence[i];
            if (all) {
                _matchQueueStartIndex = start;
                _matchedCount = count;
                _lastMatchTime = time;
                found = true;
            }
        }
        if (!found)
            RestartMatch();
    }
    if (_matchedCount == length) {
        // Clearing the match before toggling keeps the count a valid index for the next tap and
        // lets the same sequence hide the label again.
        RestartMatch();
        DisplayVCSInfo(!_shouldDisplay);
    }
}

// Hiding the label does not stop a load in progress; the result is kept and drawn if the label is
// shown again. Since the load starts only from status None, no later showing reads the file a
// second time.
void WeppVCSInfoDisplayer::DisplayVCSInfo(bool show)
{
    if (show == _shouldDisplay)
        return;
    _shouldDisplay = show;
    if (show && _loadStatus == LoadStatus::None)
        StartRoutine(LoadVCSInfoAsync(), "WeppVCSInfoDisplayer.LoadVCSInfoAsync");
}

Engine::Routine WeppVCSInfoDisplayer::LoadVCSInfoAsync()
{
    _loadStatus = LoadStatus::Loading;
    // A folder that is already an address (as on some platforms) is used as it is.
    std::string folder = InfoFolder();
    if (folder.find("://") == std::string::npos)
        folder = "file://" + folder;
    auto request = Engine::WebRequest::Get(folder + "/" + INFO_FILE_NAME);
    // The request's error and text are read only after the routine resumes here, so neither may be
    // moved above this yield.
    co_yield request->SendWebRequest();
    if (!request->Error().empty()) {
        // The status stays Loading: the label is not shown and not loaded again this run.
        Engine::Debug::LogWarning(std::string(DisplayerName) + "->LoadVCSInfoAsync: load vcs info FAILED! [" +
                                  request->Error() + "]");
        co_return;
    }
    ApplyInfoText(request->Text());
}

// Parsing runs with exceptions off, so malformed text gives a value that is not an object and ends
// as LoadFailed. A field that is missing or not a string reads as empty. The commit is required,
// but the time is not: a file with only a commit still counts as Loaded.
void WeppVCSInfoDisplayer::ApplyInfoText(const std::string& text)
{
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        _loadStatus = LoadStatus::LoadFailed;
        return;
    }
    auto field = [&json](const char* name) {
        auto found = json.find(name);
        return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    _vcsInfo.CommitId = field("CommitId");
    _vcsInfo.LoadTime = field("LoadTime");
    _loadStatus = _vcsInfo.CommitId.empty() ? LoadStatus::LoadFailed : LoadStatus::Loaded;
}

bool UtcBuildTimeToLocal(const std::string& text, std::string& local, std::string& error)
{
    // Exactly "dd-MM-yyyy HH:mm".
    auto digits = [&text](size_t at, size_t count) {
        int value = 0;
        for (size_t i = at; i < at + count; ++i) {
            // A non-digit gives -1, which the range test further down refuses for every part of
            // the date, so no separate error path is needed here.
            if (!std::isdigit(static_cast<unsigned char>(text[i])))
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    // The length is tested first, so the fixed positions read after it exist. Digits are extracted
    // only from a text of this shape.
    const bool shaped = text.size() == 16 && text[2] == '-' && text[5] == '-' && text[10] == ' ' && text[13] == ':';
    const int day = shaped ? digits(0, 2) : -1, month = shaped ? digits(3, 2) : -1, year = shaped ? digits(6, 4) : -1;
    const int hour = shaped ? digits(11, 2) : -1, minute = shaped ? digits(14, 2) : -1;
    std::tm utc{};
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    utc.tm_hour = hour;
    utc.tm_min = minute;
    const bool ranged =
        year >= 1 && month >= 1 && month <= 12 && day >= 1 && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59;
    std::tm check = utc;
    // timegm reads the fields as UTC and writes the normalised date back into its argument, so it
    // works on a copy that can be compared with the parsed day and month. For 31-04-2024 the copy
    // holds 1 May, and both comparisons fail.
    const std::time_t when = ranged ? timegm(&check) : -1;
    // timegm normalises an impossible day (31 April) into the next month; such a text is refused.
    if (!shaped || !ranged || check.tm_mday != day || check.tm_mon != month - 1) {
        error = "String '" + text + "' was not recognized as a valid DateTime.";
        return false;
    }
    std::tm shown{};
    // The local offset is applied here, which may change the date too: on a device two hours ahead
    // of UTC, 05-03-2024 23:30 becomes 06-03-2024 01:30.
    localtime_r(&when, &shown);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%d-%m-%Y %H:%M", &shown);
    local = buffer;
    return true;
}

// Builds the text, style and rectangle once, from information that must already be loaded. A build
// time that cannot be read is logged and left blank, so the label still shows the commit in
// brackets.
void WeppVCSInfoDisplayer::InitDisplayContent()
{
    _displayContentInited = true;
    std::string time;
    std::string error;
    if (!UtcBuildTimeToLocal(_vcsInfo.LoadTime, time, error)) {
        Engine::Debug::LogError(std::string(DisplayerName) + "->InitDisplayContent: load time parse failed [" + error +
                                "]");
        time.clear();
    }
    _displayContent = time + " [" + _vcsInfo.CommitId + "]";

    _displayStyle = Engine::GUI::Skin().box;
    if (_displayFont)
        _displayStyle.font = _displayFont;
    const int screenHeight = Engine::Screen::Height();
    const int screenWidth = Engine::Screen::Width();
    // Two percent of the screen height, rounded up, but at least 16: a height of 1080 gives 22,
    // while 600 would give 12 and is raised to 16.
    _displayStyle.fontSize = std::max(static_cast<int>(std::ceil(screenHeight * 0.02)), 16);
    _displayStyle.alignment = Engine::TextAnchor::MiddleCenter;
    _displayStyle.normal.textColor = _displayColor;

    // The text is measured after the font and size are set, because the rectangle depends on both.
    const Engine::Vector2 size = _displayStyle.CalcSize(Engine::GUIContent(_displayContent));
    const float width = size.x + 4;
    const float height = size.y;
    // The rectangle starts centred and only edge bits move it, so the centre and middle bits need
    // no test. Here y grows downwards, unlike in the tap zones, so the upper bit gives 0.
    // LowerRight, 0x44, puts the box against the right and bottom edges.
    const int anchor = static_cast<int>(_displayAnchor);
    float x = (screenWidth - width) / 2;
    if (anchor & 0x1)
        x = 0;
    else if (anchor & 0x4)
        x = screenWidth - width;
    float y = (screenHeight - height) / 2;
    if (anchor & 0x10)
        y = 0;
    else if (anchor & 0x40)
        y = screenHeight - height;
    _displayRect = Engine::Rect(x, y, width, height);
}

void WeppVCSInfoDisplayer::OnGUI()
{
    if (!_shouldDisplay || _loadStatus != LoadStatus::Loaded)
        return;
    // The layout waits for the Loaded status tested above, since it reads the commit and time and
    // is not repeated afterwards.
    if (!_displayContentInited)
        InitDisplayContent();
    Engine::GUI::Box(_displayRect, _displayContent, _displayStyle);
}

// ---- the paged log ----

DebugLoadingView* DebugLoadingView::Instance() { return InstanceSlot(); }

void DebugLoadingView::Awake()
{
    // The log may sit inside a developer canvas: the whole tree it belongs to is kept.
    Engine::Runtime::Current().DontDestroyOnLoad(&GetTransform().Root().GetSceneObject());
    // The slot is set before the reset, and a view that awakes later takes over from an earlier
    // one.
    InstanceSlot() = this;
    Reset();
}

void DebugLoadingView::Start() { StartRoutine(RefreshLoop(), "DebugLoadingView.Refresh"); }

void DebugLoadingView::OnDestroy()
{
    // Only the current view clears the slot, so destroying an older one leaves its successor
    // reachable.
    if (InstanceSlot() == this)
        InstanceSlot() = nullptr;
}

// Paging is switched off and the pages cleared before NewPage adds the first empty one. At least
// one page must exist from then on, because writing and viewing both take the last page without
// testing for an empty list.
void DebugLoadingView::Reset()
{
    // The extra loading line is a development aid.
    _debugActive = Engine::Application::IsDebugBuild();
    _firstLogDate = Engine::Time::RealtimeSinceStartupAsDouble();
    _debugDataList.clear();
    _isPaging = false;
    _isFiltering = false;
    _filteredArr.clear();
    _currentPage = -1;
    NewPage();
    SetShown(pageLeft, false);
    SetShown(pageRight, false);
    if (Engine::Text* label = currentPageText.Get())
        label->GetSceneObject()->SetActive(false);
}

// Lines sent while no view exists are dropped, not queued, and so are empty lines. The same holds
// for warnings and errors.
void DebugLoadingView::SetText(const std::string& line)
{
    if (DebugLoadingView* view = Instance(); view && !line.empty())
        view->Write(line, Engine::Color::White());
}

void DebugLoadingView::SetWarning(const std::string& line)
{
    if (DebugLoadingView* view = Instance(); view && !line.empty())
        view->Write(line, Engine::Color::Yellow());
}

void DebugLoadingView::SetError(const std::string& line)
{
    if (DebugLoadingView* view = Instance(); view && !line.empty())
        view->Write(line, Engine::Color::Red());
}

void DebugLoadingView::HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type)
{
    switch (type) {
    case Engine::LogType::Error: {
        // Anything before the marker is cut off, and the marker itself stays: "abc:Error:lost" is
        // written as ":Error:lost", followed by the stack trace. Without the marker the whole
        // message is kept.
        const size_t cut = message.find(":Error:");
        SetError((cut == std::string::npos ? message : message.substr(cut)) + ": " + stackTrace);
        return;
    }
    case Engine::LogType::Exception:
        SetError(message + ": " + stackTrace);
        return;
    case Engine::LogType::Warning:
        SetWarning(message);
        return;
    default:
        return;
    }
}

void DebugLoadingView::Write(const std::string& line, Engine::Color color)
{
    // The count is tested before the line is added, so a page takes one line more than maxLines:
    // with 100, the 101st line still fits and the 102nd opens a new page.
    if (_lineCount > maxLines)
        NewPage();
    const bool white = color == Engine::Color::White();
    // The time stamp stays outside the colour tags and white lines get no tags at all. The filter
    // searches this stored form, stamp and tags included.
    std::string stamped = Fixed2(Engine::Time::RealtimeSinceStartupAsDouble() - _firstLogDate) + ":" +
                          (white ? line : Colored(line, color)) + "\n";
    _debugDataList.back() += stamped;
    ++_lineCount;
    _refreshText = true;
}

void DebugLoadingView::NewPage()
{
    _debugDataList.emplace_back();
    if (static_cast<int>(_debugDataList.size()) > MaxPages) {
        _debugDataList.erase(_debugDataList.begin());
        // Removing the oldest page shifts the others down by one, so the viewed index moves with
        // them: a reader at index 3 goes to 2 and keeps the same page. At index 0 that page is
        // gone, and the index stays at 0.
        if (_isPaging)
            _currentPage = std::max(_currentPage - 1, 0);
    }
    _lineCount = 0;
    if (Engine::ScrollRect* scroll = scrollRect.Get())
        scroll->SetVerticalNormalizedPosition(0);
    if (!_isPaging)
        _refreshText = true;
    ShowPaging();
}

void DebugLoadingView::ShowPaging()
{
    const int pages = static_cast<int>(_debugDataList.size());
    if (pages <= 1)
        return;
    SetShown(pageLeft, true);
    SetShown(pageRight, true);
    if (Engine::Text* label = currentPageText.Get()) {
        label->GetSceneObject()->SetActive(true);
        // While not paging the newest page is on view, so its number equals the page count.
        // Indices start at 0 and the label at 1.
        const int viewed = _isPaging ? _currentPage + 1 : pages;
        label->SetText(std::to_string(viewed) + "/" + std::to_string(pages));
    }
    if (Engine::ScrollRect* scroll = scrollRect.Get())
        scroll->SetVerticalNormalizedPosition(1);
}

const std::string& DebugLoadingView::ViewedPage() const
{
    return _isPaging ? _debugDataList[static_cast<size_t>(_currentPage)] : _debugDataList.back();
}

void DebugLoadingView::PageLeft()
{
    const int pages = static_cast<int>(_debugDataList.size());
    if (!_isPaging) {
        if (pages > 1) {
            _isPaging = true;
            // The newest page, index pages - 1, was on view, so one step left is pages - 2. With 5
            // pages that is index 3, labelled 4/5. With a single page there is nowhere to go and
            // paging does not start.
            _currentPage = pages - 2;
        }
    } else if (_currentPage > 0) {
        --_currentPage;
    }
    ShowPaging();
    _refreshText = true;
}

void DebugLoadingView::PageRight()
{
    if (_isPaging) {
        const int pages = static_cast<int>(_debugDataList.size());
        if (_currentPage < pages - 1)
            ++_currentPage;
        // Reaching the last page ends paging, so the view follows new pages again. From index 3 of
        // 5 the step gives 4, which is the last, and the label reads 5/5.
        if (_currentPage >= pages - 1) {
            _isPaging = false;
            _currentPage = -1;
        }
        ShowPaging();
    }
    _refreshText = true;
}

void DebugLoadingView::ShowText(const std::string& shown)
{
    _visibleData = shown;
    // The label is written only while the panel is open, or when no panel is assigned. The text is
    // remembered in either case, so VisibleData also answers for a closed panel.
    if (Engine::Text* log = text.Get(); log && (!debugPanel || debugPanel->ActiveSelf()))
        log->SetText(_visibleData);
}

// The first non-empty filter takes a copy of the newest page, split into lines, and later filters
// search that same copy. Lines written meanwhile are not searched until the filter is cleared and
// set again. Clearing it shows the viewed page at once.
void DebugLoadingView::UpdateFilter(const std::string& filter)
{
    if (filter.empty()) {
        _isFiltering = false;
        _filteredArr.clear();
        ShowText(ViewedPage());
        return;
    }
    if (!_isFiltering) {
        _isFiltering = true;
        _filteredArr.clear();
        const std::string& page = _debugDataList.back();
        size_t from = 0;
        while (from < page.size()) {
            size_t end = page.find('\n', from);
            if (end == std::string::npos)
                end = page.size();
            _filteredArr.push_back(page.substr(from, end - from));
            from = end + 1;
        }
    }
    std::string shown;
    for (const std::string& line : _filteredArr) {
        const bool hit = ContainsIgnoringCase(line, filter);
        // Colour mode keeps every line and highlights the hits; otherwise only the hits remain.
        if (ColorFilter)
            shown += (hit ? Colored(line, Engine::Color::Yellow()) : line) + "\n";
        else if (hit)
            shown += line + "\n";
    }
    ShowText(shown);
    if (Engine::ScrollRect* scroll = scrollRect.Get()) {
        if (!ColorFilter)
            scroll->SetVerticalNormalizedPosition(1);
        scroll->SetHorizontalNormalizedPosition(0);
    }
}

void DebugLoadingView::Refresh()
{
    // While a filter is active the stale mark is left standing, so lines written in that time are
    // drawn on the first refresh after it is cleared. Several writes between two refreshes cost
    // one redraw.
    if (_refreshText && !_isFiltering) {
        _refreshText = false;
        ShowText(ViewedPage());
        if (Engine::ScrollRect* scroll = scrollRect.Get()) {
            if (ScrollLockActive)
                scroll->SetVerticalNormalizedPosition(1);
            scroll->SetHorizontalNormalizedPosition(0);
        }
    }
    if (Engine::Text* extra = extraInfoText.Get(); extra && !extraInfo.empty())
        extra->SetText(extraInfo + " " + Fixed2(Engine::Time::RealtimeSinceStartupAsDouble() - _firstExtraInfoDate));
}

Engine::Routine DebugLoadingView::RefreshLoop()
{
    while (true) {
        Refresh();
        // The wait is in real time, so the log keeps refreshing while the game is paused.
        co_yield Engine::WaitForSecondsRealtime{0.5f};
    }
}

void DebugLoadingView::ToggleLogPanel()
{
    Engine::SceneObject* panel = debugPanel.Get();
    if (!panel)
        return;
    panel->SetActive(!panel->ActiveSelf());
    SetShown(button, true);
    if (panel->ActiveSelf()) {
        // Marking the text stale and refreshing at once fills the newly opened panel without
        // waiting for the loop, since the label was not written while the panel was closed.
        _refreshText = true;
        Refresh();
    }
}

void DebugLoadingView::LoadInitScene()
{
    // The view outlives the scene change, so its pages are cleared here; otherwise the old log
    // would carry over into the new scene.
    Reset();
    Engine::SceneManager::LoadScene("Init");
}

void DebugLoadingView::LoadSplashScene()
{
    Reset();
    Engine::SceneManager::LoadScene("SplashScreen");
}

void DebugLoadingView::SetLoading() { Reset(); }

void DebugLoadingView::SetExtraLoadingInfo(const std::string& line)
{
    // The flag is set by Reset, so the line is ignored in builds that are not debug builds and
    // before the view has awoken. The time taken below restarts the seconds shown behind the text.
    if (!_debugActive)
        return;
    extraInfo = line;
    _firstExtraInfoDate = Engine::Time::RealtimeSinceStartupAsDouble();
}

// ---- the frame rate ----

void FpsCounterTxt::Start() { _timeleft = fpsUpdateInterval; }

void FpsCounterTxt::Update()
{
    const float delta = Engine::Time::DeltaTime();
    // A paused frame (time scale 0) has no length to divide by; it does not count.
    if (delta <= 0)
        return;
    _timeleft -= delta;
    // Frame time is scaled by the time scale, so dividing the scale by it gives the real rate: at
    // scale 0.5 a real frame of 0.02 s has a delta of 0.01, and 0.5 / 0.01 = 50.
    _accum += Engine::Time::TimeScale() / delta;
    ++_frames;
    if (_timeleft > 0)
        return;
    char buffer[48];
    // This is the mean of the per-frame rates, not frames over elapsed time: frames of 0.01 s and
    // 0.03 s give (100 + 33.33) / 2 = 66.67. At least one frame has been counted by now, so the
    // divisor is not 0.
    std::snprintf(buffer, sizeof buffer, "%.2f FPS", _accum / static_cast<float>(_frames));
    if (auto* label = GetSceneObject()->GetComponent<Engine::Text>())
        label->SetText(buffer);
    _timeleft = fpsUpdateInterval;
    _accum = 0;
    _frames = 0;
}

// ---- latency ----

void LatencyData::StartSample() { StartSample(Engine::Time::GameTime()); }

void LatencyData::EndSample() { EndSample(Engine::Time::GameTime()); }

// Averages twice: once over all samples, then over those within 35% of that first average. Nine
// samples of 0.05 and one of 0.14 average 0.059, so the limit is about 0.021; 0.14 is dropped and
// the result is 0.05. Without samples the result is 0.
float LatencyData::CalcLatency() const
{
    auto average = [](const std::vector<float>& samples) {
        Engine::Debug::Log(" CalcAverage ");
        float sum = 0;
        for (float sample : samples)
            sum += sample;
        return samples.empty() ? 0.0f : sum / static_cast<float>(samples.size());
    };
    const float first = average(_samplesList);
    std::vector<float> kept;
    for (float sample : _samplesList)
        if (std::fabs(sample - first) <= 0.35f * std::fabs(first))
            kept.push_back(sample);
    // Samples spread so widely that none is near the average: the plain average is the estimate.
    return kept.empty() ? first : average(kept);
}

} // namespace Vostrel::Publishing
