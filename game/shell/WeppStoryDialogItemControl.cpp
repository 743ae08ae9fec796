/*
 * Plays one story bubble as a chain of routines. Show runs Init, a ShowPage for each page and
 * OutAnimation in that order, while ControlShow plays one page of a bubble whose caller runs Init
 * before it and OutAnimation after it. ShowPage and OnButtonClick meet at mIsDialogShowing: the
 * page raises it once the text has popped in and then waits, and a close lowers it. The mask, the
 * timer and the back key first note themselves in a flag, which Show reads at the end to choose
 * its callbacks. Routines started through Run keep a handle here, so StopDialogRoutines can end
 * them.
 */
#include "game/shell/WeppStoryDialogItemControl.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/model/record/GameGlobalData.h"
#include "game/shell/StoryAnimationData.h"
#include "game/shell/WeppStoryDialogManager.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLanguageSetting.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppLocalization.h"
#include "studio/core/WeppRoot.h"
#include "studio/ui/PopupInput.h"
#include "studio/ui/QzCharacterAnimation.h"

#include <algorithm>

namespace Game {
namespace {

using Engine::Vector3;
namespace Tween = Platform::Tween;

const Engine::TypeRegistrar<WeppStoryDialogItemControl, Engine::Component>
    s_type("WeppStoryDialogItemControl", [](Engine::TypeBuilder<WeppStoryDialogItemControl>& t) {
        using C = WeppStoryDialogItemControl;
        t.Field("m_HeadIcon", &C::m_HeadIcon)
            .Field("m_TextTransform", &C::m_TextTransform)
            .Field("m_Tip", &C::m_Tip)
            .Field("m_Button", &C::m_Button)
            .Field("m_text", &C::m_text)
            .Field("m_NameText", &C::m_NameText)
            .Field("m_Close", &C::m_Close)
            .Field("m_ImageTxtBg", &C::m_ImageTxtBg)
            .Field("m_autoAdjust", &C::m_autoAdjust);
    });

constexpr const char* PageSound = "sound_effect/button_click_14";
constexpr float SlideOffset = 1000;
constexpr float SlideTime = 0.3f;
constexpr float PopTime = 0.3f;
// Slightly longer than PopTime, so the pop tween has run its 0.3 seconds before the page goes on.
constexpr float PopWait = 0.31f;
constexpr float TextPadding = 40;

void SetActive(Engine::SceneObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// The bubble enters and leaves on the side its resting x lies on: 200 gives 1200, -200 gives
// -1200, and 0 counts as the right side and gives 1000.
float OffScreenX(const WeppStoryDialogDataModel& data)
{
    const float x = data.itemRootPosition.x;
    return x >= 0 ? x + SlideOffset : x - SlideOffset;
}

// Where a bubble asked to rest at `at` along one axis (0: x, 1: y) comes to: moved in just enough
// that the bubble and what it shows beside it (its direct children: the presenter, the name plate)
// stay inside the dialog layer, so a point near an edge never leaves half of it off the screen. A
// bubble larger than the layer is centred on it; without a rect on the bubble or its layer the
// point is kept.
float RestAlong(const Engine::Transform& bubble, float at, int axis)
{
    const Engine::Transform* layerTransform = bubble.Parent();
    auto* layer = layerTransform ? layerTransform->GetSceneObject().GetComponent<Engine::RectTransform>() : nullptr;
    auto* own = bubble.GetSceneObject().GetComponent<Engine::RectTransform>();
    if (!layer || !own)
        return at;
    auto lowOf = [axis](const Engine::Rect& r) { return axis == 0 ? r.XMin() : r.YMin(); };
    auto highOf = [axis](const Engine::Rect& r) { return axis == 0 ? r.XMax() : r.YMax(); };
    // The extent is measured from the bubble's own origin. With a layer from -400 to 400, a bubble
    // from -150 to 150 and a child at -200 reaching 50 to each side, low becomes -250 and high
    // stays 150. The origin may then rest between -150 and 250, so a wish for -300 ends at -150.
    float low = lowOf(own->GetRect()), high = highOf(own->GetRect());
    for (int i = 0; i < bubble.ChildCount(); ++i) {
        const Engine::Transform* child = bubble.GetChild(i);
        auto* rect = child->GetSceneObject().GetComponent<Engine::RectTransform>();
        // Hidden children take no room, so name plate and head have to be switched on or off
        // before the slide-in asks for a resting place.
        if (!rect || !child->GetSceneObject().ActiveSelf())
            continue;
        const float offset = axis == 0 ? child->LocalPosition().x : child->LocalPosition().y;
        low = std::min(low, offset + lowOf(rect->GetRect()));
        high = std::max(high, offset + highOf(rect->GetRect()));
    }
    const Engine::Rect area = layer->GetRect();
    const float least = lowOf(area) - low, most = highOf(area) - high;
    // This must come before std::clamp, whose result is undefined when the lower bound exceeds the
    // upper. An extent from -500 to 500 in a layer from -400 to 400 gives 100 and -100, and so
    // rests at 0.
    if (least > most)
        return (least + most) / 2;
    return std::clamp(at, least, most);
}

// An index outside the pages answers an empty text. Show relies on this to put up its one empty
// page for a record without pages.
std::string PageText(const WeppStoryDialogDataModel& data, int index)
{
    if (index < 0 || index >= static_cast<int>(data.contentTexts.size()))
        return {};
    return Quorvane::GameLocalization::Get(data.contentTexts[static_cast<size_t>(index)]);
}

} // namespace

void WeppStoryDialogItemControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(backButtonService)(gameGlobalData);
}

void WeppStoryDialogItemControl::Awake()
{
    GameView::Awake();
    // A tap on the bubble, or on its own button, closes the page.
    if (auto* bubble = GetComponent<Engine::Button>())
        bubble->OnClick().AddListener([this]() { OnButtonClick(); });
    // Should one tap reach both buttons, the second call finds mIsDialogShowing already lowered
    // and does nothing.
    if (Engine::Image* image = m_Button.Get())
        if (auto* own = image->GetComponent<Engine::Button>())
            own->OnClick().AddListener([this]() { OnButtonClick(); });
}

// The routines may run on the manager and the tweens are held by the tween library, so both are
// ended here before the base class tears down. The three CancelAll calls match the three objects
// this class animates: the bubble, its text block and its camera.
void WeppStoryDialogItemControl::OnDestroy()
{
    if (Engine::Image* head = m_HeadIcon.Get())
        head->SetSprite(nullptr);
    m_Button.Reset();
    UnSubscribeFromBackButtonEvent();
    StopDialogRoutines();
    Tween::CancelAll(GetSceneObject());
    if (Engine::SceneObject* text = m_TextTransform.Get())
        Tween::CancelAll(text);
    if (Engine::SceneObject* camera = BubbleCamera())
        Tween::CancelAll(camera);
    GameView::OnDestroy();
}

void WeppStoryDialogItemControl::SubscribeToBackButtonEvent()
{
    // Makes repeated calls harmless: ControlShow subscribes again for each page, and OnDestroy
    // unsubscribes whether or not a page was listening.
    if (m_subscribed)
        return;
    m_subscribed = true;
    // A bubble made outside the game context still hears the key.
    if (!backButtonService)
        backButtonService = Engine::FindObjectOfType<Vostrel::BackButtonService>();
    Quorvane::PopupInput::SubscribeToBackButton(backButtonService, this);
}

void WeppStoryDialogItemControl::UnSubscribeFromBackButtonEvent()
{
    if (!m_subscribed)
        return;
    m_subscribed = false;
    Quorvane::PopupInput::UnSubscribeFromBackButton(backButtonService, this);
}

bool WeppStoryDialogItemControl::HandleBackButtonPress() { return ProcessBackkeyEvent(); }

bool WeppStoryDialogItemControl::ProcessBackkeyEvent()
{
    // isBackButtonClose also works as a latch: a second press does nothing until ClearCloseCauses
    // runs between pages. After the last page of Show it stays set, so Show can still read it.
    if (isBackButtonResponse && mIsDialogShowing && !isBackButtonClose) {
        isBackButtonClose = true;
        Engine::Debug::LogError("ProcessBackkeyEvent");
        OnButtonClick();
    }
    // Taken either way: the screens below never see the key while a bubble listens.
    return true;
}

Engine::RoutineHandle WeppStoryDialogItemControl::StartShow(StoryDialogData data, Action pButtonClose, Action pClose)
{
    return Run(Show(std::move(data), std::move(pButtonClose), std::move(pClose)));
}

void WeppStoryDialogItemControl::StopDialogRoutines()
{
    // The list is emptied before the first routine is stopped, so a call that comes back here or
    // into Run meanwhile does not change the vector being walked.
    std::vector<Engine::RoutineHandle> running;
    running.swap(m_routines);
    for (const Engine::RoutineHandle& handle : running)
        StopRoutine(handle);
    // Covers routines that Run started on the bubble itself because there was no manager.
    StopAllRoutines();
    m_autoCloseRoutine = {};
    m_tipRoutine = {};
}

Engine::RoutineHandle WeppStoryDialogItemControl::Run(Engine::Routine routine)
{
    WeppStoryDialogManager* manager = WeppStoryDialogManager::Instance();
    Engine::Component* owner = manager ? static_cast<Engine::Component*>(manager) : this;
    Engine::RoutineHandle handle = owner->StartRoutine(std::move(routine));
    // Finished handles are dropped at each start, so the list does not grow with the number of
    // pages. A routine already done when StartRoutine returns is not kept at all.
    std::erase_if(m_routines, [](const Engine::RoutineHandle& h) { return h.IsDone(); });
    if (!handle.IsDone())
        m_routines.push_back(handle);
    return handle;
}

Engine::Routine WeppStoryDialogItemControl::Show(StoryDialogData data, Action pButtonClose, Action pClose)
{
    if (!data)
        co_return;
    // Subscribed before the slide-in: a back press during it is taken from the screens below but
    // closes nothing, since no page shows yet.
    if (data->backEvent)
        SubscribeToBackButtonEvent();
    co_yield Init(data);
    // A record given no pages at all still shows one empty page, as a fresh record does.
    const int pages = std::max(1, static_cast<int>(data->contentTexts.size()));
    for (int i = 0; i < pages; ++i) {
        co_yield ShowPage(data, i, true);
        // Holds for each page but the last. With three pages the flags are cleared after pages 0
        // and 1 and kept after page 2, because the choice of callbacks below depends on how that
        // one closed.
        if (pages - i > 1)
            ClearCloseCauses();
    }
    co_yield OutAnimation(data);
    UnSubscribeFromBackButtonEvent();
    // pButtonClose is for a last page closed by a tap on the bubble or its button, and only if the
    // record shows the button. pClose runs after it for any kind of close.
    if (!isAutoClose && !isClickMaskClose && !isBackButtonClose && data->buttonEnable && pButtonClose)
        pButtonClose();
    if (pClose)
        pClose();
}

Engine::Routine WeppStoryDialogItemControl::ShowPage(StoryDialogData data, int index, bool adjustBackground)
{
    Engine::Text* text = m_text.Get();
    if (text)
        text->SetText(PageText(*data, index));
    Engine::RectTransform* background = m_ImageTxtBg.Get();
    if (adjustBackground && m_autoAdjust && background && text) {
        // The background only grows. At a height of 100 a text that prefers 90 exceeds the 60 left
        // inside the padding, so the height becomes 130; a shorter later page keeps that height.
        const float preferred = text->PreferredHeight();
        const Engine::Vector2 size = background->SizeDelta();
        if (preferred > size.y - TextPadding)
            background->SetSizeDelta({size.x, preferred + TextPadding});
    }
    Quorvane::WeppAudio::PlaySound(PageSound);
    if (Engine::SceneObject* block = m_TextTransform.Get()) {
        block->GetTransform().SetLocalScale(Vector3::Zero());
        Tween::Scale(block, Vector3::One(), PopTime).SetEase(Tween::Ease::OutBack);
    }
    co_yield Engine::WaitForSeconds{PopWait};
    // Raised only after the pop-in, so taps, mask clicks and back presses during the first 0.31
    // seconds of a page do not close it.
    mIsDialogShowing = true;
    // Both timers count from the end of the pop-in. An autoCloseTime of 8 therefore closes the
    // page about 8.3 seconds after its text was set.
    if (data->autoClose)
        m_autoCloseRoutine = Run(AutoClose(data));
    if (data->tipEnable)
        m_tipRoutine = Run(ShowTip(data));
    while (mIsDialogShowing)
        co_yield nullptr;
    if (Engine::SceneObject* block = m_TextTransform.Get())
        Tween::Scale(block, Vector3::Zero(), PopTime).SetEase(Tween::Ease::Linear);
    // Lets the text shrink away before the next page replaces it or the bubble slides out.
    co_yield Engine::WaitForSeconds{PopWait};
}

Engine::Routine WeppStoryDialogItemControl::Init(StoryDialogData data)
{
    if (!data)
        co_return;
    mCanClickMaskClose = data->canClickMaskClose;
    m_ButtonClickAction = data->m_buttonClickAction;
    isBackButtonResponse = data->BackEventResponse;
    // Only the hiding is done here: a record that allows closing leaves m_Close at the scale the
    // template gave it.
    if (!data->canClickDialogClose)
        SetDialogCloseState(false);
    Engine::Image* buttonImage = m_Button.Get();
    // Shown before its place is read: a hidden element sits at its rect's place only once shown.
    if (buttonImage)
        buttonImage->GetSceneObject()->SetActive(data->buttonEnable);
    // Cleared first, so a bubble initialised again without a button does not keep the earlier
    // place. A button at (100, -60) puts the tip at (150, -85); both are local positions, so tip
    // and button need the same parent for this to lie beside the button.
    m_tipPlace.reset();
    if (data->buttonEnable && buttonImage && m_Tip)
        m_tipPlace = buttonImage->GetTransform().LocalPosition() + Vector3{50, -25, 0};
    if (Engine::Text* name = m_NameText.Get()) {
        // The parent of the name text is taken for the plate and hidden with it when the name is
        // empty. A template must therefore give the text a plate of its own: directly under the
        // bubble, an empty name would switch off the bubble itself.
        Engine::Transform* plate = name->GetTransform().Parent();
        Engine::SceneObject* plateObject = plate ? &plate->GetSceneObject() : name->GetSceneObject();
        if (data->name.empty()) {
            plateObject->SetActive(false);
        } else {
            plateObject->SetActive(true);
            name->SetText(data->name);
        }
    }
    SetActive(m_Tip.Get(), false);
    if (Engine::Image* head = m_HeadIcon.Get()) {
        std::shared_ptr<Engine::Sprite> sprite;
        if (!data->headIconPath.empty()) {
            sprite = Quorvane::WeppLoad::LoadAsset<Engine::Sprite>(data->headIconPath);
            if (!sprite)
                Engine::Debug::LogError("WeppStoryDialogItemControl: no head sprite at '" + data->headIconPath +
                                        "'; the head stays hidden");
        }
        // An empty path and a failed load both hide the head. Its state and native size are
        // settled before InAnimation, because RestAlong counts the active direct children.
        head->GetSceneObject()->SetActive(sprite != nullptr);
        if (sprite) {
            head->SetSprite(sprite);
            head->SetNativeSize();
        }
    }
    if (Engine::Text* text = m_text.Get())
        text->SetFontSize(Quorvane::WeppLanguageSetting::Language() == WeppLanguage::English ? data->englishFontSize
                                                                                             : data->chineseFontSize);
    GetTransform().SetLocalScale(Vector3::One());
    // At zero scale the text stays unseen while the bubble slides in; ShowPage scales it up once
    // its page is set.
    if (Engine::SceneObject* block = m_TextTransform.Get()) {
        block->GetTransform().SetLocalPosition(data->TextRootPosition);
        block->GetTransform().SetLocalScale(Vector3::Zero());
    }
    // A speaker without a head sprite stands beside the bubble's camera before the bubble slides in.
    if (!data->isUIRole)
        CreateRole(data);
    co_yield InAnimation(data);
}

// Unlike Show, this runs no callbacks, leaves the background's height alone and clears the close
// causes after its page. Init must have run on the bubble before, as the scale, font size and
// close settings come from there.
Engine::Routine WeppStoryDialogItemControl::ControlShow(StoryDialogData data, int index)
{
    StopTimers();
    if (!data || index < 0 || index >= static_cast<int>(data->contentTexts.size()) || PageText(*data, index).empty())
        co_return;
    if (data->backEvent)
        SubscribeToBackButtonEvent();
    co_yield ShowPage(data, index, false);
    UnSubscribeFromBackButtonEvent();
    ClearCloseCauses();
}

Engine::Routine WeppStoryDialogItemControl::AutoClose(StoryDialogData data)
{
    co_yield Engine::WaitForSeconds{data->autoCloseTime};
    // A page closed in the meantime must not be marked as closed by the timer. OnButtonClick is
    // the last step because it stops the timers, this routine among them.
    if (mIsDialogShowing) {
        isAutoClose = true;
        OnButtonClick();
    }
}

Engine::Routine WeppStoryDialogItemControl::ShowTip(StoryDialogData data)
{
    co_yield Engine::WaitForSeconds{data->tipDelayTime};
    if (Engine::SceneObject* tip = m_Tip.Get()) {
        tip->SetActive(true);
        // Placed once shown: an element that first shows takes its rect's own place.
        if (m_tipPlace)
            tip->GetTransform().SetLocalPosition(*m_tipPlace);
    }
}

Engine::Routine WeppStoryDialogItemControl::InAnimation(StoryDialogData data)
{
    const Vector3 root = data->itemRootPosition;
    // The height is set at once and only x is animated. A wished x of 300 starts at 1300 and
    // slides to 300, or to the nearest x at which the bubble fits its layer.
    GetTransform().SetLocalPosition({OffScreenX(*data), RestAlong(GetTransform(), root.y, 1), root.z});
    Tween::MoveLocalX(GetSceneObject(), RestAlong(GetTransform(), root.x, 0), SlideTime);
    if (!data->isUIRole)
        if (Engine::SceneObject* camera = BubbleCamera())
            Tween::MoveLocalX(camera, 0, SlideTime);
    co_yield Engine::WaitForSeconds{SlideTime};
}

Engine::Routine WeppStoryDialogItemControl::OutAnimation(StoryDialogData data)
{
    Tween::MoveLocalX(GetSceneObject(), OffScreenX(*data), SlideTime);
    // The camera moves away from the speaker that CreateRole placed: on the left the speaker
    // stands at x -15 and the camera goes from 0 to 15, which widens the gap from 15 to 30. Only
    // Left counts as left; Left01 and Lefe_Small take the other branch, as they do in CreateRole.
    if (!data->isUIRole)
        if (Engine::SceneObject* camera = BubbleCamera())
            Tween::MoveLocalX(camera, data->ItemPerfabType == StoryPerfabType::Left ? 15.0f : -15.0f, SlideTime);
    co_yield Engine::WaitForSeconds{SlideTime};
}

void WeppStoryDialogItemControl::OnButtonClick()
{
    if (!mIsDialogShowing)
        return;
    Quorvane::WeppAudio::PlaySound(PageSound);
    // Lowered before the action below is called, so an action that closes the dialog again returns
    // at the first check and does not recurse. ShowPage notices the change when it next resumes.
    mIsDialogShowing = false;
    if (GetSceneObject()->ActiveInHierarchy())
        StopTimers();
    SetActive(m_Tip.Get(), false);
    if (m_ButtonClickAction)
        m_ButtonClickAction();
}

void WeppStoryDialogItemControl::OnMaskClick()
{
    // The cause is noted only for a page that really closes. A tap during the pop-in would
    // otherwise mark the page, and Show would later leave out pButtonClose.
    if (mCanClickMaskClose && mIsDialogShowing) {
        isClickMaskClose = true;
        OnButtonClick();
    }
}

void WeppStoryDialogItemControl::SetDialogCloseState(bool show)
{
    // Hidden by scale, so the object itself stays active.
    if (Engine::SceneObject* close = m_Close.Get())
        close->GetTransform().SetLocalScale(show ? Vector3::One() : Vector3::Zero());
}

void WeppStoryDialogItemControl::StopTimers()
{
    StopRoutine(m_autoCloseRoutine);
    StopRoutine(m_tipRoutine);
    // Emptied so that a later call does not act on the handles of an earlier page.
    m_autoCloseRoutine = {};
    m_tipRoutine = {};
}

void WeppStoryDialogItemControl::ClearCloseCauses()
{
    isClickMaskClose = false;
    isAutoClose = false;
    isBackButtonClose = false;
}

Engine::SceneObject* WeppStoryDialogItemControl::BubbleCamera() const
{
    auto* camera = GetSceneObject()->GetComponentInChildren<Engine::Camera>(true);
    return camera ? camera->GetSceneObject() : nullptr;
}

void WeppStoryDialogItemControl::CreateRole(const StoryDialogData& data)
{
    if (!data || !data->headIconPath.empty())
        return;
    Engine::SceneObject* camera = BubbleCamera();
    if (!camera)
        return;
    // A role control set on the component comes first; the context is asked only without one, and
    // only if it has a binding.
    Quorvane::WeppRoleControl* roles = roleControl.Get();
    Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
    if (!roles && context && context->GetInjectionBinder().HasBinding<Quorvane::WeppRoleControl>())
        roles = context->GetInjectionBinder().GetInstance<Quorvane::WeppRoleControl>().get();
    if (!roles || !gameGlobalData) {
        Engine::Debug::LogError("WeppStoryDialogItemControl->CreateRole: no role control or global data; no speaker");
        return;
    }
    const std::optional<std::string> configId = gameGlobalData->GetRoleConfigID(data->gameRoleID);
    if (!configId)
        return;
    Engine::Transform* beside = camera->GetTransform().Parent();
    // The speaker is looked up by its config id among the camera's siblings, so a second Init does
    // not add the same speaker twice.
    if (!beside || beside->Find(*configId))
        return;
    Quorvane::WeppRoleEntity* role = roles->CreateTempRole(*configId, *configId, beside, false);
    if (!role)
        return;
    const bool left = data->ItemPerfabType == StoryPerfabType::Left;
    Engine::Transform& placed = role->GetTransform();
    placed.SetLocalScale(Vector3::One() * 30.0f);
    placed.SetLocalPosition(left ? Vector3{-15, -40, 50} : Vector3{16, -40, 50});
    placed.SetLocalEulerAngles({0, left ? 145.0f : -145.0f, 0});
    if (Quorvane::QzCharacterAnimation* animation = role->Animation()) {
        auto speaker = std::make_shared<StoryAnimationData>();
        speaker->SetPoseEnable(true);
        animation->SetAnimationData(speaker);
    }
}

} // namespace Game
