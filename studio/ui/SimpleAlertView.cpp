/*
 * Opens an alert popup, fills it and carries a button press through to the callback. Show finds
 * the newly opened view by its unset m_filled flag and hands it to Fill, while Start connects the
 * buttons. Both buttons and the back key end in Press, which stores the pressed text and calls
 * Close. Close waits for the hide tween if there is one, then runs the callback and removes the
 * popup.
 */
#include "studio/ui/SimpleAlertView.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/scenes/AppModalView.h"
#include "studio/core/WeppMainController.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<SimpleAlertView, Engine::Component>
    s_type("SimpleAlertView", [](Engine::TypeBuilder<SimpleAlertView>& t) {
        t.Field("_entity", &SimpleAlertView::_entity);
        t.Field("_titleText", &SimpleAlertView::_titleText);
        t.Field("_messageText", &SimpleAlertView::_messageText);
        t.Field("_buttonText", &SimpleAlertView::_buttonText);
        t.Field("_otherButtonText", &SimpleAlertView::_otherButtonText);
    });

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

// The button that holds the text; null when the text stands alone.
Engine::Button* ButtonOf(const Engine::Ref<Engine::Text>& text)
{
    return text ? text->GetSceneObject()->GetComponentInParent<Engine::Button>() : nullptr;
}

} // namespace

SimpleAlertView* SimpleAlertView::Show(const std::string& title, const std::string& message, const std::string& button,
                                       const std::string& otherButton, ButtonAction buttonAction)
{
    WeppMainController::ShowPopup(PopupName, Vostrel::IModalMaskType::NonMasked, Game::WeppAudioID::None);
    SimpleAlertView* view = nullptr;
    // Other alerts may still be open, so views already filled are skipped; if several are
    // unfilled, the last one found is used. The view has to exist by the time ShowPopup returns,
    // or Show reports failure.
    for (SimpleAlertView* open : Engine::FindObjectsOfType<SimpleAlertView>())
        if (!open->m_filled)
            view = open;
    if (!view) {
        Engine::Debug::LogError(std::string("SimpleAlertView: the popup [") + PopupName + "] did not open");
        return nullptr;
    }
    view->Fill(title, message, button, otherButton, std::move(buttonAction));
    return view;
}

void SimpleAlertView::Fill(const std::string& title, const std::string& message, const std::string& button,
                           const std::string& otherButton, ButtonAction buttonAction)
{
    m_filled = true;
    SetText(_titleText, title);
    SetText(_messageText, message);
    SetText(_buttonText, button);
    SetText(_otherButtonText, otherButton);
    if (otherButton.empty() && _otherButtonText) {
        // Hides the whole button when the text sits inside one, and otherwise only the text's own
        // object.
        Engine::Button* other = ButtonOf(_otherButtonText);
        (other ? other->GetSceneObject() : _otherButtonText->GetSceneObject())->SetActive(false);
    }
    _onButtonClickEvent = std::move(buttonAction);
}

void SimpleAlertView::Start()
{
    // The listeners hold a Ref and test it, so a click that arrives after the view is destroyed
    // does nothing.
    Engine::Ref<SimpleAlertView> self(this);
    if (Engine::Button* button = ButtonOf(_buttonText))
        button->OnClick().AddListener([self]() {
            if (self)
                self->OnButtonClick();
        });
    if (Engine::Button* other = ButtonOf(_otherButtonText))
        other->OnClick().AddListener([self]() {
            if (self)
                self->OnOtherButtonClick();
        });
}

void SimpleAlertView::OnButtonClick() { Press(_buttonText); }

void SimpleAlertView::OnOtherButtonClick() { Press(_otherButtonText); }

void SimpleAlertView::Press(const Engine::Ref<Engine::Text>& text)
{
    // IsShowed is false without _entity, so a popup lacking its tween ignores presses.
    if (!IsShowed())
        return;
    // Stored now because the callback may run only after the hide. It receives the label, so two
    // buttons with the same text cannot be told apart.
    _clickedButtonText = text ? text->GetText() : std::string();
    Close();
}

void SimpleAlertView::Close()
{
    Engine::Ref<SimpleAlertView> self(this);
    auto finish = [self]() {
        if (!self)
            return;
        // The callback runs before the popup is closed or destroyed. If Close was called without a
        // press, it gets an empty string.
        if (self->_onButtonClickEvent)
            self->_onButtonClickEvent(self->_clickedButtonText);
        if (auto* modal = self->GetComponent<Vostrel::AppModalView>())
            modal->Close();
        else
            Engine::Object::Destroy(self->GetSceneObject());
    };
    if (_entity)
        _entity->Hide(finish);
    else
        finish();
}

void SimpleAlertView::TriggerCloseButton()
{
    if (OnlyOneButton())
        OnButtonClick();
    else
        OnOtherButtonClick();
}

} // namespace Quorvane
