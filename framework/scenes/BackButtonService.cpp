/*
 * Keeps a stack of listeners and offers each released Escape key to the SDK and then to the stack
 * from the top down.
 */
#include "framework/scenes/BackButtonService.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace Vostrel {

void BackButtonService::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(sdkBackKey);
}

void BackButtonService::AddListener(IBackButtonListener* listener)
{
    if (!listener)
        return;
    Entry entry;
    entry.listener = listener;
    // Only listeners that are engine objects can be tracked. Any other counts as alive for as long
    // as it is listed, so it must call RemoveListener before it is destroyed.
    if (auto* object = dynamic_cast<Engine::Object*>(listener)) {
        entry.life = object;
        entry.watched = true;
    }
    m_listeners.push_back(entry);
}

void BackButtonService::RemoveListener(IBackButtonListener* listener)
{
    auto it = std::find_if(m_listeners.begin(), m_listeners.end(),
                           [listener](const Entry& entry) { return entry.listener == listener; });
    if (it != m_listeners.end())
        m_listeners.erase(it);
}

void BackButtonService::DefaultBackButtonAction() { Engine::Application::Quit(); }

void BackButtonService::Update()
{
    if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape))
        HandleBackPress();
}

void BackButtonService::HandleBackPress()
{
    if (sdkBackKey && sdkBackKey->OnBackPressed())
        return;
    std::erase_if(m_listeners, [](const Entry& entry) { return !entry.Alive(); });
    // The walk uses a copy because a listener may add or remove entries while handling the press;
    // Alive is checked again since it may also destroy others.
    const std::vector<Entry> walk = m_listeners;
    for (auto it = walk.rbegin(); it != walk.rend(); ++it)
        if (it->Alive() && it->listener->HandleBackButtonPress())
            return;
}

} // namespace Vostrel
