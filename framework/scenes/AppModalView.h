#pragma once

// The view component of every modal: a small state machine (closed, opening, open, closing, and
// whether a newer modal pushed it into the background) with three events for its handle and its
// content components. A plain view opens and closes at once; AnimatorModalView waits for the ends
// of its open and close animations, which call OnOpenAnimationComplete and
// OnCloseAnimationComplete through animation events. Main thread only; subscribers may destroy
// the view's object from inside the events.

#include "engine/scene/Component.h"
#include "framework/core/Event.h"

#include <cstdint>
#include <string>

namespace Engine {
class Animator;
}

namespace Vostrel {

class AppModalView : public Engine::Component {
public:
    enum class States : int32_t { Closed = 0, Opening = 1, Open = 2, Closing = 3 };

    Event<>& CloseCompleteEvent() { return m_closeCompleteEvent; }
    Event<>& OpenCompleteEvent() { return m_openCompleteEvent; }
    Event<>& OpenEvent() { return m_openEvent; }

    States State() const { return m_state; }
    void SetState(States state) { m_state = state; }
    bool IsOpen() const { return m_state != States::Closed; }
    bool IsInBackground() const { return m_isInBackground; }

    void Open();
    // A closed view does nothing, so a second close reports nothing again.
    void Close();

    // A closing view completes its close at once; any other is hidden.
    virtual void MoveToBackground();
    virtual void RetunToForeground();

protected:
    virtual void OnOpen() { OnOpenComplete(); }
    virtual void OnOpenComplete();
    virtual void OnClose() { OnCloseComplete(); }
    virtual void OnCloseComplete();

private:
    Event<> m_closeCompleteEvent;
    Event<> m_openCompleteEvent;
    Event<> m_openEvent;
    States m_state = States::Closed;
    bool m_isInBackground = false;
};

class AnimatorModalView : public AppModalView {
public:
    void Awake() override;
    // A view shown again while it was still opening plays its open trigger once more.
    void OnEnable() override;
    void Open(const std::string& trigger);
    void Close(const std::string& trigger);
    using AppModalView::Close;
    using AppModalView::Open;
    void OnOpenAnimationComplete();
    void OnCloseAnimationComplete() { AppModalView::OnCloseComplete(); }

    std::string _openTrigger = "open";
    std::string _closeTrigger = "close";

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    Engine::Animator* m_animator = nullptr;
};

} // namespace Vostrel
