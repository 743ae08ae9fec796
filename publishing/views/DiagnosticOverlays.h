#pragma once

// Developer overlays that ship in the game: the hidden build-info label, toggled by tapping four
// screen zones in order and showing the build time and commit that the build wrote into
// "wepp_vcsinfo.json" beside the streaming assets; the paged in-game log; the frames-per-second
// label; and a small statistic of timing samples.

#include "engine/core/Debug.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/GUI.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Font;
class ScrollRect;
class SceneObject;
class Text;
} // namespace Engine

namespace Vostrel::Publishing {

// A screen zone: the horizontal part in the low four bits (left 1, centre 2, right 4), the
// vertical part in the next four (upper 0x10, middle 0x20, lower 0x40).
enum class WeppVCSAnchor : int {
    None = 0,
    UpperLeft = 0x11,
    UpperCenter = 0x12,
    UpperRight = 0x14,
    MiddleLeft = 0x21,
    MiddleCenter = 0x22,
    MiddleRight = 0x24,
    LowerLeft = 0x41,
    LowerCenter = 0x42,
    LowerRight = 0x44,
};

enum class LoadStatus : int { None = 0, Loading = 1, Loaded = 2, LoadFailed = 3 };

struct WeppVCSInfo {
    std::string CommitId;
    std::string LoadTime;
};

class WeppVCSInfoDisplayer : public Engine::Component {
public:
    static constexpr const char* INFO_FILE_NAME = "wepp_vcsinfo.json";
    static constexpr const char* INFO_TIME_FORMAT = "dd-MM-yyyy HH:mm";
    static constexpr int SequenceLength = 4;

    // The folder the build-info file is read from: the streaming assets unless set (the game sets
    // the streaming folder the build writes into). Empty restores the default.
    static void SetInfoFolder(std::string folder);
    static std::string InfoFolder();

    // The zone of a screen point (pixels, y up from the bottom) for zones of `bounds` (shares of
    // the screen's width and height).
    static WeppVCSAnchor GetTouchPoint(Engine::Vector2 position, Engine::Vector2 bounds, float screenWidth,
                                       float screenHeight);

    void Start() override;
    void Update() override;
    void OnGUI() override;

    // One tap at a screen point (pixels, y up), at `time` seconds of real time.
    void TouchPosition(Engine::Vector2 position, float time);
    // Shows or hides the label; showing before anything was loaded starts the one load.
    void DisplayVCSInfo(bool show);

    bool IsShown() const { return _shouldDisplay; }
    LoadStatus Status() const { return _loadStatus; }
    const WeppVCSInfo& Info() const { return _vcsInfo; }
    // The label's text and rectangle once it has been laid out (the first drawing pass).
    const std::string& DisplayContent() const { return _displayContent; }
    Engine::Rect DisplayRect() const { return _displayRect; }

    bool _showOnStart = false;
    std::shared_ptr<Engine::Font> _displayFont;
    Engine::Color _displayColor{0, 1, 0, 1};
    WeppVCSAnchor _displayAnchor = WeppVCSAnchor::LowerRight;
    Engine::Rect _displayRect{0, 0, 160, 20};
    std::array<WeppVCSAnchor, SequenceLength> _detectSequence{WeppVCSAnchor::UpperCenter, WeppVCSAnchor::LowerCenter,
                                                              WeppVCSAnchor::MiddleLeft, WeppVCSAnchor::MiddleRight};
    Engine::Vector2 _detectBounds{0.15f, 0.15f};
    float _detectTimeout = 2;

private:
    Engine::Routine LoadVCSInfoAsync();
    void ApplyInfoText(const std::string& text);
    void InitDisplayContent();
    void RestartMatch();

    LoadStatus _loadStatus = LoadStatus::None;
    WeppVCSInfo _vcsInfo;
    bool _shouldDisplay = false;
    bool _displayContentInited = false;
    std::string _displayContent;
    Engine::GUIStyle _displayStyle;

    std::array<WeppVCSAnchor, SequenceLength> _matchQueue{};
    int _matchQueueStartIndex = 0;
    int _matchedCount = 0;
    float _lastMatchTime = 0;
};

// "dd-MM-yyyy HH:mm" read as UTC and printed again in that form in the device's local time;
// false (with `error` set) for any other text.
bool UtcBuildTimeToLocal(const std::string& text, std::string& local, std::string& error);

// The paged in-game log: lines stamped with the seconds since it was reset, pages of 101 lines,
// the newest 8 pages kept, paging and filtering. One instance, kept across scene loads.
class DebugLoadingView : public Engine::Component {
public:
    static constexpr int MaxPages = 8;
    static DebugLoadingView* Instance();

    static void SetText(const std::string& text);
    static void SetWarning(const std::string& text);
    static void SetError(const std::string& text);
    // Has the shape of the engine's log callback; the game does not attach it.
    static void HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PageLeft();
    void PageRight();
    void UpdateFilter(const std::string& filter);
    void ToggleLogPanel();
    void LoadInitScene();
    void LoadSplashScene();
    void SetLoading();
    void SetExtraLoadingInfo(const std::string& text);

    // The text on screen, the pages, and the page being viewed (-1 while not paging).
    const std::string& VisibleData() const { return _visibleData; }
    const std::vector<std::string>& Pages() const { return _debugDataList; }
    int CurrentPage() const { return _isPaging ? _currentPage : -1; }

    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Text> currentPageText;
    Engine::Ref<Engine::Text> extraInfoText;
    Engine::Ref<Engine::SceneObject> debugPanel;
    Engine::Ref<Engine::SceneObject> button;
    Engine::Ref<Engine::SceneObject> pageLeft;
    Engine::Ref<Engine::SceneObject> pageRight;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    bool ScrollLockActive = true;
    bool ColorFilter = false;
    std::string extraInfo;
    int maxLines = 100;

private:
    void Write(const std::string& line, Engine::Color color);
    void Reset();
    void NewPage();
    void ShowPaging();
    void ShowText(const std::string& shown);
    void Refresh();
    Engine::Routine RefreshLoop();
    const std::string& ViewedPage() const;

    double _firstLogDate = 0;
    double _firstExtraInfoDate = 0;
    bool _refreshText = false;
    bool _debugActive = false;
    bool _isFiltering = false;
    bool _isPaging = false;
    std::vector<std::string> _debugDataList;
    int _lineCount = 0;
    int _currentPage = -1;
    std::vector<std::string> _filteredArr;
    std::string _visibleData;
};

// Averages the frame rate over `fpsUpdateInterval` seconds into the text on its object.
class FpsCounterTxt : public Engine::Component {
public:
    void Start() override;
    void Update() override;

    float fpsUpdateInterval = 0.5f;

private:
    float _accum = 0;
    int _frames = 0;
    float _timeleft = 0;
};

// One-way latency from round trips: half of each sample's elapsed time, ten samples, averaged
// without the outliers (more than 35% off the average).
class LatencyData {
public:
    static constexpr int NUM_OF_SAMPLES = 10;
    // Times are seconds of game time.
    void StartSample();
    void EndSample();
    void StartSample(float now) { _lastTime = now; }
    void EndSample(float now) { _samplesList.push_back((now - _lastTime) / 2); }
    bool IsFinished() const { return _samplesList.size() == NUM_OF_SAMPLES; }
    float CalcLatency() const;
    void Reset() { _samplesList.clear(); }
    const std::vector<float>& Samples() const { return _samplesList; }

private:
    std::vector<float> _samplesList;
    float _lastTime = 0;
};

} // namespace Vostrel::Publishing
