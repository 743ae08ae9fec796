/*
 * Runs an age wheel in a popup, an underlined skip link and a button for the SDK's privacy
 * settings. Pointer events enter through GameAgeGateDragView, whose signals call the manager's
 * handlers. A drag moves the rows at once; a tap, an arrow or a release sets the roller's offset
 * and a flag, and Update works that offset off. Both routes go through MoveRows, which has
 * CheckoutItemPos wrap and restyle each row. SetCurAge then reads the centred row into curAge
 * after building and after each scroll step, and the buttons and back key act on that value.
 */
#include "publishing/views/GameAgeGateViews.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/NumberFormat.h"
#include "platform/tween/Tweens.h"
#include "publishing/sdk/QvPServices.h"
#include "publishing/views/WeppGcGpgsService.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLocalization.h"
#include "studio/ui/WeppUINormalButton.h"

#include <cmath>

namespace Vostrel::Publishing {
namespace {

const Engine::TypeRegistrar<GameAgeGateDragView, Engine::Component, Engine::IPointerClickHandler,
                            Engine::IBeginDragHandler, Engine::IDragHandler, Engine::IEndDragHandler>
    s_dragView("GameAgeGateDragView", [](Engine::TypeBuilder<GameAgeGateDragView>& t) {
        t.Field("enableClick", &GameAgeGateDragView::enableClick).Field("targetAge", &GameAgeGateDragView::targetAge);
    });

using Manager = GameAgeGateManagerView;
const Engine::TypeRegistrar<Manager, Engine::Component, Quorvane::WeppGenericPopupBase>
    s_manager("GameAgeGateManagerView", [](Engine::TypeBuilder<Manager>& t) {
        // The member is declared in a base class, so its plain address has the base's
        // pointer-to-member type; the cast makes it one of Manager, like the fields that follow.
        t.Field("m_PopupKey", static_cast<std::string Manager::*>(&Manager::m_PopupKey))
            .Field("minAge", &Manager::minAge)
            .Field("maxAge", &Manager::maxAge)
            .Field("scaleParent", &Manager::scaleParent)
            .Field("scrollRect", &Manager::scrollRect)
            .Field("ageItem", &Manager::ageItem)
            .Field("curAge", &Manager::curAge)
            .Field("itemSizeY", &Manager::itemSizeY)
            .Field("dragRolerTrans", &Manager::dragRolerTrans)
            .Field("disableOkButton", &Manager::disableOkButton)
            .Field("imageBgUI", &Manager::imageBgUI)
            .Field("fromColor", &Manager::fromColor)
            .Field("toColor", &Manager::toColor)
            .Field("clickScrollSpeed", &Manager::clickScrollSpeed)
            .Field("dragScrollSpeed", &Manager::dragScrollSpeed)
            .Field("dragFactor", &Manager::dragFactor);
    });

const Engine::TypeRegistrar<TextUnderLine, Engine::Component>
    s_underline("TextUnderLine", [](Engine::TypeBuilder<TextUnderLine>& t) {
        t.Field("originText", &TextUnderLine::originText).Field("underlineText", &TextUnderLine::underlineText);
    });

const Engine::TypeRegistrar<PrivacySettingsButton, Engine::Component, Engine::IPointerClickHandler>
    s_privacy("PrivacySettingsButton", [](Engine::TypeBuilder<PrivacySettingsButton>& t) {
        t.Field("m_OriginPrivacyPolicy", &PrivacySettingsButton::m_OriginPrivacyPolicy)
            .Field("m_OriginTermsofUes", &PrivacySettingsButton::m_OriginTermsofUes);
    });

constexpr float OpenTime = 0.4f;

float LocalY(const Engine::SceneObject& row) { return row.GetTransform().LocalPosition().y; }

GameAgeGateDragView* DragViewOf(Engine::SceneObject* row)
{
    return row ? row->GetComponent<GameAgeGateDragView>() : nullptr;
}

} // namespace

// ---- GameAgeGateDragView ----

void GameAgeGateDragView::OnPointerClick(Engine::PointerEventData&)
{
    // The flag is tested before enableClick, so the click that ends a drag uses it up even while
    // clicks are turned off.
    if (haveDraged) {
        haveDraged = false;
        return;
    }
    if (enableClick)
        onClickSignal.Fire(GetSceneObject());
}

void GameAgeGateDragView::OnBeginDrag(Engine::PointerEventData& eventData)
{
    haveDraged = true;
    onBeginDragSignal.Fire(eventData);
}

void GameAgeGateDragView::OnDrag(Engine::PointerEventData& eventData) { onDragSignal.Fire(eventData); }

void GameAgeGateDragView::OnEndDrag(Engine::PointerEventData& eventData) { onEndDragSignal.Fire(eventData); }

void GameAgeGateDragView::ClearListeners()
{
    onClickSignal.Clear();
    onBeginDragSignal.Clear();
    onDragSignal.Clear();
    onEndDragSignal.Clear();
}

// ---- GameAgeGateManagerView: life cycle ----

void GameAgeGateManagerView::OnRegister()
{
    WeppGenericPopupBase::OnRegister();
    InitAgeItems();
}

void GameAgeGateManagerView::OnUnRegister()
{
    // Drops the handlers that Subscribe added, so rows still alive after this no longer call into
    // the popup. DragViewOf gives null for a row that is gone, which skips it.
    for (const auto& row : ageGateItemList)
        if (GameAgeGateDragView* view = DragViewOf(row.Get()))
            view->ClearListeners();
    if (GameAgeGateDragView* background = DragViewOf(imageBgUI.Get()))
        background->ClearListeners();
    scaleParent.Reset();
    scrollRect.Reset();
    ageItem.Reset();
    WeppGenericPopupBase::OnUnRegister();
}

void GameAgeGateManagerView::Start()
{
    // Without a context to register with (a popup made outside the game) the wheel is built here.
    InitAgeItems();
    WeppGenericPopupBase::Start();
    if (Engine::SceneObject* background = imageBgUI.Get()) {
        // A camera set beforehand is kept. Otherwise the root canvas's camera is taken, since the
        // background may sit in a nested canvas; with no canvas at all uiCamera stays empty and
        // ScreenToWorld copes with that.
        if (!uiCamera)
            if (auto* canvas = background->GetComponentInParent<Engine::Canvas>())
                uiCamera = canvas->RootCanvas() ? canvas->RootCanvas()->WorldCamera() : canvas->WorldCamera();
        // The background passes on drags but not clicks: OnRowClick scrolls to the clicked
        // object's own height, which only makes sense for a row.
        if (GameAgeGateDragView* view = DragViewOf(background))
            Subscribe(*view, false);
    }
}

void GameAgeGateManagerView::ShowPopup()
{
    if (m_NeedAudio && soundManagerPop)
        soundManagerPop->PlaySound({"showPopupAudio"}, Vostrel::SoundLayer::Main, false);
    GetSceneObject()->SetActive(true);
    if (!m_ScaleParent)
        m_ScaleParent = scaleParent;
    Engine::SceneObject* panel = scaleParent.Get();
    if (!panel)
        return;
    // The panel must be at zero before the tween starts, as the tween grows it from its current
    // scale. Ignoring the time scale lets the popup open while game time is stopped.
    panel->GetTransform().SetLocalScale(Engine::Vector3::Zero());
    Platform::Tween::Scale(panel, Engine::Vector3::One(), OpenTime)
        .SetEase(Platform::Tween::Ease::OutBack)
        .SetIgnoreTimeScale(true);
}

// ---- the wheel ----

Engine::Transform* GameAgeGateManagerView::ItemUIParent() const
{
    return scrollRect ? &scrollRect->GetTransform() : &GetTransform();
}

void GameAgeGateManagerView::InitAgeItems()
{
    // OnRegister and Start both call this. The guard keeps the second call from adding another set
    // of rows with their own subscriptions.
    if (m_built)
        return;
    // Set before the template check, so a missing template is logged once and building is not
    // tried again.
    m_built = true;
    if (!scaleParent)
        scaleParent = GetSceneObject();
    Engine::SceneObject* templ = ageItem.Get();
    if (!templ) {
        Engine::Debug::LogError("GameAgeGateManagerView: no age row template; the wheel stays empty");
        return;
    }
    // The incoming curAge only decides where the blank row goes and how the rows are first placed.
    // The member then holds -1 until SetCurAge reads the centred row at the end.
    const int entryAge = curAge;
    curAge = -1;
    Engine::Transform* parent = ItemUIParent();
    int q = minAge;
    bool walking = true;
    // The limit is tested after the body, so at least one row is made. The loop stops after the
    // row for maxAge or the one for LastAge, whichever comes first; with maxAge 99 the last row is
    // 81.
    while (walking) {
        Engine::SceneObject* row = Engine::Instantiate(*templ, parent, false);
        row->SetName(templ->Name() + "_" + std::to_string(q));
        row->SetActive(true);
        row->GetTransform().SetLocalScale(Engine::Vector3::One());
        if (auto* rect = row->GetComponent<Engine::RectTransform>())
            rect->SetSizeDelta({rect->SizeDelta().x, itemSizeY});
        ageGateItemList.emplace_back(row);
        const int n = static_cast<int>(ageGateItemList.size());
        // Rows are laid downwards with rising age. With minAge 1, curAge 1 and rows 60 high, the
        // blank row is at 0, age 1 at -60 and age 2 at -120.
        row->GetTransform().SetLocalPosition({0, itemSizeY * static_cast<float>(entryAge - n), 0});
        // The wrap distances are still 0 here, so this call leaves the row in place. The real
        // wrapping waits for the pass after the loop, when the number of rows is known.
        CheckoutItemPos(*row);

        auto* text = row->GetComponentInChildren<Engine::Text>();
        GameAgeGateDragView* view = DragViewOf(row);
        if (!view)
            view = row->AddComponent<GameAgeGateDragView>();
        view->targetAge = q;
        if (text)
            text->SetText(std::to_string(q));
        // The blank row is an extra one ahead of the starting age, not a replacement for it.
        // Stepping q back makes the next turn build the same age as a normal row: for curAge 1, q
        // goes 1, 0, 1. Without setDefaultAge that next turn would be blank again and the loop
        // would never move on.
        if (q == entryAge && !setDefaultAge) {
            if (text)
                text->SetText("--");
            view->targetAge = -1;
            --q;
            setDefaultAge = true;
        }
        Subscribe(*view, true);
        // Only the label changes; targetAge keeps the number itself, so centring "80+" gives
        // curAge 81.
        if (q >= LastAge) {
            if (text)
                text->SetText("80+");
            break;
        }
        const int previous = q;
        ++q;
        walking = previous < maxAge;
    }
    const float count = static_cast<float>(ageGateItemList.size());
    // The limits lie two rows further apart than the rows' own length, so a row that has just
    // wrapped lands inside them and is not sent straight back. With 82 rows of 60, limitPosY is
    // 2520 and totalLengthY 4921: a row at -2580 goes to 2341, and the last one, at -4860, goes to
    // 61, just above the row at 0.
    limitPosY = itemSizeY * (count + 2) * 0.5f;
    totalLengthY = itemSizeY * count + 1;
    if (Engine::SceneObject* roller = dragRolerTrans.Get())
        roller->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    for (const auto& row : ageGateItemList)
        CheckoutItemPos(*row.Get());
    SetCurAge();
}

void GameAgeGateManagerView::CheckoutItemPos(Engine::SceneObject& row)
{
    Engine::Transform& transform = row.GetTransform();
    Engine::Vector3 local = transform.LocalPosition();
    if (local.y < -limitPosY)
        local.y += totalLengthY;
    else if (local.y > limitPosY)
        local.y -= totalLengthY;
    transform.SetLocalPosition(local);

    const float distance = std::fabs(local.y);
    // The first call only notes which row is nearest, without a sound. After that a tick plays
    // when a different row comes within a fifth of a row of the centre, 12 units for rows of 60;
    // remembering the row keeps it from ticking on every frame it stays there.
    if (!m_TempCurItem) {
        Engine::SceneObject* nearest = nullptr;
        for (const auto& other : ageGateItemList)
            if (other && (!nearest || std::fabs(LocalY(*other)) < std::fabs(LocalY(*nearest))))
                nearest = other.Get();
        m_TempCurItem = nearest;
    } else if (distance < 0.2f * itemSizeY && m_TempCurItem.Get() != &row) {
        m_TempCurItem = &row;
        Quorvane::WeppAudio::PlayOnTarget(&row, TickSound, false);
    }

    // b is 0 at the centre and 1 from one row away outwards. A row 30 units off with rows of 60
    // gets b 0.5, so its text has scale 1.1 and a colour halfway between toColor at the centre and
    // fromColor. A zero row height gives 0 instead of a division by zero.
    const float b = Engine::Mathf::Clamp01(itemSizeY > 0 ? distance / itemSizeY : 0);
    if (auto* text = row.GetComponentInChildren<Engine::Text>()) {
        const float scale = 1.2f - 0.2f * b;
        text->GetTransform().SetLocalScale({scale, scale, scale});
        text->SetColor({toColor.r + (fromColor.r - toColor.r) * b, toColor.g + (fromColor.g - toColor.g) * b,
                        toColor.b + (fromColor.b - toColor.b) * b, toColor.a + (fromColor.a - toColor.a) * b});
    }
}

void GameAgeGateManagerView::SetCurAge()
{
    // Picks the row with the smallest distance from 0; on a tie the earlier one in the list stays.
    // With no rows, or no drag view on the nearest, curAge and the cover keep their state.
    Engine::SceneObject* nearest = nullptr;
    for (const auto& row : ageGateItemList)
        if (row && (!nearest || std::fabs(LocalY(*row)) < std::fabs(LocalY(*nearest))))
            nearest = row.Get();
    GameAgeGateDragView* view = DragViewOf(nearest);
    if (!view)
        return;
    curAge = view->targetAge;
    if (Engine::SceneObject* cover = disableOkButton.Get())
        cover->SetActive(curAge < 0);
}

void GameAgeGateManagerView::MoveRows(float deltaY)
{
    for (const auto& row : ageGateItemList) {
        Engine::SceneObject* object = row.Get();
        if (!object)
            continue;
        Engine::Transform& transform = object->GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() + Engine::Vector3::Up() * deltaY);
        CheckoutItemPos(*object);
    }
}

bool GameAgeGateManagerView::ScrollStep(float speed)
{
    Engine::SceneObject* roller = dragRolerTrans.Get();
    if (!roller)
        return false;
    Engine::Transform& transform = roller->GetTransform();
    const float before = transform.LocalPosition().y;
    // The step is a share of the remaining distance, so the scroll slows as it nears home. At
    // speed 15 and a 0.02 s frame the share is 0.3: a roller at 60 goes to 42 and the rows move by
    // -18. The clamp stops a long frame from overshooting 0.
    Engine::Vector3 local = Engine::Vector3::Lerp(transform.LocalPosition(), Engine::Vector3::Zero(),
                                                  Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * speed));
    bool going = true;
    // A shrinking share never quite reaches 0, so the last bit is closed in one jump. The rows get
    // that remainder too, which leaves the target row at the centre.
    if (std::fabs(local.y) < 0.05f) {
        local = Engine::Vector3::Zero();
        going = false;
    }
    transform.SetLocalPosition(local);
    MoveRows(transform.LocalPosition().y - before);
    SetCurAge();
    return going;
}

void GameAgeGateManagerView::Update()
{
    // Both kinds of scroll use the same roller and differ only in speed. A missing roller also
    // ends the scroll, as ScrollStep then returns false.
    if (clickToScrollItems && !ScrollStep(clickScrollSpeed))
        clickToScrollItems = false;
    if (dragToScrollitems && !ScrollStep(dragScrollSpeed))
        dragToScrollitems = false;
}

// ---- taps, arrows and drags ----

void GameAgeGateManagerView::Subscribe(GameAgeGateDragView& view, bool rowClicks)
{
    // The handlers hold a Ref and look the popup up on each call, so one that fires after the
    // popup is gone does nothing. Each call adds new handlers, so subscribing a view twice would
    // apply every drag twice.
    Engine::Ref<GameAgeGateManagerView> self(this);
    if (rowClicks)
        view.onClickSignal.Subscribe([self](Engine::SceneObject* row) {
            if (auto* popup = self.Get())
                popup->OnRowClick(row);
        });
    view.onBeginDragSignal.Subscribe([self](Engine::PointerEventData& data) {
        if (auto* popup = self.Get())
            popup->OnBeginDrag(data);
    });
    view.onDragSignal.Subscribe([self](Engine::PointerEventData& data) {
        if (auto* popup = self.Get())
            popup->OnDrag(data);
    });
    view.onEndDragSignal.Subscribe([self](Engine::PointerEventData& data) {
        if (auto* popup = self.Get())
            popup->OnEndDrag(data);
    });
}

void GameAgeGateManagerView::OnRowClick(Engine::SceneObject* row)
{
    Engine::SceneObject* roller = dragRolerTrans.Get();
    if (!row || !roller)
        return;
    dragToScrollitems = false;
    if (LocalY(*row) != 0)
        clickToScrollItems = true;
    // The roller starts at the tapped row's height, so when it reaches 0 that row has moved just
    // as far and is centred. A row at -120 brings all rows up by 120.
    roller->GetTransform().SetLocalPosition({0, LocalY(*row), 0});
}

Engine::Vector3 GameAgeGateManagerView::ScreenToWorld(Engine::Vector3 screen) const
{
    return uiCamera ? uiCamera->ScreenToWorldPoint(screen) : screen;
}

void GameAgeGateManagerView::OnBeginDrag(Engine::PointerEventData& eventData)
{
    clickToScrollItems = false;
    dragToScrollitems = false;
    isDragItems = true;
    recrodPos = {eventData.position.x, eventData.position.y, 0};
    m_lastFrameMoveY = 0;
}

void GameAgeGateManagerView::OnDrag(Engine::PointerEventData& eventData)
{
    if (!isDragItems)
        return;
    const Engine::Vector3 now{eventData.position.x, eventData.position.y, 0};
    // Pointer travel is measured in world units and divided by the parent's scale to get the rows'
    // local units: 30 world units at scale 0.5 move the rows by 60. The check avoids dividing by
    // almost nothing while the panel is still growing from zero.
    const float scale = ItemUIParent()->LossyScale().y;
    if (std::fabs(scale) > 1e-4f)
        MoveRows((ScreenToWorld(now).y - ScreenToWorld(recrodPos).y) / scale);
    // Only the latest drag event's movement is kept, in screen units, so the fling depends on how
    // the finger moved last and not on the length of the drag.
    m_lastFrameMoveY = now.y - recrodPos.y;
    recrodPos = now;
}

void GameAgeGateManagerView::OnEndDrag(Engine::PointerEventData&)
{
    isDragItems = false;
    Engine::SceneObject* roller = dragRolerTrans.Get();
    if (!roller)
        return;
    // An upward last move of 12 with dragFactor 10 gives 120, so the row nearest -120, two below
    // the centre for aligned rows of 60, becomes the target. Aiming at a real row makes the wheel
    // stop on an age; a last move of 0 settles on the row nearest the centre.
    dragEndSpeed = m_lastFrameMoveY * dragFactor;
    const float rollerY = -dragEndSpeed;
    Engine::SceneObject* target = nullptr;
    for (const auto& row : ageGateItemList)
        if (row && (!target || std::fabs(LocalY(*row) - rollerY) < std::fabs(LocalY(*target) - rollerY)))
            target = row.Get();
    roller->GetTransform().SetLocalPosition({0, target ? LocalY(*target) : 0, 0});
    dragToScrollitems = true;
}

// ---- buttons and the back key ----

void GameAgeGateManagerView::StoreAge(int age)
{
    QvPlugins::QvPPrivacySettings::SetAge(age);
    WeppGcGpgsService::Instance().SetAgeGateAge(age);
}

void GameAgeGateManagerView::OnButtonClickWithButtonName(const std::string& buttonName)
{
    if (buttonName == "AgeGateOK") {
        // -1 marks the blank row and must not be stored as an age, so the popup stays open.
        if (curAge < 0) {
            Engine::Debug::LogWarning("GameAgeGateManagerView: no age is centred; OK waits for one");
            return;
        }
        StoreAge(curAge);
        CloseBtnClick();
    } else if (buttonName == "AgeGateUp" || buttonName == "AgeGateDown") {
        if (Engine::SceneObject* roller = dragRolerTrans.Get()) {
            Engine::Vector3 local = roller->GetTransform().LocalPosition();
            // The offset is added to what the roller still has to cover, so quick presses add up.
            // Up puts the roller one row higher and the rows then move down, which centres the row
            // above, the next lower age.
            local.y += buttonName == "AgeGateUp" ? itemSizeY : -itemSizeY;
            roller->GetTransform().SetLocalPosition(local);
        }
        dragToScrollitems = false;
        clickToScrollItems = true;
    } else if (buttonName == "age_skip") {
        StoreAge(WeppGcGpgsService::SkippedAge);
        CloseBtnClick();
    }
}

bool GameAgeGateManagerView::OnBackButtonPress()
{
    // The blank row's -1 also counts as below 13, so going back with no age chosen takes this path
    // and stores nothing.
    if (curAge < 13) {
        if (backButtonService)
            backButtonService->DefaultBackButtonAction();
        else
            Engine::Application::Quit();
        return false;
    }
    StoreAge(curAge);
    return WeppGenericPopupBase::OnBackButtonPress();
}

// ---- TextUnderLine ----

void TextUnderLine::Start()
{
    if (!originText)
        originText = GetComponent<Engine::Text>();
    Engine::Text* origin = originText.Get();
    Engine::Text* underline = underlineText.Get();
    if (!origin)
        return;
    // The text has to be set before Underline runs, because the underline's length comes from this
    // text's preferred width.
    origin->SetText(Quorvane::GameLocalization::Get(TextKey));
    if (underline)
        Underline();
}

void TextUnderLine::Underline()
{
    Engine::Text* origin = originText.Get();
    Engine::Text* underline = underlineText.Get();
    if (!origin || !underline)
        return;
    if (auto* rect = underline->GetComponent<Engine::RectTransform>()) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    // Placed after the anchors and offsets, since setting those also moves the rectangle.
    underline->GetTransform().SetLocalPosition({0, -8, 0});
    // A single "_" is set first to measure its width, and it stays as the result when the count is
    // 1 or less. A text 100 wide over a unit of 12 gives 8.33, so 8 characters.
    underline->SetText("_");
    const float unit = underline->PreferredWidth();
    if (unit <= 0)
        return;
    const int k = static_cast<int>(Vostrel::NumberFormat::RoundHalfToEven(origin->PreferredWidth() / unit));
    if (k > 1)
        underline->SetText(std::string(static_cast<size_t>(k), '_'));
}

// ---- PrivacySettingsButton ----

void PrivacySettingsButton::Start()
{
    // Apply may switch this object off at once. The subscription lasts until OnDestroy, so a later
    // event can still bring the button back.
    Apply();
    Engine::Ref<PrivacySettingsButton> self(this);
    m_subscription = QvPlugins::QvPPrivacySettings::OnRemoteConsentModeReadyEvent.Subscribe([self](int) {
        if (PrivacySettingsButton* button = self.Get())
            button->Apply();
    });
    auto* button = GetComponent<Quorvane::WeppUINormalButton>();
    if (!button)
        button = GetSceneObject()->AddComponent<Quorvane::WeppUINormalButton>();
    button->handleClick = false;
}

void PrivacySettingsButton::OnDestroy()
{
    QvPlugins::QvPPrivacySettings::OnRemoteConsentModeReadyEvent.Unsubscribe(m_subscription);
    m_subscription = 0;
}

void PrivacySettingsButton::Apply()
{
    // The button and the two older links get opposite states from one answer, so they are not
    // shown together.
    const bool show = QvPlugins::QvPPrivacySettings::ShouldShowPrivacySettings();
    GetSceneObject()->SetActive(show);
    if (Engine::SceneObject* policy = m_OriginPrivacyPolicy.Get())
        policy->SetActive(!show);
    if (Engine::SceneObject* terms = m_OriginTermsofUes.Get())
        terms->SetActive(!show);
}

void PrivacySettingsButton::OnClick() { QvPlugins::QvPPrivacySettings::ShowPrivacySettings(nullptr); }

} // namespace Vostrel::Publishing
