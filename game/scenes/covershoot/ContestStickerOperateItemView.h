#pragma once

// A sticker lying on the cover shoot's photo. While selected it shows a frame, a corner handle and
// a close button at the opposite corner; at most one sticker of CoverShootData's list is selected.
// Every frame the handle's local position sets the sticker's side (|handle| / 1.414 x 2) and its
// turn (the angle from the rest corner (50, -50) to the handle), so the handle at rest gives an
// unturned sticker of about 100 x 100. Dragging the body moves the sticker, dragging the handle
// scales and turns it (the handle stops at MAX_DIS from the centre); "btnOperateClose" removes the
// selected sticker, "btnFilterBlank" deselects it.

#include "engine/core/Math.h"
#include "platform/ioc/Signal.h"
#include "studio/ui/WeppUIDragButton.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Quorvane {
class IWeppUIButton;
class WeppUIButtonClickSignal;
} // namespace Quorvane

namespace Game {

class CoverShootData;
class ContestStickerSaveInfo;
class ContestStickerOperateItemView;

// The sprite "Stickers/<name>" of the catalogue's sticker at the index (null when the art is
// missing); nothing, logged with the caller's name, for an index outside the catalogue.
std::optional<std::shared_ptr<Engine::Sprite>> LoadStickerSprite(const CoverShootData& data, int index,
                                                                 const std::string& caller);

// The body (moves the sticker) or the corner handle (isLimitRect: scales and turns it).
class ContestStickerOperateDragButton : public Quorvane::WeppUIDragButton {
public:
    void OnButtonPress(bool press) override;
    void OnQzDragStart(Engine::PointerEventData& e) override;
    void OnQzDragMove(Engine::PointerEventData& e) override;
    void OnQzDragEnd(Engine::PointerEventData& e) override;
    // Where a touch at the screen point puts the handle, in its parent's local space: pulled back
    // onto the circle of MAX_DIS when farther.
    Engine::Vector3 ClampedHandlePosition(Engine::Vector3 screenPoint) const;

    Engine::Ref<ContestStickerOperateItemView> item;
    bool isLimitRect = false;
    int MAX_DIS = 100;
    int OFF_DIS = 50;
    int MIN_OFF_DIS = 35;
    int ORIGIN_WH = 70;

private:
    Engine::Transform& DragTransform();

    Engine::Vector3 m_TouchStartPos;
    Engine::Vector3 m_TempPos;
    Engine::Vector3 m_offSet;
    Engine::Vector3 m_TargetTempPos;
};

class ContestStickerOperateItemView : public Vostrel::GameView {
public:
    static constexpr const char* TemplatePath = "FilterSticker/ContestStickerOperateItem";
    // The handle's rest corner.
    static constexpr Engine::Vector2 RestCorner{50, -50};

    // Degrees from one direction to the other, negative when the turn is counter-clockwise in the
    // (x right, y up) plane; 0 when either is (nearly) zero.
    static float VectorAngle(Engine::Vector2 from, Engine::Vector2 to);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void Update() override;
    void AddListeners() override;
    void RemoveListeners() override;

    // The catalogue index; the picture is set the first time.
    void SetData(int index);
    void UpdateImage();
    bool isSelected() const { return m_isSelected; }
    void SetIsSelected(bool selected);
    void UpdateSelectStatus();
    void OnUIButtonClick(Quorvane::IWeppUIButton* button);
    ContestStickerSaveInfo CreateStickerSaveInfo() const;
    // The handle's pose applied to the picture, the frame and the close button.
    void ApplyHandle();

    int Index() const { return m_Index; }

    std::shared_ptr<CoverShootData> coverShootData;
    std::shared_ptr<Quorvane::WeppUIButtonClickSignal> uiButtonClickSignal;
    Engine::Ref<Engine::Image> m_ContentImage;
    Engine::Ref<Engine::SceneObject> Content;
    Engine::Ref<Engine::SceneObject> btnScale;
    Engine::Ref<Engine::SceneObject> btnClose;
    Engine::Ref<Engine::SceneObject> Frame;

private:
    CoverShootData& Data() const;

    int m_Index = -1;
    bool isLoad = false;
    bool m_isSelected = false;
    Platform::Ioc::Connection m_clickConnection;
};

} // namespace Game
