#pragma once

// One sticker in the cover shoot's sticker list, with its lock label (odd stickers are locked
// behind a rewarded video). A tap on a usable sticker asks for it at a random place
// (signalAddSticker with the zero position); a tap on a locked one offers its video, and a watched
// video counts as the tap. Dragged out of the list, its drag image follows the finger and the drop
// asks for the sticker at that world position. A locked sticker dropped onto the photo is offered
// like a tap and not asked for; dropped elsewhere it does nothing. A tap that ends a drag does
// nothing.

#include "game/scenes/covershoot/ContestFilterItemView.h"
#include "studio/ui/WeppLockableItemData.h"
#include "studio/ui/WeppScrollDragButton.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Image;
}

namespace Quorvane {
class WeppDressStateModel;
}

namespace Game {

class ButtonStateControl;
class CoverShootData;

class ContestStickerItemView : public Quorvane::WeppScrollDragButton {
public:
    static constexpr const char* TemplatePath = "FilterSticker/ContestStickerItem";
    // "Contest_Stickers_" + index.
    static std::string LockId(int index);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void OnClick() override;
    void OnButtonPress(bool press) override;
    void OnQzDragStart(Engine::PointerEventData& e) override;
    void OnQzDragMove(Engine::PointerEventData& e) override;
    void OnQzDragEnd(Engine::PointerEventData& e) override;

    // The catalogue index; the picture and the lock are set up the first time.
    void SetData(int index);
    // Once, when the index is set: the lock label, then the sticker's sprite on both images.
    void UpdateImage();
    void InitStore();

    int Index() const { return m_Index; }
    bool IsMoved() const { return isMoved; }
    ButtonStateControl* StateControl() const { return m_StateControl.Get(); }
    Quorvane::WeppLockType ItemLockType() const { return _itemLockType; }
    // Whether the lock label lets the item be used (no label: usable).
    bool IsUsable() const;

    std::shared_ptr<CoverShootData> coverShootData;
    std::shared_ptr<Quorvane::WeppDressStateModel> dressStateModel;
    Engine::Ref<Engine::Image> m_ContentImage;
    Engine::Ref<Engine::Image> m_DragImage;
    int m_Index = -1;
    ContestItemClickAction ItemClickAction;
    Engine::Ref<ButtonStateControl> m_StateControl;
    // Whether a drop at a world position lands on the photo; set by the panel. Unset, every drop
    // counts as on the photo.
    std::function<bool(Engine::Vector3)> IsOnPhoto;

private:
    CoverShootData& Data() const;
    // A usable sticker asked for at a random place.
    void UseItem();
    // The skip popup or the video of a locked item.
    void OfferUnlock();
    Engine::SceneObject* DraggedObject() const;

    bool isLoad = false;
    bool isMoved = false;
    Engine::Vector3 m_dragHome;
    Engine::Ref<Engine::SceneObject> m_dragHomeParent;
    Quorvane::WeppLockType _itemLockType = Quorvane::WeppLockType::Non;
};

} // namespace Game
