#pragma once

// The game's own alert popup ("native/SimpleAlertView"): a title, a message and one or two
// buttons. A press is taken only while the popup is fully shown: the popup hides with its tween,
// then the callback hears the pressed button's text and the popup's modal view closes (or the
// object is destroyed when it has none). The back key presses the only button, or the other one.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "studio/ui/BackButtonListenHelper.h"
#include "studio/ui/WeppTweenShowOrHide.h"

#include <functional>
#include <string>

namespace Quorvane {

class SimpleAlertView : public Engine::Component, public IBackButtonOwner {
public:
    static constexpr const char* PopupName = "native/SimpleAlertView";
    using ButtonAction = std::function<void(const std::string&)>;

    // Opens the popup without a mask or sound and fills it; the popup, or null (logged) when the
    // template gave none.
    static SimpleAlertView* Show(const std::string& title, const std::string& message, const std::string& button,
                                 const std::string& otherButton, ButtonAction buttonAction);

    bool IsShowed() const override { return _entity && _entity->IsShowed(); }
    bool OnlyOneButton() const { return !_otherButtonText || _otherButtonText->GetText().empty(); }
    void OnButtonClick();
    void OnOtherButtonClick();
    void Close();
    bool IsBackButtonHeld() const override { return true; }
    void TriggerCloseButton() override;
    // Fills the texts and keeps the callback; an empty other text hides the other button.
    void Fill(const std::string& title, const std::string& message, const std::string& button,
              const std::string& otherButton, ButtonAction buttonAction);

    // Set in the template.
    Engine::Ref<WeppTweenShowOrHide> _entity;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _messageText;
    Engine::Ref<Engine::Text> _buttonText;
    Engine::Ref<Engine::Text> _otherButtonText;

protected:
    void Start() override;

private:
    void Press(const Engine::Ref<Engine::Text>& text);

    ButtonAction _onButtonClickEvent;
    std::string _clickedButtonText;
    bool m_filled = false;
};

} // namespace Quorvane
