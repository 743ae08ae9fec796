#pragma once

// One filter in the cover shoot's filter list: the chosen photo previewed through the filter's
// material, a selection mark and the lock label (odd filters are locked behind a rewarded video).
// A tap on a usable filter applies it (signalChangeFilter with its type), a tap on the selected one
// removes the filter (-1); a tap on a locked one offers its video, and a watched video counts as
// the tap. Every item hears signalChangeFilter and marks itself exactly when it is the one chosen.
//
// The preview's material work is spread over frames: the item waits one frame when its index is
// below 5, else two frames per index, before it shows the photo.

#include "engine/routine/Routine.h"
#include "platform/ioc/Signal.h"
#include "studio/ui/WeppLockableItemData.h"
#include "studio/ui/WeppUINormalButton.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Quorvane {
class WeppDressStateModel;
}

namespace Game {

class ButtonStateControl;
class CoverShootData;
class GameInstaFilterData;

// What a list item reports when it is used: its lock type and its object's name.
using ContestItemClickAction = std::function<void(Quorvane::WeppLockType, const std::string&)>;

// Locks a list item of the cover shoot: an odd index behind a rewarded video, an even one free,
// under `itemId` in the dress state model (the studio's bound one when `model` is null). The
// control is the item's own, else the first among its children; a watched video runs
// `onReleased`. Answers the lock type, also for an item without a control.
Quorvane::WeppLockType InitContestItemLock(Engine::SceneObject& item, Engine::Ref<ButtonStateControl>& control,
                                           const std::string& itemId, int index,
                                           std::shared_ptr<Quorvane::WeppDressStateModel> model,
                                           std::function<void()> onReleased);

class ContestFilterItemView : public Quorvane::WeppUISelectableButton {
public:
    static constexpr const char* TemplatePath = "FilterSticker/ContestFilterItem";
    // "Contest_PostProcessing_" + index.
    static std::string LockId(int index);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnClick() override;

    // The filter type value and the photo it previews.
    void SetData(int index, std::shared_ptr<Engine::Sprite> sprite);
    // Shows the sprite's picture fitted into MAX_W x MAX_H, through the filter.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    void InitButtonState();
    void ChangeFilterHandler(int index);

    int Index() const { return m_Index; }
    ButtonStateControl* StateControl() const { return m_StateControl.Get(); }
    Quorvane::WeppLockType ItemLockType() const { return _itemLockType; }
    Engine::Image* ContentImage() const { return m_ContentImage.Get(); }
    Engine::SceneObject* SelectBg() const { return _selectBg.Get(); }

    std::shared_ptr<CoverShootData> coverShootData;
    std::shared_ptr<Quorvane::WeppDressStateModel> dressStateModel;
    Engine::Ref<Engine::Image> m_ContentImage;
    Engine::Ref<Engine::SceneObject> _selectBg;
    float MAX_W = 160;
    float MAX_H = 180;
    GameInstaFilterData* data = nullptr;
    ContestItemClickAction ItemClickAction;
    Engine::Ref<ButtonStateControl> m_StateControl;

private:
    static Engine::Routine OnSetData(Engine::Ref<ContestFilterItemView> self);
    CoverShootData& Data() const;

    int m_Index = -1;
    std::shared_ptr<Engine::Sprite> m_CurSprite;
    Quorvane::WeppLockType _itemLockType = Quorvane::WeppLockType::Non;
    Platform::Ioc::Connection m_filterConnection;
};

} // namespace Game
