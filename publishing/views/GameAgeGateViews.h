#pragma once

// The age-picker popup ("GameAgeGatePopup") and its parts.
//
// GameAgeGateManagerView: an endless wheel of age rows ("--", minAge ... 80, "80+") that scrolls
// by finger drags (with a fling), taps on a row and the up and down arrows, and settles with a row
// at its centre. "AgeGateOK" hands the centred age to the SDK's privacy settings and the age gate,
// "age_skip" hands 11; either closes the popup. The back key quits the game while the centred age
// is below 13 and otherwise takes the age as OK does. The OK button is covered while the blank
// row is centred.
//
// The wheel moves through a "roller", an invisible point whose offset from the centre is the
// scrolling still to do: each frame the roller moves a fraction of the way home and every row
// follows by the roller's change in height. The roller and the rows' parent share one frame (in
// the template both sit at the wheel's centre), so the wheel works in their local units and keeps
// its spacing while the popup is still scaling in.
//
// GameAgeGateDragView: one age row (or the wheel's background): it relays the pointer's click,
// begin-drag, drag and end-drag to the popup. TextUnderLine: the skip link's text with an
// underline of "_" as wide as the text. PrivacySettingsButton: opens the SDK's privacy settings,
// shown in place of the older privacy and terms links while the SDK asks for it.

#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "framework/core/Event.h"
#include "studio/ui/WeppGenericPopupBase.h"

#include <string>
#include <vector>

namespace Engine {
class Camera;
class Text;
} // namespace Engine

namespace Vostrel::Publishing {

class GameAgeGateDragView : public Engine::Component,
                            public Engine::IPointerClickHandler,
                            public Engine::IBeginDragHandler,
                            public Engine::IDragHandler,
                            public Engine::IEndDragHandler {
public:
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnDestroy() override { ClearListeners(); }
    void ClearListeners();

    bool enableClick = true;
    // The row's age; -1 for the blank row.
    int targetAge = 0;
    // Set by a drag that began here; the next click is swallowed and clears it.
    bool haveDraged = false;
    Vostrel::Event<Engine::SceneObject*> onClickSignal;
    Vostrel::Event<Engine::PointerEventData&> onBeginDragSignal;
    Vostrel::Event<Engine::PointerEventData&> onDragSignal;
    Vostrel::Event<Engine::PointerEventData&> onEndDragSignal;
};

class GameAgeGateManagerView : public Quorvane::WeppGenericPopupBase {
public:
    static constexpr const char* TickSound = "sound_effect/machinery";
    static constexpr int LastAge = 81; // shown as "80+"

    void OnRegister() override;
    void OnUnRegister() override;
    void Start() override;
    void Update() override;
    // The open animation: the panel grows from nothing in 0.4 s, past full size and back.
    void ShowPopup() override;
    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    bool OnBackButtonPress() override;

    // Builds the rows; called once when the popup registers.
    void InitAgeItems();
    // The age at the centre; -1 for the blank row.
    int CurAge() const { return curAge; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& Rows() const { return ageGateItemList; }
    bool IsScrolling() const { return clickToScrollItems || dragToScrollitems; }

    // Set in the template.
    int minAge = 0;
    int maxAge = 99;
    Engine::Ref<Engine::SceneObject> scaleParent;
    Engine::Ref<Engine::SceneObject> scrollRect;
    Engine::Ref<Engine::SceneObject> ageItem; // the row template: a rectangle, a text child and a drag view
    int curAge = 1;
    Engine::Ref<Engine::Camera> uiCamera;
    float itemSizeY = 60;
    Engine::Ref<Engine::SceneObject> dragRolerTrans;
    Engine::Ref<Engine::SceneObject> disableOkButton;
    Engine::Ref<Engine::SceneObject> imageBgUI;
    Engine::Color fromColor{1, 1, 1, 1};
    Engine::Color toColor{1, 1, 1, 0.5f};
    float clickScrollSpeed = 15;
    float dragScrollSpeed = 15;
    float dragFactor = 10;

private:
    void CheckoutItemPos(Engine::SceneObject& row);
    void SetCurAge();
    void MoveRows(float deltaY);
    // One frame of a tap or drag scroll; false once the roller is home.
    bool ScrollStep(float speed);
    void OnRowClick(Engine::SceneObject* row);
    void OnBeginDrag(Engine::PointerEventData& eventData);
    void OnDrag(Engine::PointerEventData& eventData);
    void OnEndDrag(Engine::PointerEventData& eventData);
    void Subscribe(GameAgeGateDragView& view, bool rowClicks);
    void StoreAge(int age);
    Engine::Vector3 ScreenToWorld(Engine::Vector3 screen) const;
    Engine::Transform* ItemUIParent() const;

    float limitPosY = 0;
    float totalLengthY = 0;
    bool setDefaultAge = false;
    bool m_built = false;
    std::vector<Engine::Ref<Engine::SceneObject>> ageGateItemList;
    bool isDragItems = false;
    bool clickToScrollItems = false;
    bool dragToScrollitems = false;
    float dragEndSpeed = 0;
    Engine::Vector3 recrodPos;
    float m_lastFrameMoveY = 0;
    Engine::Ref<Engine::SceneObject> m_TempCurItem;
};

class TextUnderLine : public Engine::Component {
public:
    static constexpr const char* TextKey = "txt_skip";

    // Shows the localised skip text, then underlines it.
    void Start() override;
    // Stretches the underline over its parent 8 units lower and fills it with as many "_" as
    // make the original text's width (at least one).
    void Underline();

    Engine::Ref<Engine::Text> originText;
    Engine::Ref<Engine::Text> underlineText;
};

class PrivacySettingsButton : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void Start() override;
    void OnPointerClick(Engine::PointerEventData&) override { OnClick(); }
    void OnDestroy() override;
    void OnClick();
    void Apply();

    Engine::Ref<Engine::SceneObject> m_OriginPrivacyPolicy;
    Engine::Ref<Engine::SceneObject> m_OriginTermsofUes;

private:
    int m_subscription = 0;
};

} // namespace Vostrel::Publishing
