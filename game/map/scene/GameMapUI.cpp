/*
 * Defines the static sequence flags, which start cleared, and passes the injection declaration on
 * to the base view.
 */
#include "game/map/scene/GameMapUI.h"

namespace Game {

bool GameMapUI::isProgress = false;
bool GameMapUI::isTimeBouns = false;
bool GameMapUI::m_isPlayGiftBox = false;

void GameMapUI::DeclareInjections(Platform::Ioc::Injections& in) { GameView::DeclareInjections(in); }

void GameMapUI::AddListeners() {}

void GameMapUI::RemoveListeners() {}

void GameMapUI::Update() {}

} // namespace Game
