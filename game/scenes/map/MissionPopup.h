#pragma once

// The map's card for one mission: the couple's portraits and names, the reward, the dating
// location, up to three task lines and the Date button that starts the dating level once every
// task is done. The map UI owns two, one for wide screens and one for the others, and opens one
// from a mission folder; the cupid is lent to the card at m_cupidTransform while it shows. The
// map's 3D view is off then, so the card draws the cupid itself: a camera of the cupid's layers
// frames it into a texture that the card's cupid view shows where the cupid stands.
//
// The mission's opening text shows in the story dialog (a test may catch it with its own hook), and
// the dating scene table names each scene's sketch; for a scene the table does not know the card
// falls back to the sketch name saved with the mission, which must pass the resource check.

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "framework/scenes/BackButtonService.h"
#include "platform/ioc/Signal.h"
#include "studio/core/WeppIds.h"
#include "studio/core/WeppSignals.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class Image;
class RawImage;
class RenderTexture;
class ParticleSystem;
class RectTransform;
class SceneObject;
class Text;
class Transform;
} // namespace Engine

namespace Quorvane {
class WeppUINormalButton;
}

namespace Game {

class GameGlobalData;
class GameRecordStateModel;
class MissionData;
class MissionPopupOpenWithSubTask;
class TaskUI;

// What the card asks of the story dialogs for the mission's opening text.
struct MissionDialogRequest {
    std::string text;
    Engine::Vector3 position;
    bool autoClose = false;
    bool closeOnTap = true;
    bool mask = true;
    bool tip = false;
    // 0 keeps the preset's size.
    int fontSize = 0;
};

class MissionPopup : public Vostrel::GameView, public Vostrel::IBackButtonListener {
public:
    static constexpr float AnimSeconds = 0.5f;
    static constexpr float DialogChance = 0.33f;
    static constexpr int SkipTasksAfterMissions = 8;
    static constexpr int SubTaskTipMission = 4;
    static constexpr float DialogY = 340.0f;
    static constexpr size_t LongDialogText = 44;
    static constexpr int LongDialogFontSize = 32;

    // The opening text's dialog and its closing; unset, the story dialog service shows it with the
    // mission preset.
    static inline std::function<void(const MissionDialogRequest&)> ShowMissionDialog;
    static inline std::function<void()> HideMissionDialog;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;

    // Opens the card at the position; when open, closes it and, with isSwitch, opens it again at
    // the new position once closed.
    void ShowPopup(Engine::Vector3 position, bool isSwitch);
    void Show(Engine::Vector3 position);
    void HidePoup(std::function<void()> endAction);
    // The mission of that id, with portraits.
    void Fresh(int missionId);
    void Fresh(MissionData* mission, bool refreshPortraits);
    void OnButtonClickWithButtonName(const std::string& buttonKey);
    void OnButtonClickWithButtonId(WeppUIButtonID) {}
    // Redraws the current mission's task lines.
    void UpdateRVState();
    bool HandleBackButtonPress() override;
    // The dialog's x: the safe area's left edge on the canvas, 60 in.
    float GetX() const;

    // The map's cupid, which the card draws while it stands at m_cupidTransform or is lent.
    void SetCupid(Engine::SceneObject* cupid);
    // Lends the cupid to the card wherever it stands, until the card closes.
    void LendCupid();
    // Whether the cupid view draws the cupid now.
    bool DrawsCupid() const;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsShown() const { return m_show; }
    int MissionID() const { return m_missionID; }
    bool IsWideLayout() const;

    // Run when the card starts closing.
    std::function<void()> HideAction;

    // Set in the template.
    Engine::Ref<Engine::SceneObject> m_popup;
    Engine::Ref<Engine::Image> m_mainHead;
    Engine::Ref<Engine::Image> m_secondHead;
    Engine::Ref<Engine::Text> m_name;
    Engine::Ref<Engine::Text> m_score;
    Engine::Ref<Engine::SceneObject> m_heart;
    Engine::Ref<Engine::ParticleSystem> m_scoreParticle;
    Engine::Ref<Quorvane::WeppUINormalButton> m_dateButton;
    Engine::Ref<Engine::SceneObject> m_datePlaceholder;
    std::vector<Engine::Ref<TaskUI>> m_tasks;
    Engine::Ref<Engine::Text> m_difficultText;
    Engine::Ref<Engine::SceneObject> m_closeButton;
    Engine::Ref<Engine::SceneObject> m_skipTasksButton;
    Engine::Ref<Engine::SceneObject> m_skipTip;
    Engine::Ref<Engine::Image> m_location;
    Engine::Ref<Engine::Text> m_locationLabel;
    // Where the map's cupid stands while the card shows.
    Engine::Ref<Engine::Transform> m_cupidTransform;
    // Shows the cupid while it is lent to the card.
    Engine::Ref<Engine::RawImage> m_cupidView;
    // The scene's canvas and safe area; found when the card opens where none is set.
    Engine::Ref<Engine::RectTransform> m_canvas;
    Engine::Ref<Engine::RectTransform> m_safeArea;

    std::shared_ptr<Quorvane::WeppUIButtonClickSignal> uiButtonClickSignal;
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::shared_ptr<GameGlobalData> gameGlobalData;
    std::shared_ptr<MissionPopupOpenWithSubTask> missionPopupOpenWithSubTask;
    std::shared_ptr<Quorvane::UpdateRvStatusSignal> updateRvStatusSignal;
    Vostrel::BackButtonService* backButtonService = nullptr;

private:
    void FreshTasks(MissionData& mission);
    void FreshPortraits(MissionData& mission);
    void FreshLocation(const MissionData& mission);
    void PulseGold(bool gold);
    void OnShown(Engine::Vector3 position);
    void ShowMissionDialog_();
    void ShowStoryDialog(const MissionDialogRequest& request);
    bool FirstTaskComplete() const;
    bool SubTaskTipPending() const;
    std::shared_ptr<GameRecordStateModel> Record() const;
    static void SetTouch(bool enable);
    // On the back key's stack once, however often the card opens.
    void SubscribeOnce();
    bool CupidLentNow() const;
    // Keeps the cupid at its spot once the map put it there as the card opened.
    void FollowSpotWithCupid();
    // Takes the scene's canvas and safe area for the dialog's x where the card names none.
    void FindSceneRects();
    // Points the cupid camera at the cupid and shows its picture at the cupid's place.
    void DrawCupid();
    void StopDrawingCupid();

    Engine::Ref<Engine::SceneObject> m_cupid;
    Engine::Ref<Engine::Camera> m_cupidCamera;
    std::shared_ptr<Engine::RenderTexture> m_cupidTexture;
    bool m_cupidLent = false;
    // Whether the card holds the cupid at its spot, and where the spot was as the card opened.
    bool m_cupidHeld = false;
    std::optional<Engine::Vector3> m_spotAtOpen;
    int m_missionID = -1;
    bool m_show = false;
    bool hasChildTask = false;
    Engine::Vector3 m_openPosition;
    Engine::Vector3 m_childTaskGuidePosition;
    MissionDialogRequest m_dialog;
    std::vector<int64_t> m_goldTweens;
    int64_t m_dateTween = 0;
    Platform::Ioc::Connection m_clickConnection;
    Platform::Ioc::Connection m_rvConnection;
};

} // namespace Game
