#include "game/shell/GameDebugSkipRVPopup.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/scenes/AppModalView.h"
#include "game/shell/data/GameGlobalData.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameDebugSkipRVPopup, Engine::Component, Vostrel::GameView>
    s_type("GameDebugSkipRVPopup", [](Engine::TypeBuilder<GameDebugSkipRVPopup>& t) {
        t.Field("m_Entity", &GameDebugSkipRVPopup::m_Entity);
        t.Field("m_YesButton", &GameDebugSkipRVPopup::m_YesButton);
        t.Field("m_NoButton", &GameDebugSkipRVPopup::m_NoButton);
    });

} // namespace

void GameDebugSkipRVPopup::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(gameGlobalData);
}

void GameDebugSkipRVPopup::Start()
{
    GameView::Start();
    Engine::Ref<GameDebugSkipRVPopup> self(this);
    if (m_YesButton)
        m_YesButton->OnClick().AddListener([self]() {
            if (self)
                self->OnButtonClicked(true);
        });
    if (m_NoButton)
        m_NoButton->OnClick().AddListener([self]() {
            if (self)
                self->OnButtonClicked(false);
        });
}

void GameDebugSkipRVPopup::OnButtonClicked(bool yes)
{
    if (!m_Entity || !m_Entity->IsShowed())
        return;
    Engine::Ref<GameDebugSkipRVPopup> self(this);
    m_Entity->Hide([self, yes]() {
        if (!self)
            return;
        if (self->onButtonClicked)
            self->onButtonClicked(yes);
        if (auto* modal = self->GetComponent<Vostrel::AppModalView>())
            modal->Close();
    });
}

} // namespace Game
