#pragma once

// A button locked behind a rewarded video. Its lock label is a ButtonStateControl (the field, or
// the first one among its children) keyed by the button object's name and kept in the injected
// GroupItemStateModel. While locked, a tap goes to the label (skip popup or video); a video watched
// on the label counts as the tap; unlocked, the button clicks as any studio button.

#include "studio/ui/WeppLockableItemData.h"
#include "studio/ui/WeppUINormalButton.h"

#include <memory>

namespace Game {

class ButtonStateControl;
class GroupItemStateModel;

class JudgeButtonControl : public Quorvane::WeppUINormalButton {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void OnClick() override;

    void InitStatusControl();
    void OnItemUsed(Quorvane::WeppLockType lockType);
    Quorvane::WeppLockableItemData GetButtonStateData() const;

    ButtonStateControl* StateControl() const { return _stateControl.Get(); }
    bool IsUsedRv() const { return _isUsedRv; }

    std::shared_ptr<GroupItemStateModel> groupItemStateModel;
    Engine::Ref<ButtonStateControl> _stateControl;

private:
    Quorvane::WeppLockType _curLocktype = Quorvane::WeppLockType::Non;
    bool _isUsedRv = false;
};

} // namespace Game
