#pragma once

// The scene module of the make-up salon and the hair salon, named in the scene table. Over the
// studio make-up module's paint, paint-end and clear signals it binds, for as long as a salon is
// open, the salons' own five: category click, item drag start (bound, sent by no salon yet), item
// click, clean of a face area and clean of a worn item. They are bound after the base's and
// unbound in reverse before the base's clean-up.

#include "platform/ioc/Signal.h"
#include "studio/characters/WeppMakeupSceneModule.h"

namespace Game {

class MakeupItemButton;

// An item button started a drag.
class MakeupItemDragStartSignal : public Platform::Ioc::Signal<MakeupItemButton*> {};

class GameMakeupSceneModule : public Quorvane::WeppMakeupSceneModule {
public:
    void InitSignals() override;
    void CleanSignals() override;
};

} // namespace Game
