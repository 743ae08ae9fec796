#pragma once

// The scene modules of the painted salons: each binds its scene's signals for as long as the scene
// is open. The make-up module binds the three make-up signals after the base's; the nail module
// binds the nail salon's four signals after the base's and unbinds them after the base's clean-up.

#include "studio/core/WeppSceneModule.h"

namespace Quorvane {

class WeppMakeupSceneModule : public WeppSceneModuleBase {
public:
    void InitSignals() override;
    void CleanSignals() override;
};

// The nail salon's signals; the salon gives them their meaning.
class NailHideStateGuideSingal : public Platform::Ioc::Signal<> {};
class NailShapeMoveSetSignal : public Platform::Ioc::Signal<> {};
class NailItemClickSingal : public Platform::Ioc::Signal<> {};
class NailCleanSignal : public Platform::Ioc::Signal<> {};

class NailSceneModule : public WeppSceneModuleBase {
public:
    void InitSignals() override;
    void CleanSignals() override;
};

} // namespace Quorvane
