#pragma once

// Small components of the framework that scenes use as they are, and their signals:
//   RequestOpenSettingsSignal        asks for the settings popup
//   InnerPopUpHideHudElementsSignal  true hides the screen's heads-up elements, false shows them

#include "platform/ioc/Signal.h"

namespace Vostrel {

class RequestOpenSettingsSignal : public Platform::Ioc::Signal<> {};
class InnerPopUpHideHudElementsSignal : public Platform::Ioc::Signal<bool> {};

} // namespace Vostrel
