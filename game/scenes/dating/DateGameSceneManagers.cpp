/*
 * Runs a test popup whose controls read and write global debug settings for missions, dating
 * scenes, couples and onlookers. On opening, it fills its drop-downs from the scene table and the
 * enums, shows the current settings without notifying anyone, and then attaches its handlers.
 * Lists kept as members turn a chosen option's position back into a value. Most handlers just
 * store a setting for other code to read, while some act at once by entering a scene, changing the
 * game speed or making a mission. Each attached handler leaves behind a small remover, which
 * RemoveListeners runs.
 */
#include "game/scenes/dating/DateGameSceneManagers.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/kernel/KernelServices.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/factory/MissionFactory.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameProcressBar.h"
#include "game/shell/GameCoverSceneManage.h"
#include "platform/json/JsonMapping.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppStartModule.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>

namespace Game {
namespace {

using Popup = MissionDifficultTestPopup;

const Engine::TypeRegistrar<Popup, Engine::Component, Quorvane::WeppGenericPopupBase>
    s_popup("MissionDifficultTestPopup", [](Engine::TypeBuilder<Popup>& t) {
        // The address of an inherited member has the base class's pointer type, so the first three
        // are cast to members of the popup. The strings are independent of the C++ names, so
        // renaming a member does not rename its field.
        t.Field("m_ScaleParent", static_cast<Engine::Ref<Engine::SceneObject> Popup::*>(&Popup::m_ScaleParent))
            .Field("m_PopupKey", static_cast<std::string Popup::*>(&Popup::m_PopupKey))
            .Field("m_NeedAudio", static_cast<bool Popup::*>(&Popup::m_NeedAudio))
            .Field("m_LevelField", &Popup::m_LevelField)
            .Field("m_cupidLevelField", &Popup::m_cupidLevelField)
            .Field("m_LevelToggle", &Popup::m_LevelToggle)
            .Field("m_CupidLevelToggle", &Popup::m_CupidLevelToggle)
            .Field("m_SceneToggle", &Popup::m_SceneToggle)
            .Field("m_KisserToggle", &Popup::m_KisserToggle)
            .Field("m_ObserverToggle", &Popup::m_ObserverToggle)
            .Field("m_SceneDropdown", &Popup::m_SceneDropdown)
            .Field("m_KissDropdown", &Popup::m_KissDropdown)
            .Field("m_ObserverDropdown", &Popup::m_ObserverDropdown)
            .Field("m_SceneEnterDropdown", &Popup::m_SceneEnterDropdown)
            .Field("m_SkipFlow", &Popup::m_SkipFlow)
            .Field("m_SpeedButton", &Popup::m_SpeedButton)
            .Field("m_EnterDateGame", &Popup::m_EnterDateGame)
            .Field("m_ShowDateGameInfo", &Popup::m_ShowDateGameInfo)
            .Field("m_allDressButton", &Popup::m_allDressButton)
            .Field("m_QuickFinish", &Popup::m_QuickFinish)
            .Field("m_CreateMissionButton", &Popup::m_CreateMissionButton)
            .Field("m_taskName", &Popup::m_taskName)
            .Field("m_childTaskName", &Popup::m_childTaskName);
    });

constexpr const char* LogPrefix = "MissionDifficultTestPopup->";

// The drop-down's options become `names` and its selection the position of `current` in
// `values` (the first option when it is not there), without telling the listeners.
template <class T>
void FillDropdown(Engine::Dropdown* dropdown, const std::vector<T>& values, const std::vector<std::string>& names,
                  T current)
{
    if (!dropdown)
        return;
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
    // The two lists must run in parallel, because the position found in the values selects the
    // name. With BoyBoy current in the couple list, option 2 is selected.
    const auto at = std::find(values.begin(), values.end(), current);
    dropdown->SetValueWithoutNotify(at == values.end() ? 0 : static_cast<int>(at - values.begin()));
}

// The value at a chosen option, or nothing (logged) for an option past the list.
template <class T> const T* Chosen(const std::vector<T>& values, int index, const char* list)
{
    // The returned pointer reaches into the caller's list and is good only until that list
    // changes; the handlers copy the value straight away.
    if (index >= 0 && static_cast<size_t>(index) < values.size())
        return &values[static_cast<size_t>(index)];
    Engine::Debug::LogError(std::string(LogPrefix) + list + ": no value at option " + std::to_string(index));
    return nullptr;
}

std::vector<std::string> SceneNames(const std::vector<WeppSceneID>& ids)
{
    std::vector<std::string> names;
    for (WeppSceneID id : ids)
        names.push_back(ToString(id));
    return names;
}

const std::vector<Quorvane::WeppSceneModuleData>& SceneTable(Quorvane::WeppMainController* controller)
{
    // Static because the function returns a reference, which must stay valid after the call even
    // when there is no table.
    static const std::vector<Quorvane::WeppSceneModuleData> none;
    Quorvane::WeppStartModule* start = controller ? controller->StartModule() : nullptr;
    if (!start) {
        Engine::Debug::LogWarning(std::string(LogPrefix) + "Init: no start module; the scene lists stay empty");
        return none;
    }
    return start->SceneConfigDataDic();
}

void ShowLabel(const Engine::Ref<Engine::Text>& label, bool show, const std::string& text = {})
{
    Engine::Text* shown = label.Get();
    if (!shown)
        return;
    // A label being hidden keeps its old text.
    if (show)
        shown->SetText(text);
    shown->GetSceneObject()->SetActive(show);
}

// The control shows the value, without telling its listeners.
void ShowValue(const Engine::Ref<Engine::InputField>& field, int value)
{
    if (Engine::InputField* shown = field.Get())
        shown->SetTextWithoutNotify(std::to_string(value));
}
void ShowValue(const Engine::Ref<Engine::Toggle>& toggle, bool on)
{
    if (Engine::Toggle* shown = toggle.Get())
        shown->SetIsOnWithoutNotify(on);
}

// The popup on screen that is not closing, if any.
Popup* OnScreen()
{
    // A popup on its way out does not count, so Show can open a fresh one while the old one is
    // still closing.
    for (Popup* open : Engine::FindObjectsOfType<Popup>())
        if (!open->IsClosing())
            return open;
    return nullptr;
}

} // namespace

Popup* Popup::Show()
{
    // At most one popup is opened this way: a second call returns the one already showing.
    if (Popup* open = OnScreen())
        return open;
    Quorvane::WeppMainController::ShowPopup(PopupName, Vostrel::IModalMaskType::NonMasked, WeppAudioID::None);
    // The popup is looked up again after the request, so the result is null if it is not on screen
    // by then.
    return OnScreen();
}

void Popup::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppGenericPopupBase::DeclareInjections(in);
    // The handlers test both of these before use, so the popup still works without them, minus the
    // functions that need them.
    in(GetAllDressItemSIgnal)(recordStateModel);
}

template <class Control, class Event, class Handler>
void Popup::Listen(Control* control, Event& (Control::*event)(), Handler handler)
{
    // Controls not assigned in the scene are skipped, so a popup with only some of them still
    // works.
    if (!control)
        return;
    Engine::Ref<Popup> self(this);
    // The event may fire after the popup is gone, in which case the handler does nothing. The
    // argument pack lets the same code serve clicks, which carry no value, and changes, which
    // carry one.
    const int id = (control->*event)().AddListener([self, handler](auto... args) {
        if (Popup* popup = self.Get())
            (popup->*handler)(args...);
    });
    // The control may be gone before the popup takes its handlers off.
    Engine::Ref<Control> held(control);
    // The event is fetched again through its accessor, and the id names the one listener to take
    // off, leaving those of other code in place.
    m_removeListeners.push_back([held, event, id] {
        if (Control* live = held.Get())
            (live->*event)().RemoveListener(id);
    });
}

void Popup::AddListeners()
{
    // The controls take over the current settings before any handler is attached, so showing a
    // value cannot write it back.
    ShowValue(m_LevelField, MissionFactory::Debug_MissionDifficult);
    ShowValue(m_LevelToggle, MissionFactory::Debug_OpenMissionDufficult);
    if (recordStateModel)
        ShowValue(m_cupidLevelField, recordStateModel->CupidLevel());
    ShowValue(m_SceneToggle, DateGameMissionData::DebugOpenDesignatedScene);
    // The enter button is not driven by a listener at this point, so it is matched to the toggle
    // by hand.
    ShowEnterDateGame(DateGameMissionData::DebugOpenDesignatedScene);
    ShowValue(m_KisserToggle, MissionFactory::Debug_OpenDesignRolesGender);
    ShowValue(m_ObserverToggle, DateGameSceneManagerBase::Debug_OpenDesienObserver);

    // The base attaches its listeners before the popup's own; RemoveListeners goes the other way
    // round and leaves the base until last.
    WeppGenericPopupBase::AddListeners();

    Listen(m_LevelField.Get(), &Engine::InputField::OnValueChanged, &Popup::OnLevelInputFieldValueChanged);
    Listen(m_cupidLevelField.Get(), &Engine::InputField::OnValueChanged, &Popup::OnCupidLevelChange);
    Listen(m_LevelToggle.Get(), &Engine::Toggle::OnValueChanged, &Popup::OnLevelToggleValueChange);
    Listen(m_SceneToggle.Get(), &Engine::Toggle::OnValueChanged, &Popup::OnSceneToggleValueChange);
    Listen(m_SceneDropdown.Get(), &Engine::Dropdown::OnValueChanged, &Popup::OnSceneDropdownValueChange);
    Listen(m_KisserToggle.Get(), &Engine::Toggle::OnValueChanged, &Popup::OnKisserToggleValueChange);
    Listen(m_KissDropdown.Get(), &Engine::Dropdown::OnValueChanged, &Popup::OnKisserDropdownValueChange);
    Listen(m_ObserverToggle.Get(), &Engine::Toggle::OnValueChanged, &Popup::OnOberverToggleValueChange);
    Listen(m_ObserverDropdown.Get(), &Engine::Dropdown::OnValueChanged, &Popup::OnOberverDropdownValueChange);
    // The buttons can share one table because their handlers all have the same signature without
    // arguments.
    const std::pair<Engine::Ref<Engine::Button>*, void (Popup::*)()> buttons[] = {
        {&m_SkipFlow, &Popup::SkipIntro},
        {&m_SpeedButton, &Popup::ChangeSpeed},
        {&m_EnterDateGame, &Popup::EnterDateGame},
        {&m_ShowDateGameInfo, &Popup::ShowDateGameInfos},
        {&m_allDressButton, &Popup::AllDress},
        {&m_CreateMissionButton, &Popup::CreateNewMission},
        {&m_QuickFinish, &Popup::QuickFinishDateGame},
    };
    for (const auto& [button, handler] : buttons)
        Listen(button->Get(), &Engine::Button::OnClick, handler);
}

void Popup::RemoveListeners()
{
    // The list is emptied before the removers run, so a second call finds nothing to remove and no
    // remover runs twice.
    for (const auto& remove : std::exchange(m_removeListeners, {}))
        remove();
    WeppGenericPopupBase::RemoveListeners();
}

void Popup::Init()
{
    WeppGenericPopupBase::Init();
    InitLists(SceneTable(m_MainController));
}

void Popup::InitLists(const std::vector<Quorvane::WeppSceneModuleData>& table)
{
    // Each step refills its list and the matching drop-down together, as the handlers rely on the
    // two agreeing.
    InitScene(table);
    InitKisser();
    InitObserver();
    InitSceneEnterList(table);
}

std::vector<WeppSceneID> Popup::DatingSceneIds(const std::vector<Quorvane::WeppSceneModuleData>& table)
{
    std::vector<WeppSceneID> ids;
    for (const Quorvane::WeppSceneModuleData& row : table) {
        const auto value = static_cast<int32_t>(row.sceneId);
        // Both ends are included: 101 and 199 are kept, 100 and 200 are dropped. Table order is
        // kept, and it becomes the order of the options.
        if (value >= 101 && value <= 199)
            ids.push_back(row.sceneId);
    }
    return ids;
}

std::vector<WeppSceneID> Popup::EnterableSceneIds(const std::vector<Quorvane::WeppSceneModuleData>& table)
{
    std::vector<WeppSceneID> ids;
    for (const Quorvane::WeppSceneModuleData& row : table)
        if (row.sceneId != WeppSceneID::CoverPage && row.sceneId != WeppSceneID::Map)
            ids.push_back(row.sceneId);
    return ids;
}

float Popup::NextSpeed(float scale)
{
    const float doubled = scale * 2;
    // Reaching the limit wraps round as well as passing it. With a limit of 8, a start at 1 would
    // give 2, 4 and then 1 again. A scale of 0 stays 0, since doubling does not change it.
    return doubled >= MaxSpeed ? 1.0f : doubled;
}

std::optional<int> Popup::ParseInteger(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    // Empty or blank text is no number. Past this point a non-blank character exists, so the
    // search from the end must succeed.
    if (first == std::string_view::npos)
        return std::nullopt;
    // For " 12 " the first position is 1 and the last is 2, which gives a length of 2.
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // std::from_chars does not accept a leading plus, so one is dropped: "+5" becomes "5". The
    // plus in "+-5" is kept so that the text is refused instead of being read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" is refused; a number too large for an int is
    // reported through the error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void Popup::InitScene(const std::vector<Quorvane::WeppSceneModuleData>& table)
{
    SceneIDs = DatingSceneIds(table);
    // If the stored scene is not in the list, the first option is shown, but the stored setting
    // itself is not changed.
    FillDropdown(m_SceneDropdown.Get(), SceneIDs, SceneNames(SceneIDs), DateGameMissionData::DebugDesignatedScene);
}

void Popup::InitKisser()
{
    using G = MissionFactoryRolesGender;
    // The names below repeat this order by hand; an entry added or moved in one list needs the
    // same change in the other.
    Kisser = {G::None, G::GirlGirl, G::BoyBoy, G::GirlBoy, G::BoyGirl};
    FillDropdown(m_KissDropdown.Get(), Kisser, {"None", "GirlGirl", "BoyBoy", "GirlBoy", "BoyGirl"},
                 MissionFactory::Debug_RolesGender);
}

void Popup::InitObserver()
{
    Observers.clear();
    std::vector<std::string> names;
    // The enum is walked from 0 until a value has no name. This needs values without gaps, since
    // the first nameless one ends the list and hides any that follow.
    for (int32_t value = 0;; ++value) {
        const auto type = static_cast<ObserverType>(value);
        const std::string_view name = DateGameObserverTypeExcention::Name(type);
        if (name.empty())
            break;
        Observers.push_back(type);
        names.emplace_back(name);
    }
    FillDropdown(m_ObserverDropdown.Get(), Observers, names, DateGameSceneManagerBase::Debug_DesienObserver);
}

void Popup::InitSceneEnterList(const std::vector<Quorvane::WeppSceneModuleData>& table)
{
    availableSceneIds = EnterableSceneIds(table);
    Engine::Dropdown* dropdown = m_SceneEnterDropdown.Get();
    // With no scenes to offer, the drop-down keeps its contents and gets no listener.
    if (availableSceneIds.empty() || !dropdown)
        return;
    std::vector<std::string> names = SceneNames(availableSceneIds);
    // Only the names get this extra entry, so option positions are one ahead of availableSceneIds;
    // the handler subtracts it again.
    names.insert(names.begin(), "None");
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
    dropdown->SetValueWithoutNotify(0);
    // Attached after the options are filled. It goes into the same remover list as the others, so
    // RemoveListeners takes it off too.
    Listen(dropdown, &Engine::Dropdown::OnValueChanged, &Popup::OnSceneEnterDropdownValueChange);
}

void Popup::ShowEnterDateGame(bool show)
{
    if (Engine::Button* button = m_EnterDateGame.Get())
        button->GetSceneObject()->SetActive(show);
}

void Popup::OnLevelInputFieldValueChanged(const std::string& text)
{
    // Text that is not a number, such as an emptied field, sets the difficulty to 1. The cupid
    // level below is instead left as it was.
    MissionFactory::Debug_MissionDifficult = ParseInteger(text).value_or(1);
}

void Popup::OnCupidLevelChange(const std::string& text)
{
    const std::optional<int> level = ParseInteger(text);
    if (level && recordStateModel)
        recordStateModel->SetCupidLevel(*level);
}

void Popup::OnLevelToggleValueChange(bool on) { MissionFactory::Debug_OpenMissionDufficult = on; }

void Popup::OnSceneToggleValueChange(bool on)
{
    DateGameMissionData::DebugOpenDesignatedScene = on;
    // The button for entering the dating scene is visible only while a designated scene is
    // switched on.
    ShowEnterDateGame(on);
}

void Popup::OnSceneDropdownValueChange(int index)
{
    // An option past the list is logged and leaves the earlier choice standing.
    if (const WeppSceneID* scene = Chosen(SceneIDs, index, "OnSceneDropdownValueChange"))
        DateGameMissionData::DebugDesignatedScene = *scene;
}

void Popup::OnKisserToggleValueChange(bool on) { MissionFactory::Debug_OpenDesignRolesGender = on; }

void Popup::OnKisserDropdownValueChange(int index)
{
    if (const MissionFactoryRolesGender* pairing = Chosen(Kisser, index, "OnKisserDropdownValueChange"))
        MissionFactory::Debug_RolesGender = *pairing;
}

void Popup::OnOberverToggleValueChange(bool on) { DateGameSceneManagerBase::Debug_OpenDesienObserver = on; }

void Popup::OnOberverDropdownValueChange(int index)
{
    if (const ObserverType* type = Chosen(Observers, index, "OnOberverDropdownValueChange"))
        DateGameSceneManagerBase::Debug_DesienObserver = *type;
}

void Popup::OnSceneEnterDropdownValueChange(int index)
{
    // Option 0 is the "None" entry and enters nothing.
    if (index < 1)
        return;
    // Option 1 is the first scene, at index 0. The scene is entered as soon as it is picked, with
    // no further confirmation.
    if (const WeppSceneID* scene = Chosen(availableSceneIds, index - 1, "OnSceneEnterDropdownValueChange"))
        Quorvane::WeppMainController::EnterScene(*scene);
}

void Popup::SkipIntro()
{
    // Does nothing outside the cover scene, so EnterDateGame can call it from anywhere.
    if (auto* cover = Engine::FindObjectOfType<GameCoverSceneManage>())
        cover->SkipIntro();
}

void Popup::ChangeSpeed()
{
    const float speed = NextSpeed(Engine::Time::TimeScale());
    if (Engine::Button* button = m_SpeedButton.Get())
        if (auto* label = button->GetComponentInChildren<Engine::Text>()) {
            char number[32];
            // The %g format drops trailing zeros, so 2 is shown as "2" and 0.5 as "0.5".
            std::snprintf(number, sizeof number, "%g", static_cast<double>(speed));
            std::string text = SpeedFormat;
            // SpeedFormat has to contain {0}: without it, find returns npos and replace throws
            // std::out_of_range. The 3 is the length of that marker.
            text.replace(text.find("{0}"), 3, number);
            label->SetText(std::move(text));
        }
    // Applied whether or not there is a button or label to show it. The cupid level control keeps
    // its own copy of the speed, so both are set together.
    Engine::Time::SetTimeScale(speed);
    CupidLevelControl::m_speed = speed;
}

void Popup::EnterDateGame()
{
    SkipIntro();
    // The mission's dating data is replaced before the scene is entered. If there is no mission,
    // the error is logged and the scene is entered anyway.
    if (MissionData* mission = MissionController::GetInstance().GetCurMissionDataWithoutNull())
        mission->dateGameMissionData = Platform::Json::ToValue(
            DateGameMissionData::GetMissionData(MissionFactory::GetMissionDifficult(), WeppSceneID::None));
    else
        Engine::Debug::LogError(std::string(LogPrefix) + "EnterDateGame: no mission could be made; the level keeps "
                                                         "its dating data");
    Quorvane::WeppMainController::EnterScene(DateGameMissionData::DebugDesignatedScene);
    DateGameSceneManagerBase::Debug_ShowInfos = true;
    CloseBtnClick();
}

// This only switches the display on; pressing the button again does not turn it off.
void Popup::ShowDateGameInfos() { DateGameSceneManagerBase::Debug_ShowInfos = true; }

void Popup::AllDress()
{
    if (!recordStateModel) {
        Engine::Debug::LogError(std::string(LogPrefix) + "AllDress: no game record");
        return;
    }
    // Works as a switch: a second press takes the unlocking back.
    recordStateModel->SetUnLockAllItem(!recordStateModel->UnLockAllItem());
    // Sent after the record has changed, so a listener that reads the record sees the new state.
    if (GetAllDressItemSIgnal)
        GetAllDressItemSIgnal->Dispatch();
}

void Popup::CreateNewMission()
{
    MissionController& missions = MissionController::GetInstance();
    MissionDataPtr mission = missions.InitMissionDataByID(0);
    // A failed creation stores nothing, and the empty task list below then hides the labels.
    if (mission)
        missions.PutMissionData(0, mission);
    else
        Engine::Debug::LogError(std::string(LogPrefix) + "CreateNewMission: no mission was made");
    // A named local, so that the reference on the next line has something lasting to refer to when
    // there is no mission.
    const std::vector<TaskData> noTasks;
    const std::vector<TaskData>& tasks = mission ? mission->GetTaskData() : noTasks;
    // The labels set the count, not the tasks. With five labels and three tasks the last two
    // labels are hidden, while tasks beyond the last label are not shown.
    for (size_t i = 0; i < m_taskName.size(); ++i) {
        const TaskData* task = i < tasks.size() ? &tasks[i] : nullptr;
        const Engine::Ref<Engine::Text> noLabel;
        // The list of child labels may be shorter than the list of task labels; an empty reference
        // stands in, and ShowLabel ignores it.
        const Engine::Ref<Engine::Text>& child = i < m_childTaskName.size() ? m_childTaskName[i] : noLabel;
        ShowLabel(m_taskName[i], task != nullptr, task ? task->TaskName() : std::string());
        ShowLabel(child, task && task->HasChildTask(), task ? task->SceneChildTask() : std::string());
    }
}

// Only sets a static flag on the progress bar, so any effect comes from the code that reads it.
void Popup::QuickFinishDateGame() { DateGameProcressBar::Debug_OpenAdd = true; }

} // namespace Game
