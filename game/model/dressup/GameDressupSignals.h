#pragma once

// The dress-up scene's click signals: a category button or an item button was pressed. The
// buttons dispatch them; the dress-up scene and its UI listen.

#include "platform/ioc/Signal.h"

namespace Game {

class WeppDressupCategoryButton;
class WeppDressupItemButton;

class WeppDressupCategoryBtnClickSignal : public Platform::Ioc::Signal<WeppDressupCategoryButton*> {};
class WeppDressupItemBtnClickSignal : public Platform::Ioc::Signal<WeppDressupItemButton*> {};

} // namespace Game
