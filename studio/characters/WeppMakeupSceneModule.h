#pragma once

// The scene modules of the painted salons: each binds its scene's signals for as long as the scene
// is open. The make-up module binds the three make-up signals after the base's; the nail module
// binds the nail salon's four signals after the base's and unbinds them after the base's clean-up.

#include "studio/core/WeppSceneModule.h"

#include <cstdint>
#include <string>

namespace Quorvane {

class WeppMakeupSceneModule : public WeppSceneModuleBase {
public:
    void InitSignals() override;
    void CleanSignals() override;
};

// The nail salon's signals; the salon gives them their meaning. An item button sends the id of the
// item it applied ("Polish_005"); item and clear buttons tell every item button which item of a
// category (the category's number) is now selected.
class NailHideStateGuideSingal : public Platform::Ioc::Signal<> {};
class NailShapeMoveSetSignal : public Platform::Ioc::Signal<std::string> {};
class NailItemClickSingal : public Platform::Ioc::Signal<int32_t, int> {};
class NailCleanSignal : public Platform::Ioc::Signal<> {};

class NailSceneModule : public WeppSceneModuleBase {
public:
    void InitSignals() override;
    void CleanSignals() override;
};

} // namespace Quorvane
