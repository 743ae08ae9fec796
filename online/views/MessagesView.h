#pragma once

// The counter of new messages: ended events waiting for their result, new requests from
// friends, or both. With any, the "new messages" objects show and the label gives the count;
// with none, the "no new messages" objects show and the label keeps its text. A request that
// arrives or an event that ends counts again.

#include "engine/ui/Text.h"
#include "framework/data/EventStateModel.h"
#include "framework/data/RequestStateModel.h"
#include "framework/kernel/GameView.h"
#include "online/liveops/EventSystemService.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vostrel::Views {

enum class MessagesViewCounterType : int32_t { Events = 0, Requests = 1, All = 2 };

class MessagesView : public MainView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;

    void UpdateCounter();
    int Count() const;

    // Set in the scene.
    Engine::Ref<Engine::Text> newCounter;
    MessagesViewCounterType messagesType = MessagesViewCounterType::Events;
    std::vector<Engine::Ref<Engine::SceneObject>> newMessagesArrivedUI;
    std::vector<Engine::Ref<Engine::SceneObject>> noNewMessagesUI;

    // Injected.
    std::shared_ptr<RequestStateModel> requestStateModel;
    std::shared_ptr<RequestReceivedSignal> requestReceivedSignal;
    std::shared_ptr<EventSystemService> eventSystemService;
    std::shared_ptr<EventEndedSignal> eventEndedSignal;

private:
    Platform::Ioc::Connection m_requestConnection;
    Platform::Ioc::Connection m_endedConnection;
};

} // namespace Vostrel::Views
