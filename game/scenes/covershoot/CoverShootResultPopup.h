#pragma once

// The cover shoot's photo choice. The three photos fly in from above one after another (touch
// off meanwhile); the first time the choice is ever shown a hand hints at them. A tap picks a
// photo: it grows and comes to the front, the earlier pick shrinks back, the confirmation shows
// and the shared data records the picked photo. On screens wider than 1.35 : 1 the outer photos
// sit further out and are drawn larger.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "game/model/covershoot/CoverShootTypes.h"
#include "studio/ui/WeppUINormalButton.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Image;
class SceneObject;
class Transform;
} // namespace Engine

namespace Game {

class CoverShootData;
class GameRecordStateModel;

// One photo of the choice. Picked, its own button gives way to the scale panel's.
class CSResultItem : public Quorvane::WeppUINormalButton {
public:
    void Awake() override;
    void OnClick() override;

    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    void SetSelected(bool on);
    void SetAbleClick(bool on);
    CoverPhotoID PhotoID() const { return m_PhotoID; }
    bool IsSelected() const;

    CoverPhotoID m_PhotoID = CoverPhotoID::CS_Cover_01;
    Engine::Ref<Engine::SceneObject> m_Selected;
    Engine::Ref<Engine::Image> m_Photo;
    Engine::Ref<Quorvane::WeppUINormalButton> scalePanel;
    std::function<void(CSResultItem*)> onPhotoClick = [](CSResultItem*) {};
};

class CoverShootResultPopup : public Vostrel::GameView {
public:
    static constexpr float WideRatio = 1.35f;
    static constexpr float StartY = 768;
    static constexpr float FlySeconds = 0.8f;
    static constexpr float FlyGap = 0.2f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;

    void Init();
    static Engine::Routine ShowPanel(Engine::Ref<CoverShootResultPopup> self);
    // Wider than 1.35 : 1 (then the wide layout's offsets and scales apply).
    bool CheckScreenRatio();
    void OnPhotoClick(CSResultItem* item);

    CSResultItem* SelectedItem() const { return m_SelectedItem.Get(); }
    CSResultItem* Item(CoverPhotoID id) const;

    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::shared_ptr<CoverShootData> contestData;

    // Configured with the template.
    Engine::Ref<Engine::SceneObject> mBtnSave;
    Engine::Ref<Engine::SceneObject> m_BtnClose;
    Engine::Ref<Engine::SceneObject> mBtnOk;
    Engine::Ref<Engine::SceneObject> mNextButton;
    Engine::Ref<Engine::Transform> m_Root_Low;
    Engine::Ref<Engine::Transform> m_Root_High;
    Engine::Ref<Engine::SceneObject> _titleTxet;
    std::vector<Engine::Ref<CSResultItem>> _itemViews;
    Engine::Ref<Engine::SceneObject> handTip;
    float _originScale = 1;
    float _focusScale = 1.15f;
    float _offsetX = 330;

private:
    Engine::Ref<CSResultItem> m_SelectedItem;
    std::map<CoverPhotoID, Engine::Ref<CSResultItem>> _photoViewDict;
};

} // namespace Game
