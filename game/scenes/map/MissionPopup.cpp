/*
 * Runs the card that shows the selected mission: it grows out of a map position, fills in names,
 * portraits, location and task lines, and shrinks back when closed. ShowPopup is the way in and
 * acts as a toggle, with Show and HidePoup doing the two halves; touch is off while the card
 * moves. The mission comes from MissionController, so it has to be selected before the card is
 * shown. Per frame, LateUpdate also keeps the cupid at its spot on the card and draws it through a
 * separate camera into a texture, using state that HidePoup resets.
 */
#include "game/scenes/map/MissionPopup.h"
#include "game/shell/WeppStoryDialogDB.h"
#include "game/shell/WeppStoryDialogManager.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/cupid/CupidLevelConfigs.h"
#include "game/model/dating/DateGameSceneData.h"
#include "game/model/factory/MissionFactory.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameMapSignals.h"
#include "game/shell/GameCommonButtons.h"
#include "game/shell/TaskUI.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLocalization.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"
#include "studio/ui/PopupInput.h"
#include "studio/ui/SafeAreaFitter.h"
#include "studio/ui/WeppUINormalButton.h"

#include <algorithm>
#include <optional>

namespace Game {
namespace {

// The dating scene table's sketch name of a scene; empty for a scene it does not know.
std::string TableSketchPath(WeppSceneID scene)
{
    for (const DateGameSceneData& data : DateGameSceneDB::Instance().Data())
        if (data.sceneID == scene)
            return data.sketchPath;
    return {};
}

// Building this static object registers the component, so no other code here has to call for it.
const Engine::TypeRegistrar<MissionPopup, Engine::Component, Vostrel::GameView>
    s_type("MissionPopup", [](Engine::TypeBuilder<MissionPopup>& t) {
        t.Field("m_popup", &MissionPopup::m_popup)
            .Field("m_mainHead", &MissionPopup::m_mainHead)
            .Field("m_secondHead", &MissionPopup::m_secondHead)
            .Field("m_name", &MissionPopup::m_name)
            .Field("m_score", &MissionPopup::m_score)
            .Field("m_heart", &MissionPopup::m_heart)
            .Field("m_scoreParticle", &MissionPopup::m_scoreParticle)
            .Field("m_dateButton", &MissionPopup::m_dateButton)
            .Field("m_datePlaceholder", &MissionPopup::m_datePlaceholder)
            .Field("m_tasks", &MissionPopup::m_tasks)
            .Field("m_difficultText", &MissionPopup::m_difficultText)
            .Field("m_closeButton", &MissionPopup::m_closeButton)
            .Field("m_skipTasksButton", &MissionPopup::m_skipTasksButton)
            .Field("m_skipTip", &MissionPopup::m_skipTip)
            .Field("m_location", &MissionPopup::m_location)
            .Field("m_locationLabel", &MissionPopup::m_locationLabel)
            .Field("m_cupidTransform", &MissionPopup::m_cupidTransform)
            .Field("m_cupidView", &MissionPopup::m_cupidView)
            .Field("m_canvas", &MissionPopup::m_canvas)
            .Field("m_safeArea", &MissionPopup::m_safeArea);
    });

constexpr float PortraitSize = 120.0f;
// Seconds the second portrait stays hidden after the first is set.
constexpr float SecondPortraitDelay = 0.3f;
// The cupid counts as standing at the card's spot this close to it.
constexpr float CupidSpotReach = 0.5f;
// Room left around the cupid in its picture.
constexpr float CupidFrameMargin = 1.05f;

// Where the task lines sit, per layout: the split line (without / with a sub-task), the first
// line (likewise) and the step down to the next line (after a line without / with a sub-task).
struct TaskLayout {
    Engine::Vector2 split, splitWithChild;
    Engine::Vector2 first, firstWithChild;
    float step, stepWithChild;
    // Added to x for each further line, which makes the lines drift to the right.
    float stepRight;
};
// Two lines without sub-tasks land at (1.5, -62.21) and (3.0, -117.21). If the first has a
// sub-task they land at (1.5, -85.8) and (3.0, -165.8).
constexpr TaskLayout NarrowLayout{
    {9.25f, -25.0f}, {9.25f, -58.5f}, {1.5f, -62.21f}, {1.5f, -85.8f}, 55.0f, 80.0f, 1.5f};
// Here the lines stay in one column, as stepRight is 0: without sub-tasks y runs -48, -138.
constexpr TaskLayout WideLayout{
    {30.7f, -47.1f}, {30.7f, -115.3f}, {0.0f, -48.0f}, {0.0f, -114.0f}, 90.0f, 160.0f, 0.0f};

void SetActive(Engine::SceneObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

bool AllDone(const MissionData& mission) { return mission.MissionIsComplete(); }

// Reads sceneData.sketchPath from the mission's saved level. The type is checked at each step, so
// a missing or differently typed entry gives an empty string instead of an exception.
std::string SavedSketchPath(const MissionData& mission)
{
    const Platform::Json::Value& level = mission.dateGameMissionData;
    if (!level.is_object())
        return {};
    const auto scene = level.find("sceneData");
    if (scene == level.end() || !scene->is_object())
        return {};
    const auto sketch = scene->find("sketchPath");
    return sketch != scene->end() && sketch->is_string() ? sketch->get<std::string>() : std::string();
}

// The size is set along with the sprite, so portraits come out at 120 by 120 whatever the size of
// the picture.
void SetPortrait(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite)
{
    if (!image)
        return;
    image->SetSprite(sprite);
    if (auto* rect = image->GetSceneObject()->GetComponent<Engine::RectTransform>())
        rect->SetSizeDelta({PortraitSize, PortraitSize});
}

} // namespace

// Adds this popup's members to those GameView injects. Record() and AddListeners() cope with a
// model or signal that was not supplied.
void MissionPopup::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(uiButtonClickSignal)(recordStateModel)(gameGlobalData)(missionPopupOpenWithSubTask)(updateRvStatusSignal)(backButtonService);
}

// The connections are kept so that RemoveListeners can cut them.
void MissionPopup::AddListeners()
{
    GameView::AddListeners();
    if (uiButtonClickSignal)
        m_clickConnection = uiButtonClickSignal->AddListener(
            *this, [this](Quorvane::IWeppUIButton* button) { Quorvane::PopupInput::RouteButtonClick(*this, button); });
    if (updateRvStatusSignal)
        m_rvConnection = updateRvStatusSignal->AddListener(*this, [this]() { UpdateRVState(); });
}

void MissionPopup::RemoveListeners()
{
    m_clickConnection.Disconnect();
    m_rvConnection.Disconnect();
    GameView::RemoveListeners();
}

std::shared_ptr<GameRecordStateModel> MissionPopup::Record() const
{
    return recordStateModel ? recordStateModel : MissionController::GetInstance().Record();
}

bool MissionPopup::FirstTaskComplete() const
{
    auto record = Record();
    return record && record->IsFirstTaskComplete();
}

// True while the record says that the sub-task tip has not been opened yet; without a record there
// is no tip.
bool MissionPopup::SubTaskTipPending() const
{
    auto record = Record();
    return record && !record->IsFirstOpenSubTask();
}

void MissionPopup::SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

bool MissionPopup::IsWideLayout() const { return TaskUI::IsWideScreen(); }

// Unsubscribing first means that repeated calls still leave a single back button subscription.
void MissionPopup::SubscribeOnce()
{
    Quorvane::PopupInput::UnSubscribeFromBackButton(backButtonService, this);
    Quorvane::PopupInput::SubscribeToBackButton(backButtonService, this);
}

// Closed, the card simply opens. Open, it always closes, and opens again at the new position only
// with isSwitch set. So tapping the folder already shown closes the card, and tapping another
// swaps it.
void MissionPopup::ShowPopup(Engine::Vector3 position, bool isSwitch)
{
    SubscribeOnce();
    if (!m_show) {
        Show(position);
        return;
    }
    Engine::Ref<MissionPopup> self(this);
    HidePoup([self, position, isSwitch]() {
        if (self && isSwitch) {
            // HidePoup has removed the back button subscription, so the reopened card needs a new
            // one.
            self->SubscribeOnce();
            self->Show(position);
        }
    });
}

// Prepares everything while the body is at scale zero, then lets it move and grow together. Touch
// goes off here and comes back in OnShown, or through HidePoup when there is no mission.
void MissionPopup::Show(Engine::Vector3 position)
{
    SetActive(m_skipTip.Get(), false);
    SetTouch(false);
    Quorvane::WeppAudio::PlaySound("sound_effect/pop");
    m_show = true;
    // Before the first task the card has no close button, and HandleBackButtonPress goes by that
    // button too.
    SetActive(m_closeButton.Get(), FirstTaskComplete());
    // Kept for HidePoup, which shrinks the card back to the same place.
    m_openPosition = position;
    GetSceneObject()->SetActive(true);
    // Needed before the mission dialog below, whose x is worked out from these rects.
    FindSceneRects();
    // The selected "index" is used as a mission id here.
    Fresh(MissionController::GetInstance().CurSelectMissionIndex());
    Engine::SceneObject* body = m_popup.Get();
    if (body) {
        // Clears tweens left on the body, which would otherwise fight with the opening.
        Platform::Tween::CancelAll(body);
        body->GetTransform().SetPosition(position);
        body->GetTransform().SetLocalScale(Engine::Vector3::Zero());
        Platform::Tween::MoveLocal(body, Engine::Vector3::Zero(), AnimSeconds)
            .SetEase(Platform::Tween::Ease::InOutSine);
    }
    // The map puts the cupid where the spot is now, before the body moves in.
    m_cupidHeld = false;
    m_spotAtOpen.reset();
    // Remembered because the spot travels with the body; FollowSpotWithCupid compares the cupid
    // with this starting point.
    if (const Engine::Transform* spot = m_cupidTransform.Get())
        m_spotAtOpen = spot->Position();
    MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    if (!mission) {
        // Closing in the normal way also resets m_show and turns touch on again.
        HidePoup(nullptr);
        return;
    }
    // The roll is made only for a finished mission whose flag is still off, so a flag that is
    // already set stays set.
    if (AllDone(*mission) && !mission->m_needShowDialog && Engine::Random::Value() < DialogChance)
        mission->m_needShowDialog = true;
    Engine::Ref<MissionPopup> self(this);
    auto shown = [self, position]() {
        if (self)
            self->OnShown(position);
    };
    // Without a body there is no tween to wait for, so the end step runs at once and touch is not
    // left off.
    if (body)
        Platform::Tween::Scale(body, Engine::Vector3::One(), AnimSeconds)
            .SetEase(Platform::Tween::Ease::OutBack)
            .OnComplete(shown);
    else
        shown();
    // hasChildTask is set by FreshTasks within the Fresh call above, so this test has to come
    // after it. The problem dialog is held back while the sub-task tip is still due.
    if (!(hasChildTask && SubTaskTipPending() && FirstTaskComplete()))
        ShowMissionDialog_();
}

// Runs when the card is fully open. For the one mission that carries the tip, it sends out the
// position of the first line with a sub-task, so listeners can point at it.
void MissionPopup::OnShown(Engine::Vector3 /*position*/)
{
    SetTouch(true);
    MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    if (!mission || !FirstTaskComplete() || !SubTaskTipPending() || mission->m_realID != SubTaskTipMission)
        return;
    for (const Engine::Ref<TaskUI>& line : m_tasks)
        if (line && line->HasChildTask()) {
            if (missionPopupOpenWithSubTask)
                missionPopupOpenWithSubTask->Dispatch(line->m_childTask->GetTransform().Position());
            return;
        }
}

// The built-in way to show a request, used when no ShowMissionDialog callback is set. A font size
// of 0 keeps the dialog's own sizes; any larger value is used for both languages.
void MissionPopup::ShowStoryDialog(const MissionDialogRequest& request)
{
    WeppStoryDialogManager* dialogs = WeppStoryDialogManager::Instance();
    if (!dialogs)
        return;
    StoryDialogData data = WeppStoryDialogDB::MissionLeft(StoryPerfabType::Left, {request.text});
    data->itemRootPosition = request.position;
    data->autoClose = request.autoClose;
    data->canClickDialogClose = request.closeOnTap;
    data->hasMask = request.mask;
    data->tipEnable = request.tip;
    if (request.fontSize > 0)
        data->englishFontSize = data->chineseFontSize = request.fontSize;
    StartRoutine(dialogs->ShowDialog(data), "MissionDialog");
}

// Shows the mission's problem text once: the flag is cleared before the dialog starts and the
// change is saved at the end, so opening the card again does not repeat it. Before the first task
// the flag is left untouched.
void MissionPopup::ShowMissionDialog_()
{
    MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    if (!FirstTaskComplete() || !mission || !mission->m_needShowProblem)
        return;
    mission->m_needShowProblem = false;
    m_dialog = MissionDialogRequest{};
    m_dialog.text = mission->Problem();
    m_dialog.position = {GetX(), DialogY, 0.0f};
    if (m_dialog.text.size() > LongDialogText)
        m_dialog.fontSize = LongDialogFontSize;
    if (ShowMissionDialog && !m_dialog.text.empty())
        ShowMissionDialog(m_dialog);
    else if (!m_dialog.text.empty())
        ShowStoryDialog(m_dialog);
    MissionController::GetInstance().SaveMission();
}

// The cupid, the hooks and the dialog are dealt with at once, while hiding the object and calling
// endAction wait until the body has shrunk. HideAction therefore runs at the start of closing and
// endAction at the end.
void MissionPopup::HidePoup(std::function<void()> endAction)
{
    Quorvane::PopupInput::UnSubscribeFromBackButton(backButtonService, this);
    Quorvane::WeppAudio::PlaySound("sound_effect/button_click_01");
    SetTouch(false);
    // Gives up the cupid before the body moves, so it is not dragged along or drawn on the
    // shrinking card.
    m_cupidLent = false;
    m_cupidHeld = false;
    m_spotAtOpen.reset();
    StopDrawingCupid();
    if (HideAction)
        HideAction();
    if (HideMissionDialog)
        HideMissionDialog();
    else if (WeppStoryDialogManager* dialogs = WeppStoryDialogManager::Instance())
        dialogs->HideDialog();
    Engine::Ref<MissionPopup> self(this);
    auto closed = [self, endAction = std::move(endAction)]() {
        if (!self)
            return;
        // The state is reset before endAction runs, because that callback may call Show again,
        // which sets m_show, activates the object and turns touch off for its own opening.
        self->m_show = false;
        self->GetSceneObject()->SetActive(false);
        SetTouch(true);
        if (endAction)
            endAction();
    };
    Engine::SceneObject* body = m_popup.Get();
    if (!body) {
        closed();
        return;
    }
    // Stops an opening that is still under way before the closing tweens start.
    Platform::Tween::CancelAll(body);
    // A world position, unlike the local target used for opening, since m_openPosition was given
    // in world space.
    Platform::Tween::Move(body, m_openPosition, AnimSeconds).SetEase(Platform::Tween::Ease::InOutSine);
    Platform::Tween::Scale(body, Engine::Vector3::Zero(), AnimSeconds)
        .SetEase(Platform::Tween::Ease::InBack)
        .OnComplete(std::move(closed));
}

void MissionPopup::SetCupid(Engine::SceneObject* cupid) { m_cupid = cupid; }

// Marks the cupid as lent wherever it stands: it is drawn on the card but no longer moved to the
// spot. HidePoup ends this.
void MissionPopup::LendCupid() { m_cupidLent = true; }

// The card must be shown and the cupid active. Then being lent or held is enough; failing that,
// the distance to the spot decides, where 0.4 counts and 0.5 does not.
bool MissionPopup::CupidLentNow() const
{
    Engine::SceneObject* cupid = m_cupid.Get();
    if (!m_show || !cupid || !cupid->ActiveInHierarchy())
        return false;
    if (m_cupidLent || m_cupidHeld)
        return true;
    const Engine::Transform* spot = m_cupidTransform.Get();
    return spot && Engine::Vector3::Distance(cupid->GetTransform().Position(), spot->Position()) < CupidSpotReach;
}

// The last test keeps two null textures from passing as a match.
bool MissionPopup::DrawsCupid() const
{
    const Engine::RawImage* view = m_cupidView.Get();
    const Engine::Camera* camera = m_cupidCamera.Get();
    return view && view->GetSceneObject()->ActiveSelf() && camera && camera->Enabled() &&
           view->GetTexture() == m_cupidTexture && m_cupidTexture;
}

// Once the cupid has been found at the spot's opening position it counts as held, and from then on
// it is set to the spot each frame. A lent cupid is left where it is.
void MissionPopup::FollowSpotWithCupid()
{
    Engine::SceneObject* cupid = m_cupid.Get();
    const Engine::Transform* spot = m_cupidTransform.Get();
    if (!m_show || !cupid || !spot || m_cupidLent)
        return;
    // Put at the spot as the card opened, the cupid rides with it while the body moves in.
    if (!m_cupidHeld && m_spotAtOpen &&
        Engine::Vector3::Distance(cupid->GetTransform().Position(), *m_spotAtOpen) < CupidSpotReach)
        m_cupidHeld = true;
    if (m_cupidHeld)
        cupid->GetTransform().SetPosition(spot->Position());
}

void MissionPopup::LateUpdate()
{
    GameView::LateUpdate();
    // Comes before the drawing, as it can turn m_cupidHeld on and moves the cupid that DrawCupid
    // then frames.
    FollowSpotWithCupid();
    if (CupidLentNow())
        DrawCupid();
    else
        StopDrawingCupid();
}

void MissionPopup::OnDisable()
{
    // The camera sits on a scene object of its own, so disabling the popup would not turn it off.
    StopDrawingCupid();
    GameView::OnDisable();
}

void MissionPopup::OnDestroy()
{
    // The camera's holder is not a child of the popup and has to be destroyed separately.
    if (Engine::Camera* camera = m_cupidCamera.Get())
        Engine::Object::Destroy(camera->GetSceneObject());
    GameView::OnDestroy();
}

// Renders the cupid into a texture shown by a RawImage on the card. Each call measures the cupid
// again and fits the camera to it, while the camera and the texture are reused from frame to
// frame.
void MissionPopup::DrawCupid()
{
    Engine::RawImage* view = m_cupidView.Get();
    Engine::SceneObject* cupid = m_cupid.Get();
    if (!view || !cupid)
        return;
    // What the cupid covers, and on which layers it is drawn.
    std::optional<Engine::Bounds> bounds;
    uint32_t layers = 0;
    for (Engine::Renderer* renderer : cupid->GetComponentsInChildren<Engine::Renderer>()) {
        if (!renderer->Enabled())
            continue;
        const Engine::Bounds part = renderer->GetBounds();
        if (bounds)
            bounds->Encapsulate(part);
        else
            bounds = part;
        // One bit per layer: renderers on layers 0 and 5 give 1 + 32 = 33, which becomes the
        // camera's culling mask.
        layers |= 1u << renderer->GetSceneObject()->Layer();
    }
    // With no enabled renderer there is nothing to frame, so an old picture is taken down instead
    // of left standing.
    if (!bounds) {
        StopDrawingCupid();
        return;
    }
    auto* rect = view->GetSceneObject()->GetComponent<Engine::RectTransform>();
    const Engine::Vector2 size = rect ? rect->GetRect().Size() : Engine::Vector2{160.0f, 200.0f};
    // At least one pixel each way, as the rect may have no size.
    const int width = std::max(1, static_cast<int>(size.x));
    const int height = std::max(1, static_cast<int>(size.y));
    // A new texture is made only when the view's size in whole pixels has changed.
    if (!m_cupidTexture || m_cupidTexture->ConfiguredWidth() != width || m_cupidTexture->ConfiguredHeight() != height)
        m_cupidTexture = std::make_shared<Engine::RenderTexture>(width, height, 24);
    Engine::Camera* camera = m_cupidCamera.Get();
    // Created on first use and kept. The clear colour has zero alpha, so the card shows through
    // around the cupid.
    if (!camera) {
        Engine::SceneObject* holder = Engine::SceneObject::Create("MissionPopupCupidCamera");
        camera = holder->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Engine::Color{0, 0, 0, 0});
        camera->SetDepth(-100);
        m_cupidCamera = camera;
    }
    // The camera looks at the cupid's front from far enough to take it whole.
    const Engine::Quaternion facing = cupid->GetTransform().Rotation() * Engine::Quaternion::Euler(0, 180, 0);
    const Engine::Vector3 extents = bounds->extents;
    // Extents are half sizes, so their magnitude reaches the farthest corner. For (3, 4, 0) that
    // is 5 and the camera stands 6 away: the cupid lies between depths 1 and 11, inside the far
    // plane at 13.
    const float reach = extents.Magnitude() + 1.0f;
    Engine::Transform& eye = camera->GetTransform();
    eye.SetRotation(facing);
    eye.SetPosition(bounds->center - (facing * Engine::Vector3::Forward()) * reach);
    camera->SetNearClipPlane(0.01f);
    camera->SetFarClipPlane(reach * 2.0f + 1.0f);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The cupid may be turned about the vertical axis, so the larger of the two horizontal extents
    // is taken as its width.
    const float across = std::max(extents.x, extents.z);
    // The orthographic size is half the visible height. A 160 by 200 view has aspect 0.8: extents
    // (3, 4, 1) need max(4, 3.75) = 4, so 4.2 with the margin, while a width extent of 4 needs 5,
    // so 5.25.
    camera->SetOrthographicSize(std::max(extents.y, across / aspect) * CupidFrameMargin);
    camera->SetCullingMask(layers);
    camera->SetTargetTexture(m_cupidTexture);
    camera->SetEnabled(true);
    if (view->GetTexture() != m_cupidTexture)
        view->SetTexture(m_cupidTexture);
    view->GetTransform().SetPosition(cupid->GetTransform().Position());
    // Activated last, when the texture and position are already set.
    if (!view->GetSceneObject()->ActiveSelf())
        view->GetSceneObject()->SetActive(true);
}

// Cheap to call every frame, because it acts only on what is still on. The camera and texture are
// kept for the next time.
void MissionPopup::StopDrawingCupid()
{
    if (Engine::Camera* camera = m_cupidCamera.Get(); camera && camera->Enabled())
        camera->SetEnabled(false);
    if (Engine::RawImage* view = m_cupidView.Get(); view && view->GetSceneObject()->ActiveSelf())
        view->GetSceneObject()->SetActive(false);
}

// An id without a mission gives null, which the other overload ignores.
void MissionPopup::Fresh(int missionId) { Fresh(MissionController::GetInstance().GetMissionDataByID(missionId), true); }

// Fills the card from one mission. It can run again while the card is open, so running pulses are
// cancelled before new ones start.
void MissionPopup::Fresh(MissionData* mission, bool refreshPortraits)
{
    if (!mission)
        return;
    m_missionID = mission->m_id;
    const bool gold = mission->IsGoldMission();
    if (m_name)
        m_name->SetText(mission->GetBothEntityName());
    if (m_score) {
        std::string score = "+";
        score += std::to_string(gold ? CupidLevelConfig::GoldMissionExp : CupidLevelConfig::StandardMissionExp);
        m_score->SetText(score);
    }
    PulseGold(gold);
    auto record = Record();
    // A first decision: FreshTasks, called further down, hides the button again if no task is
    // open, so it has to run after this.
    SetActive(m_skipTasksButton.Get(),
              FirstTaskComplete() && record && record->CreateMissionCount() > SkipTasksAfterMissions);
    if (m_difficultText) {
        // The developer's difficulty override shows the dating level's difficulty.
        const bool show = MissionFactory::Debug_OpenMissionDufficult;
        m_difficultText->GetSceneObject()->SetActive(show);
        const Platform::Json::Value& level = mission->dateGameMissionData;
        // A level that is not an object yields end(), so one comparison covers both that case and
        // a missing key; both show "-".
        const auto difficult = level.is_object() ? level.find("difficult") : level.end();
        if (show)
            m_difficultText->SetText(difficult != level.end() && difficult->is_number_integer()
                                         ? std::to_string(difficult->get<int>())
                                         : "-");
    }
    FreshLocation(*mission);
    FreshTasks(*mission);
    if (refreshPortraits)
        FreshPortraits(*mission);
    const bool done = AllDone(*mission);
    // The placeholder and the date button exclude each other: the button appears once all tasks
    // are done.
    SetActive(m_datePlaceholder.Get(), !done);
    if (Quorvane::WeppUINormalButton* date = m_dateButton.Get()) {
        date->GetSceneObject()->SetActive(done);
        // The old pulse has no end of its own, so it is cancelled by id. The scale goes back to 1
        // so that the new pulse swings between 1 and 1.1.
        Platform::Tween::Cancel(m_dateTween);
        date->GetTransform().SetLocalScale(Engine::Vector3::One());
        if (done)
            m_dateTween = Platform::Tween::Scale(date->GetSceneObject(), Engine::Vector3::One() * 1.1f, AnimSeconds)
                              .SetLoopPingPong(-1)
                              .Id();
    }
}

// Called on every refresh. The stored ids allow the old endless pulses to be stopped first; a
// mission that is not gold leaves the score and heart at normal size.
void MissionPopup::PulseGold(bool gold)
{
    for (int64_t id : m_goldTweens)
        Platform::Tween::Cancel(id);
    m_goldTweens.clear();
    if (m_scoreParticle)
        m_scoreParticle->GetSceneObject()->SetActive(gold);
    for (Engine::SceneObject* target : {m_score ? m_score->GetSceneObject() : nullptr, m_heart.Get()}) {
        if (!target)
            continue;
        target->GetTransform().SetLocalScale(Engine::Vector3::One());
        if (gold)
            m_goldTweens.push_back(
                Platform::Tween::Scale(target, Engine::Vector3::One() * 1.1f, AnimSeconds).SetLoopPingPong(-1).Id());
    }
}

// The scene table comes first and the sketch saved with the mission second; if neither has a name,
// the picture is cleared.
void MissionPopup::FreshLocation(const MissionData& mission)
{
    std::string sketch = TableSketchPath(mission.DateSceneID());
    if (sketch.empty())
        sketch = SavedSketchPath(mission);
    if (m_location)
        m_location->SetSprite(sketch.empty() ? nullptr : MissionPopSprite(sketch));
    if (m_locationLabel)
        m_locationLabel->SetText(Quorvane::GameLocalization::Get("txt_task_location"));
}

// Fills the task lines and stacks them from the top. Lines without a task are hidden, and the
// first unfinished task alone gets the pulsing go button.
void MissionPopup::FreshTasks(MissionData& mission)
{
    const TaskLayout& layout = IsWideLayout() ? WideLayout : NarrowLayout;
    std::vector<TaskData>& tasks = mission.GetTaskData();
    bool pulsed = false;
    // Worked out anew on each refresh; Show reads it afterwards.
    hasChildTask = false;
    Engine::Vector2 at;
    bool anyOpen = false;
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        TaskUI* line = m_tasks[i].Get();
        if (!line)
            continue;
        TaskData* task = i < tasks.size() ? &tasks[i] : nullptr;
        line->GetSceneObject()->SetActive(task != nullptr);
        if (!task)
            continue;
        line->NormalFrssTaskUI(task);
        const bool child = task->HasChildTask();
        hasChildTask = hasChildTask || child;
        const bool open = task->CompleteState() != ETaskCompleteState::Completed;
        anyOpen = anyOpen || open;
        if (open && !pulsed) {
            pulsed = true;
            line->PlayGoButtonTween();
        } else {
            line->CancelGoButtonTween();
        }
        if (line->m_splitLine) {
            const Engine::Vector2 split = child ? layout.splitWithChild : layout.split;
            line->m_splitLine->GetTransform().SetLocalPosition({split.x, split.y, 0.0f});
        }
        if (i == 0) {
            at = child ? layout.firstWithChild : layout.first;
        } else {
            // The step depends on the line above, since a sub-task makes that line taller. In the
            // narrow layout, a first line with a sub-task and two without put y at -85.8, -165.8
            // and -220.8.
            at.y -= tasks[i - 1].HasChildTask() ? layout.stepWithChild : layout.step;
            at.x += layout.stepRight;
        }
        line->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    }
    // This can only hide the button; showing it is left to Fresh.
    if (!anyOpen)
        SetActive(m_skipTasksButton.Get(), false);
}

void MissionPopup::FreshPortraits(MissionData& mission)
{
    // Hidden at first, so the previous mission's partner is not seen during the delay.
    SetActive(m_secondHead ? m_secondHead->GetSceneObject() : nullptr, false);
    Engine::Ref<Engine::Image> main = m_mainHead;
    // The sprite returned now and one handed to the callback later both go through SetPortrait.
    SetPortrait(main.Get(), mission.MainEntitySprite(
                                [main](std::shared_ptr<Engine::Sprite> sprite) { SetPortrait(main.Get(), sprite); }));
    Engine::Ref<Engine::Image> second = m_secondHead;
    // The id is captured instead of the mission, which may no longer exist when the delayed call
    // runs; it is looked up again then.
    const int id = mission.m_id;
    Platform::Tween::DelayedCall(
        SecondPortraitDelay,
        [second, id]() {
            MissionData* now = MissionController::GetInstance().GetMissionDataByID(id);
            if (!second || !now || now->m_id != id)
                return;
            second->GetSceneObject()->SetActive(true);
            SetPortrait(second.Get(), now->SecondEntitySprite([second](std::shared_ptr<Engine::Sprite> sprite) {
                SetPortrait(second.Get(), sprite);
            }));
        },
        GetSceneObject());
}

// Refreshes the task lines alone, leaving portraits and the other pulses undisturbed.
void MissionPopup::UpdateRVState()
{
    if (MissionData* mission = MissionController::GetInstance().GetCurMissionData())
        FreshTasks(*mission);
}

void MissionPopup::OnButtonClickWithButtonName(const std::string& buttonKey)
{
    if (buttonKey == "CloseMission") {
        HidePoup(nullptr);
    } else if (buttonKey == "SkipTasks") {
        SetActive(m_skipTip.Get(), false);
    } else if (buttonKey == "Date") {
        MissionData* mission = MissionController::GetInstance().GetCurMissionData();
        // Checked again on the click, so the scene is not entered with tasks still open.
        if (!mission || !AllDone(*mission))
            return;
        // The report is optional and goes out before the scene changes.
        if (auto report = Quorvane::WeppRoot::GetInstance<IGameMissionStartReport>())
            report->ReportCurMissionStarted();
        Quorvane::WeppMainController::EnterScene(mission->DateSceneID());
    }
}

// While touch is off the press does nothing but still returns true, so the card cannot be closed
// in the middle of its own animation. Without a visible close button it returns false and the card
// stays.
bool MissionPopup::HandleBackButtonPress()
{
    Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance();
    if (controller && !controller->TouchEnable())
        return true;
    if (!m_closeButton || !m_closeButton->ActiveInHierarchy())
        return false;
    HidePoup(nullptr);
    return true;
}

void MissionPopup::FindSceneRects()
{
    // The card is made from a template, which cannot name the scene's objects: the canvas is the
    // root canvas the card is drawn on and the safe area the fitted rect it sits in.
    Engine::Transform* parent = GetTransform().Parent();
    if (!m_canvas && parent)
        if (auto* canvas = parent->GetSceneObject().GetComponentInParent<Engine::Canvas>())
            m_canvas = canvas->RootCanvas()->GetRectTransform();
    if (!m_safeArea && parent)
        if (auto* fitter = parent->GetSceneObject().GetComponentInParent<Quorvane::SafeAreaFitter>())
            m_safeArea = fitter->GetSceneObject()->GetComponent<Engine::RectTransform>();
}

// The dialog's x, measured from the middle of the canvas: 60 units in from the left edge of the
// safe area. With a width of 1000 and a left anchor of 0.05 this is 50 - 500 + 60 = -390; without
// a safe area it is -440.
float MissionPopup::GetX() const
{
    const float width = m_canvas ? m_canvas->GetRect().width : static_cast<float>(Engine::Screen::Width());
    const float left = m_safeArea ? m_safeArea->AnchorMin().x : 0.0f;
    return width * left - width / 2.0f + 60.0f;
}

} // namespace Game
