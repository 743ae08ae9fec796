/*
 * Lets a player select, move, scale, turn and remove a sticker lying on the photo. Dragging writes
 * only a position: the body's drag moves the sticker, the handle's drag moves the handle, and
 * ApplyHandle derives size and turn from the handle on the next Update. Selection is coordinated
 * through the sticker list in CoverShootData, where selecting one sticker deselects the others.
 * Button clicks come over a shared signal, and a sticker that is not selected ignores them. The
 * save info is read back from the scene objects, so no separate copy of the pose has to be kept in
 * step.
 */
#include "game/scenes/covershoot/ContestStickerOperateItemView.h"

#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/model/covershoot/CoverShootData.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppSignals.h"
#include "studio/ui/QzTool.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

const Engine::TypeRegistrar<ContestStickerOperateDragButton, Engine::Component, Quorvane::WeppUIDragButton,
                            Quorvane::IWeppUIButton>
    s_drag("ContestStickerOperateDragButton", [](Engine::TypeBuilder<ContestStickerOperateDragButton>& t) {
        using D = ContestStickerOperateDragButton;
        Quorvane::WeppUIDragButton::DescribeDragFields(t);
        t.Field("item", &D::item)
            .Field("isLimitRect", &D::isLimitRect)
            .Field("MAX_DIS", &D::MAX_DIS)
            .Field("OFF_DIS", &D::OFF_DIS)
            .Field("MIN_OFF_DIS", &D::MIN_OFF_DIS)
            .Field("ORIGIN_WH", &D::ORIGIN_WH);
    });

const Engine::TypeRegistrar<ContestStickerOperateItemView, Engine::Component, Vostrel::GameView>
    s_item("ContestStickerOperateItemView", [](Engine::TypeBuilder<ContestStickerOperateItemView>& t) {
        using V = ContestStickerOperateItemView;
        t.Field("m_ContentImage", &V::m_ContentImage)
            .Field("Content", &V::Content)
            .Field("btnScale", &V::btnScale)
            .Field("btnClose", &V::btnClose)
            .Field("Frame", &V::Frame);
    });

// For a square, the centre-to-corner distance is side x 1.414 / 2; ApplyHandle inverts this to get
// the side from the handle's distance.
constexpr float Sqrt2 = 1.414f;

void SetActive(Engine::SceneObject* object, bool active)
{
    // A piece that is not set is skipped, so a sticker without a frame, handle or close button
    // still works.
    if (object)
        object->SetActive(active);
}

void SetSquare(Engine::SceneObject* object, float side)
{
    if (!object)
        return;
    if (auto* rect = object->GetComponent<Engine::RectTransform>())
        rect->SetSizeDelta({side, side});
}

} // namespace

std::optional<std::shared_ptr<Engine::Sprite>> LoadStickerSprite(const CoverShootData& data, int index,
                                                                 const std::string& caller)
{
    if (index < 0 || index >= static_cast<int>(data.StickerFileNames.size())) {
        Engine::Debug::LogError(caller + ": no sticker " + std::to_string(index) + " in the catalogue; it stays empty");
        return std::nullopt;
    }
    return Quorvane::WeppLoad::LoadAsset<Engine::Sprite>(CoverShootData::StickerResourceFolder +
                                                         data.StickerFileNames[index]);
}

void ContestStickerOperateDragButton::OnButtonPress(bool press)
{
    // Selection happens on the press, not on the release, so a drag that begins on an unselected
    // sticker already moves a selected one.
    WeppUIDragButton::OnButtonPress(press);
    if (press)
        if (ContestStickerOperateItemView* sticker = item.Get(); sticker && !sticker->isSelected())
            sticker->SetIsSelected(true);
}

Engine::Transform& ContestStickerOperateDragButton::DragTransform() { return DragObject()->GetTransform(); }

void ContestStickerOperateDragButton::OnQzDragStart(Engine::PointerEventData& e)
{
    WeppUIDragButton::OnQzDragStart(e);
    m_TempPos = Quorvane::QzTool::GetUIToScreenPos(DragTransform().Position());
    // The touch in the drag transform's depth, so that the difference lies in the screen plane.
    m_TouchStartPos = Engine::Vector3(e.position.x, e.position.y, m_TempPos.z);
    // Keeps the distance between finger and object, so the body does not jump under the finger.
    // With the object at screen (300, 200) and the touch at (310, 190) the offset is (10, -10); a
    // move to (400, 300) then puts the object at (390, 310).
    m_offSet = m_TouchStartPos - m_TempPos;
}

Engine::Vector3 ContestStickerOperateDragButton::ClampedHandlePosition(Engine::Vector3 screenPoint) const
{
    const Engine::Transform& handle = DragObject()->GetTransform();
    const Engine::Vector3 world = Quorvane::QzTool::GetScreenToUIWorldPos(screenPoint);
    // The limit is measured in the parent's space because MAX_DIS and the handle's position in
    // ApplyHandle are both local; a handle without a parent uses world space as its local space.
    Engine::Vector3 local = handle.Parent() ? handle.Parent()->InverseTransformPoint(world) : world;
    // The sticker is flat: the handle moves in its parent's plane.
    local.z = 0;
    const float distance = local.Magnitude();
    const auto limit = static_cast<float>(MAX_DIS);
    // Scaling the vector keeps its direction, so the sticker goes on turning while its size stays
    // at the maximum. With MAX_DIS 100, (120, 160) is 200 away and becomes (60, 80). A distance of
    // 0 never reaches the division as long as MAX_DIS is not negative.
    if (distance > limit)
        local = local * (limit / distance);
    return local;
}

void ContestStickerOperateDragButton::OnQzDragMove(Engine::PointerEventData& e)
{
    if (!m_InDrag)
        return;
    Engine::Transform& dragged = DragTransform();
    // The depth is taken anew on each move, so the conversion back to world space stays at the
    // dragged object's own depth.
    const float depth = Quorvane::QzTool::GetUIToScreenPos(dragged.Position()).z;
    const Engine::Vector3 touch(e.position.x, e.position.y, depth);
    // The handle goes to the touch itself and ignores m_offSet, since the clamp has to work on the
    // real distance from the centre.
    if (isLimitRect) {
        m_TargetTempPos = ClampedHandlePosition(touch);
        dragged.SetLocalPosition(m_TargetTempPos);
        return;
    }
    m_TargetTempPos = touch - m_offSet;
    dragged.SetPosition(Quorvane::QzTool::GetScreenToUIWorldPos(m_TargetTempPos));
}

// Clearing the flag makes OnQzDragMove ignore moves that arrive after the drag has ended.
void ContestStickerOperateDragButton::OnQzDragEnd(Engine::PointerEventData& /*e*/) { m_InDrag = false; }

float ContestStickerOperateItemView::VectorAngle(Engine::Vector2 from, Engine::Vector2 to)
{
    const double m = std::sqrt(static_cast<double>(from.SqrMagnitude()) * static_cast<double>(to.SqrMagnitude()));
    float angle = 0;
    // A vector of almost no length has no direction, and dividing by m would blow up; the angle
    // stays 0.
    if (m >= 1e-15) {
        // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN; the
        // clamp prevents that.
        const double cosine = std::clamp(static_cast<double>(from.x * to.x + from.y * to.y) / m, -1.0, 1.0);
        angle = static_cast<float>(std::acos(cosine)) * 57.29578f;
    }
    // The sign of the cross product gives the side of the turn. From (50, -50) to (50, 50) it is
    // 5000, so the result is -90. Exactly opposite vectors have a cross product of 0 and give
    // +180.
    return from.x * to.y - from.y * to.x > 0 ? -angle : angle;
}

void ContestStickerOperateItemView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(coverShootData)(uiButtonClickSignal);
}

CoverShootData& ContestStickerOperateItemView::Data() const
{
    // Falls back on the shared instance when nothing was injected, so the sticker's methods do not
    // depend on injection having run.
    return coverShootData ? *coverShootData : *CoverShootData::Instance();
}

void ContestStickerOperateItemView::Start()
{
    GameView::Start();
    UpdateImage();
    // SetIsSelected returns early when nothing changes, so a sticker that was never selected needs
    // this direct call to hide its frame and buttons.
    UpdateSelectStatus();
    ApplyHandle();
}

void ContestStickerOperateItemView::AddListeners()
{
    GameView::AddListeners();
    if (uiButtonClickSignal)
        m_clickConnection = uiButtonClickSignal->AddListener(
            *this, [this](Quorvane::IWeppUIButton* button) { OnUIButtonClick(button); });
}

void ContestStickerOperateItemView::RemoveListeners()
{
    m_clickConnection.Disconnect();
    GameView::RemoveListeners();
}

void ContestStickerOperateItemView::SetData(int index)
{
    m_Index = index;
    UpdateImage();
}

void ContestStickerOperateItemView::UpdateImage()
{
    // Both SetData and Start call this, in either order; whichever comes first with a usable index
    // sets the picture and the other does nothing.
    if (isLoad || m_Index < 0)
        return;
    std::optional<std::shared_ptr<Engine::Sprite>> sprite =
        LoadStickerSprite(Data(), m_Index, "ContestStickerOperateItemView->UpdateImage");
    // An empty optional means a bad index: isLoad stays false and a later call tries again. A null
    // sprite inside a filled optional means missing art, which counts as loaded and is not looked
    // up again.
    if (!sprite)
        return;
    isLoad = true;
    if (Engine::Image* image = m_ContentImage.Get())
        image->SetSprite(*sprite);
    UpdateSelectStatus();
}

void ContestStickerOperateItemView::SetIsSelected(bool selected)
{
    if (selected == m_isSelected)
        return;
    // The flag must change before UpdateSelectStatus runs, as that method reads it to show or hide
    // the pieces.
    m_isSelected = selected;
    UpdateSelectStatus();
}

void ContestStickerOperateItemView::UpdateSelectStatus()
{
    SetActive(btnScale.Get(), m_isSelected);
    SetActive(btnClose.Get(), m_isSelected);
    SetActive(Frame.Get(), m_isSelected);
    // A deselected sticker stops here, so the deselect calls made below by the newly selected one
    // do not set off further rounds.
    if (!m_isSelected)
        return;
    // The last sibling is drawn over the others in the UI, so the selected sticker comes to the
    // front.
    GetTransform().SetAsLastSibling();
    // A copy: deselecting runs no code that edits the list, but stays safe if it ever does.
    const std::vector<Engine::Ref<ContestStickerOperateItemView>> stickers = Data().Stickers;
    for (const Engine::Ref<ContestStickerOperateItemView>& other : stickers)
        if (ContestStickerOperateItemView* sticker = other.Get(); sticker && sticker != this && sticker->isSelected())
            sticker->SetIsSelected(false);
}

void ContestStickerOperateItemView::OnUIButtonClick(Quorvane::IWeppUIButton* button)
{
    // The button keys are the same for each sticker, so the selection decides which one the click
    // is meant for.
    if (!button || !m_isSelected)
        return;
    const std::string key = button->ButtonKey();
    if (key == "btnFilterBlank") {
        SetIsSelected(false);
    } else if (key == "btnOperateClose") {
        std::vector<Engine::Ref<ContestStickerOperateItemView>>& stickers = Data().Stickers;
        stickers.erase(std::remove_if(stickers.begin(), stickers.end(),
                                      [this](const Engine::Ref<ContestStickerOperateItemView>& each) {
                                          // Empty references are swept out along with this
                                          // sticker.
                                          return each.Get() == this || !each;
                                      }),
                       stickers.end());
        // Cut before the destroy call, so no further click reaches a sticker that is on its way
        // out.
        m_clickConnection.Disconnect();
        Engine::Object::Destroy(GetSceneObject());
    }
}

void ContestStickerOperateItemView::Update() { ApplyHandle(); }

void ContestStickerOperateItemView::ApplyHandle()
{
    Engine::SceneObject* handle = btnScale.Get();
    if (!handle)
        return;
    const Engine::Vector3 p = handle->GetTransform().LocalPosition();
    // At rest the handle is at (50, -50), 70.71 from the centre: 70.71 / 1.414 x 2 is about 100.
    // At a distance of 100 the side is about 141.
    const float side = p.Magnitude() / Sqrt2 * 2;
    SetSquare(Frame.Get(), side);
    SetSquare(Content.Get(), side);
    if (Engine::SceneObject* close = btnClose.Get())
        close->GetTransform().SetLocalPosition({-p.x, -p.y, 0});
    const float d = VectorAngle({RestCorner.x, RestCorner.y}, {p.x, p.y});
    // VectorAngle is negative for a counter-clockwise turn while a positive z angle turns
    // counter-clockwise, hence the minus. A handle at (50, 50) gives d = -90 and a turn of +90.
    const Engine::Vector3 turn(0, 0, -d);
    for (Engine::SceneObject* each : {Content.Get(), Frame.Get(), btnClose.Get(), handle})
        if (each)
            each->GetTransform().SetLocalEulerAngles(turn);
}

ContestStickerSaveInfo ContestStickerOperateItemView::CreateStickerSaveInfo() const
{
    ContestStickerSaveInfo info;
    const std::vector<std::string>& names = Data().StickerFileNames;
    if (m_Index >= 0 && m_Index < static_cast<int>(names.size()))
        info.fileName = names[m_Index];
    // The position comes from the sticker's root, but size and rotation come from Content, because
    // ApplyHandle never scales or turns the root.
    info.postion = GetTransform().LocalPosition();
    if (Engine::SceneObject* picture = Content.Get()) {
        if (auto* rect = picture->GetComponent<Engine::RectTransform>()) {
            const Engine::Rect area = rect->GetRect();
            info.size = {area.width, area.height};
        }
        info.rotation = picture->GetTransform().LocalEulerAngles();
    }
    return info;
}

} // namespace Game
