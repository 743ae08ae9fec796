/*
 * Counts the messages once on registration and again on each of two signals, then switches two
 * sets of scene objects and the label to match. The signals' arguments are ignored: each update
 * recounts from the service and the model, so the view holds no running total that could drift.
 */
#include "online/views/MessagesView.h"

#include "engine/scene/TypeRegistry.h"
#include "online/views/SceneHelpers.h"

#include <string>

namespace Vostrel::Views {
namespace {

const Engine::TypeRegistrar<MessagesView, Engine::Component>
    s_view("MessagesView", [](Engine::TypeBuilder<MessagesView>& t) {
        t.Field("newCounter", &MessagesView::newCounter)
            .Field("messagesType", &MessagesView::messagesType)
            .Field("newMessagesArrivedUI", &MessagesView::newMessagesArrivedUI)
            .Field("noNewMessagesUI", &MessagesView::noNewMessagesUI);
    });

} // namespace

void MessagesView::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(requestStateModel)(requestReceivedSignal)(eventSystemService)(eventEndedSignal);
}

void MessagesView::OnRegister()
{
    MainView::OnRegister();
    UpdateCounter();
}

void MessagesView::AddListeners()
{
    MainView::AddListeners();
    if (requestReceivedSignal)
        m_requestConnection = requestReceivedSignal->AddListener(
            *this, [this](const std::vector<RequestStateData>&) { UpdateCounter(); });
    if (eventEndedSignal)
        m_endedConnection = eventEndedSignal->AddListener(*this, [this](const std::string&) { UpdateCounter(); });
}

void MessagesView::RemoveListeners()
{
    MainView::RemoveListeners();
    m_requestConnection.Disconnect();
    m_endedConnection.Disconnect();
}

int MessagesView::Count() const
{
    int count = 0;
    // Each test excludes the one type that leaves its source out, so All passes both. With 2 ended
    // events and 3 new requests, Events gives 2, Requests 3 and All 5. A source that was not
    // injected adds nothing.
    if (messagesType != MessagesViewCounterType::Requests && eventSystemService)
        count += static_cast<int>(eventSystemService->GetEndedEvents().size());
    if (messagesType != MessagesViewCounterType::Events && requestStateModel)
        count += requestStateModel->NewRequestsCount();
    return count;
}

void MessagesView::UpdateCounter()
{
    const int count = Count();
    SetShown(newMessagesArrivedUI, count > 0);
    SetShown(noNewMessagesUI, count == 0);
    // At zero the label is left alone, so it may still hold an older number.
    if (count > 0)
        if (Engine::Text* label = newCounter.Get())
            label->SetText(std::to_string(count));
}

} // namespace Vostrel::Views
