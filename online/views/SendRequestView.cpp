/*
 * Decides on registration whether the button's object stays visible and which look it gets, then
 * sends the request on a click. The stored request rows are the source for the look and for the
 * click's own check, so both go by the same rule.
 */
#include "online/views/SendRequestView.h"

#include "engine/core/Debug.h"
#include "engine/render/ResourceCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEvent.h"

namespace Vostrel::Views {
namespace {

const Engine::TypeRegistrar<SendRequestView, Engine::Component>
    s_view("SendRequestView", [](Engine::TypeBuilder<SendRequestView>& t) {
        t.Field("sendRequestButton", &SendRequestView::sendRequestButton)
            .Field("requestSent", &SendRequestView::requestSent)
            .Field("requestAvailable", &SendRequestView::requestAvailable)
            .Field("requestType", &SendRequestView::requestType)
            .Field("friendID", &SendRequestView::friendID);
        Engine::UIEventMethods::Register("OnClick", &SendRequestView::OnClick);
    });

} // namespace

void SendRequestView::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(requestsManager)(networkCheck)(socialService);
}

void SendRequestView::OnRegister()
{
    SetTag();
    const bool online = networkCheck && networkCheck->HasInternetConnection();
    // There is no return here: the look is still set below, while the object stays off because
    // nothing further down switches it on.
    if (!online || !socialService || !socialService->IsAuthenticated())
        GetSceneObject()->SetActive(false);
    // With no friend set, FirstFriend gives an empty string, and that is what is compared. A
    // missing manager also hides the object.
    if (!requestsManager || requestsManager->IsPlayerID(FirstFriend())) {
        GetSceneObject()->SetActive(false);
        return;
    }
    SetButton(!HasSentRequestTo(FirstFriend()));
}

// The request rows are asked by receiver: a request's own id is no friend's id.
bool SendRequestView::HasSentRequestTo(const std::string& friendId) const
{
    if (!requestsManager || !requestsManager->requestStateModel)
        return false;
    // A row counts only if receiver and status both match; a row to the same friend with another
    // status leaves the button available.
    for (const RequestStateData& row : requestsManager->requestStateModel->GetAllSharedState())
        if (row.receiver == friendId && row.status == RequestStatus::Sent)
            return true;
    return false;
}

void SendRequestView::SetButton(bool available)
{
    Engine::Button* button = sendRequestButton.Get();
    if (!button)
        return;
    button->SetInteractable(available);
    if (auto* image = button->GetSceneObject()->GetComponent<Engine::Image>())
        image->SetSprite(available ? requestAvailable : requestSent);
}

void SendRequestView::OnClick()
{
    // The rows are read again at the press, since a request may have been stored after the look
    // was set.
    if (!requestsManager || HasSentRequestTo(FirstFriend()))
        return;
    requestsManager->SendRequest(friendID, requestType);
    // The sent look is set at once, without waiting for an outcome of the request.
    SetButton(false);
    Engine::Debug::Log("<b>RequestManagerView:</b> SendRequest fired!");
}

} // namespace Vostrel::Views
