#pragma once

// The developer's level popup of the dating half.

#include "engine/scene/Component.h"
#include "game/model/dating/DateGameSceneData.h"
#include "game/scenes/dating/DateGameSceneManagerBase.h"
#include "game/shell/GameGenericSceneBase.h"
#include "studio/core/WeppIds.h"
#include "studio/core/WeppSceneModule.h"
#include "studio/ui/WeppGenericPopupBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class Dropdown;
class InputField;
class Text;
class Toggle;
} // namespace Engine

namespace Game {

class GameRecordStateModel;
class GetAllDressItemSignal;
enum class MissionFactoryRolesGender : int32_t;

// A developer's panel for trying dating levels: it writes the debug switches of the mission
// factory, the dating mission data, the dating level and the flirt meter, sets the record's cupid
// level and the game speed, builds a fresh mission for the first slot and enters a chosen scene.
// Its controls come from its template; a control the template leaves out is skipped. Several of
// the switches only act while the debug settings' god mode is on.
class MissionDifficultTestPopup : public Quorvane::WeppGenericPopupBase {
public:
    static constexpr const char* PopupName = "DebugDateInfosPopup";
    static constexpr const char* SpeedFormat = "Speed:{0}";
    static constexpr float MaxSpeed = 16;

    // Opens the popup on the modal stack, without a mask or a sound, and returns it; while one is
    // on screen (and not closing) that one is returned rather than doubled. Null (logged) when the
    // game has no modal stack or template.
    static MissionDifficultTestPopup* Show();

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    // The base's set-up, then the drop-down lists from the start module's scene table.
    void Init() override;
    // Fills the four drop-down lists, the scene lists from `table`.
    void InitLists(const std::vector<Quorvane::WeppSceneModuleData>& table);

    // The dating scenes of a scene table, and every scene but the cover page and the map, in the
    // table's order.
    static std::vector<WeppSceneID> DatingSceneIds(const std::vector<Quorvane::WeppSceneModuleData>& table);
    static std::vector<WeppSceneID> EnterableSceneIds(const std::vector<Quorvane::WeppSceneModuleData>& table);
    // The game speed after `scale`: doubled, back to 1 from 8 on.
    static float NextSpeed(float scale);
    // A whole number as typed (blanks around it and a sign allowed), or nothing.
    static std::optional<int> ParseInteger(std::string_view text);

    void OnLevelInputFieldValueChanged(const std::string& text);
    void OnCupidLevelChange(const std::string& text);
    void OnLevelToggleValueChange(bool on);
    void OnSceneToggleValueChange(bool on);
    void OnSceneDropdownValueChange(int index);
    void OnKisserToggleValueChange(bool on);
    void OnKisserDropdownValueChange(int index);
    void OnOberverToggleValueChange(bool on);
    void OnOberverDropdownValueChange(int index);
    // Option 0 ("None") enters nothing; option i enters availableSceneIds[i - 1].
    void OnSceneEnterDropdownValueChange(int index);
    // Skips the introduction on the cover page open in the scene; elsewhere it does nothing.
    void SkipIntro();
    void ChangeSpeed();
    // Gives the current mission a fresh dating level at the player's mission level, enters the
    // designated dating scene, lets it show its infos and closes the popup.
    void EnterDateGame();
    void ShowDateGameInfos();
    void AllDress();
    // A new mission in the first slot (not saved), its tasks listed on the labels.
    void CreateNewMission();
    void QuickFinishDateGame();

    // Injected.
    std::shared_ptr<GetAllDressItemSignal> GetAllDressItemSIgnal;
    std::shared_ptr<GameRecordStateModel> recordStateModel;

    // Set in the template.
    Engine::Ref<Engine::InputField> m_LevelField;
    Engine::Ref<Engine::InputField> m_cupidLevelField;
    Engine::Ref<Engine::Toggle> m_LevelToggle;
    Engine::Ref<Engine::Toggle> m_CupidLevelToggle;
    Engine::Ref<Engine::Toggle> m_SceneToggle;
    Engine::Ref<Engine::Toggle> m_KisserToggle;
    Engine::Ref<Engine::Toggle> m_ObserverToggle;
    Engine::Ref<Engine::Dropdown> m_SceneDropdown;
    Engine::Ref<Engine::Dropdown> m_KissDropdown;
    Engine::Ref<Engine::Dropdown> m_ObserverDropdown;
    Engine::Ref<Engine::Dropdown> m_SceneEnterDropdown;
    Engine::Ref<Engine::Button> m_SkipFlow;
    Engine::Ref<Engine::Button> m_SpeedButton;
    Engine::Ref<Engine::Button> m_EnterDateGame;
    Engine::Ref<Engine::Button> m_ShowDateGameInfo;
    Engine::Ref<Engine::Button> m_allDressButton;
    Engine::Ref<Engine::Button> m_QuickFinish;
    Engine::Ref<Engine::Button> m_CreateMissionButton;
    std::vector<Engine::Ref<Engine::Text>> m_taskName;
    std::vector<Engine::Ref<Engine::Text>> m_childTaskName;

    // The values behind the drop-down lists, filled by Init.
    std::vector<WeppSceneID> SceneIDs;
    std::vector<MissionFactoryRolesGender> Kisser;
    std::vector<ObserverType> Observers;
    std::vector<WeppSceneID> availableSceneIds;

private:
    void InitScene(const std::vector<Quorvane::WeppSceneModuleData>& table);
    void InitKisser();
    void InitObserver();
    void InitSceneEnterList(const std::vector<Quorvane::WeppSceneModuleData>& table);
    void ShowEnterDateGame(bool show);
    // Puts the handler on the control's event, to be taken off by RemoveListeners.
    template <class Control, class Event, class Handler>
    void Listen(Control* control, Event& (Control::*event)(), Handler handler);

    // Takes off each handler this popup put on its controls.
    std::vector<std::function<void()>> m_removeListeners;
};

} // namespace Game
