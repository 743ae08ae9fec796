/*
 * Runs the choice among the cover photos, from their flight onto the screen to the pick stored in
 * CoverShootData. Start calls Init, which fits the layout to the screen, fills _photoViewDict and
 * lifts the photos to StartY. ShowPanel then finds the photos through that map and drops them to y
 * 0, so Init has to run first. A tap travels from CSResultItem::OnClick through onPhotoClick to
 * OnPhotoClick, which undoes the earlier pick before it marks the new one.
 */
#include "game/scenes/covershoot/CoverShootResultPopup.h"

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/model/covershoot/CoverShootData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/QzTool.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<CSResultItem, Engine::Component, Quorvane::WeppUINormalButton>
    s_item("CSResultItem", [](Engine::TypeBuilder<CSResultItem>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        // The strings are separate from the member names: renaming a member leaves the registered
        // name as it was, and the two must be kept paired by hand.
        t.Field("m_PhotoID", &CSResultItem::m_PhotoID)
            .Field("m_Selected", &CSResultItem::m_Selected)
            .Field("m_Photo", &CSResultItem::m_Photo)
            .Field("scalePanel", &CSResultItem::scalePanel);
    });
const Engine::TypeRegistrar<CoverShootResultPopup, Engine::Component, Vostrel::GameView>
    s_popup("CoverShootResultPopup", [](Engine::TypeBuilder<CoverShootResultPopup>& t) {
        t.Field("mBtnSave", &CoverShootResultPopup::mBtnSave)
            .Field("m_BtnClose", &CoverShootResultPopup::m_BtnClose)
            .Field("mBtnOk", &CoverShootResultPopup::mBtnOk)
            .Field("mNextButton", &CoverShootResultPopup::mNextButton)
            .Field("m_Root_Low", &CoverShootResultPopup::m_Root_Low)
            .Field("m_Root_High", &CoverShootResultPopup::m_Root_High)
            .Field("_titleTxet", &CoverShootResultPopup::_titleTxet)
            .Field("_itemViews", &CoverShootResultPopup::_itemViews)
            .Field("handTip", &CoverShootResultPopup::handTip)
            .Field("_originScale", &CoverShootResultPopup::_originScale)
            .Field("_focusScale", &CoverShootResultPopup::_focusScale)
            .Field("_offsetX", &CoverShootResultPopup::_offsetX);
    });

constexpr float DeselectSeconds = 0.25f;
constexpr float SelectSeconds = 0.3f;

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* target = object.Get())
        target->SetActive(active);
}

void SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

} // namespace

void CSResultItem::Awake()
{
    // Until the item is picked its own button takes the taps, so the scale panel's button starts
    // disabled.
    WeppUINormalButton::Awake();
    if (Quorvane::WeppUINormalButton* panel = scalePanel.Get())
        panel->SetEnabled(false);
}

void CSResultItem::OnClick()
{
    WeppUINormalButton::OnClick();
    onPhotoClick(this);
}

void CSResultItem::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    if (Engine::Image* photo = m_Photo.Get())
        photo->SetSprite(std::move(sprite));
}

void CSResultItem::SetSelected(bool on)
{
    // The two buttons are switched in opposition, so a picked photo answers through the scale
    // panel and its own OnClick cannot pick it again. SetAbleClick instead gives both the same
    // state.
    if (Quorvane::WeppUINormalButton* panel = scalePanel.Get())
        panel->SetEnabled(on);
    SetEnabled(!on);
    SetActive(m_Selected, on);
}

void CSResultItem::SetAbleClick(bool on)
{
    if (Quorvane::WeppUINormalButton* panel = scalePanel.Get())
        panel->SetEnabled(on);
    SetEnabled(on);
}

// The selection mark doubles as the state; there is no separate flag to keep in step. An item
// without a mark is reported as unselected even after SetSelected(true).
bool CSResultItem::IsSelected() const { return m_Selected && m_Selected->ActiveSelf(); }

void CoverShootResultPopup::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(recordStateModel);
}

void CoverShootResultPopup::Start()
{
    GameView::Start();
    Init();
    StartRoutine(ShowPanel(Engine::Ref<CoverShootResultPopup>(this)));
}

// Besides answering, a true result overwrites the offset and both scales, so it must run before
// Init reads them. The ratio has to exceed WideRatio: 1024 x 768 gives about 1.333 and keeps the
// template's values, while 960 x 640 gives 1.5 and switches to 400, 1.2 and 1.4. A height of zero
// or less counts as not wide, which also avoids the division.
bool CoverShootResultPopup::CheckScreenRatio()
{
    const int height = Engine::Screen::Height();
    if (height <= 0 || static_cast<float>(Engine::Screen::Width()) / static_cast<float>(height) <= WideRatio)
        return false;
    _offsetX = 400;
    _originScale = 1.2f;
    _focusScale = 1.4f;
    return true;
}

void CoverShootResultPopup::Init()
{
    if (!contestData)
        contestData = CoverShootData::Instance();
    SetActive(mBtnOk, false);
    _photoViewDict.clear();
    // The ratio check stands first so that the wide scales are set even when the list does not
    // hold exactly three views; only the moving of the outer photos depends on the count.
    if (CheckScreenRatio() && _itemViews.size() == 3) {
        // The first and last views go to x -400 and 400, and the middle one keeps its place. The
        // position is read and written back whole so that y and z survive.
        for (size_t outer : {size_t{0}, size_t{2}})
            if (CSResultItem* item = _itemViews[outer].Get()) {
                Engine::Vector3 at = item->GetTransform().LocalPosition();
                at.x = outer == 0 ? -_offsetX : _offsetX;
                item->GetTransform().SetLocalPosition(at);
            }
    }
    Engine::Ref<CoverShootResultPopup> self(this);
    for (const Engine::Ref<CSResultItem>& ref : _itemViews) {
        CSResultItem* item = ref.Get();
        if (!item)
            continue;
        // The callback holds a Ref and tests it, so a tap that arrives after the popup is gone
        // does nothing.
        item->onPhotoClick = [self](CSResultItem* clicked) {
            if (self)
                self->OnPhotoClick(clicked);
        };
        // With two items of one id the map keeps the first. The second is still set up below, but
        // ShowPanel cannot find it and it stays at StartY.
        if (!_photoViewDict.emplace(item->PhotoID(), ref).second)
            Engine::Debug::LogError("CoverShootResultPopup: two photos of one id in the choice");
        Engine::Vector3 at = item->GetTransform().LocalPosition();
        at.y = StartY;
        item->GetTransform().SetLocalPosition(at);
        item->GetTransform().SetLocalScale(Engine::Vector3::One() * _originScale);
        // A slot without a photo keeps whatever sprite the template gave it.
        const auto photo = contestData->PlayerPhotoDict.find(item->PhotoID());
        if (photo != contestData->PlayerPhotoDict.end() && photo->second)
            item->SetSprite(Quorvane::QzTool::TextureToSprite(photo->second));
    }
    SetActive(mBtnSave, false);
    SetActive(m_BtnClose, false);
    SetActive(mNextButton, false);
}

CSResultItem* CoverShootResultPopup::Item(CoverPhotoID id) const
{
    const auto found = _photoViewDict.find(id);
    return found == _photoViewDict.end() ? nullptr : found->second.Get();
}

Engine::Routine CoverShootResultPopup::ShowPanel(Engine::Ref<CoverShootResultPopup> self)
{
    SetTouch(false);
    const CoverPhotoID order[] = {CoverPhotoID::CS_Cover_01, CoverPhotoID::CS_Cover_02, CoverPhotoID::CS_Cover_03};
    // The flights overlap: they start at 0, 0.2 and 0.4 seconds and last 0.8 each. The wait after
    // the third is a whole flight, so the loop ends at about 1.2 seconds with that photo landed.
    // The popup may vanish during a wait, hence the test of self before each use.
    for (int index = 0; index < 3; ++index) {
        if (!self)
            co_return;
        if (CSResultItem* item = self->Item(order[index]))
            Platform::Tween::MoveLocalY(item->GetSceneObject(), 0, FlySeconds).SetEase(Platform::Tween::Ease::OutBack);
        co_yield Engine::WaitForSeconds{index < 2 ? FlyGap : FlySeconds};
    }
    if (!self)
        co_return;
    if (GameRecordStateModel* record = self->recordStateModel.get()) {
        // The presence of the key is what counts, not its value, so writing it here keeps the hand
        // from showing again while the record lasts.
        if (!record->HasKey(GameRecordKeys::isShowCoverShootTip)) {
            SetActive(self->handTip, true);
            record->SetData(GameRecordKeys::isShowCoverShootTip, true);
        }
    }
    SetActive(self->_titleTxet, true);
    SetTouch(true);
}

void CoverShootResultPopup::OnPhotoClick(CSResultItem* item)
{
    if (!item)
        return;
    SetActive(handTip, false);
    SetActive(mBtnOk, true);
    if (CSResultItem* before = m_SelectedItem.Get()) {
        // A quick second pick must not leave the earlier photo growing.
        Platform::Tween::CancelAll(before->GetSceneObject());
        Platform::Tween::Scale(before->GetSceneObject(), Engine::Vector3::One() * _originScale, DeselectSeconds)
            .SetEase(Platform::Tween::Ease::Linear);
        before->SetSelected(false);
        if (Engine::Transform* low = m_Root_Low.Get())
            before->GetTransform().SetParent(low, true);
    }
    // The pick is stored after the earlier one has been handled, since m_SelectedItem still names
    // that earlier photo above.
    m_SelectedItem = item;
    // A photo picked again soon after losing the selection may still be shrinking; that tween is
    // cancelled so it cannot work against the growth to _focusScale.
    Platform::Tween::CancelAll(item->GetSceneObject());
    Platform::Tween::Scale(item->GetSceneObject(), Engine::Vector3::One() * _focusScale, SelectSeconds)
        .SetEase(Platform::Tween::Ease::Linear);
    item->SetSelected(true);
    if (Engine::Transform* high = m_Root_High.Get())
        item->GetTransform().SetParent(high, true);
    if (contestData)
        contestData->SelectPhotoId = item->PhotoID();
}

} // namespace Game
