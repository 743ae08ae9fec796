#pragma once

// A back-key listener for tests: takes every press that reaches it and counts them.

#include "framework/scenes/BackButtonService.h"

namespace Testing {

class CountingBackListener : public Vostrel::IBackButtonListener {
public:
    bool HandleBackButtonPress() override
    {
        ++presses;
        return true;
    }
    int presses = 0;
};

} // namespace Testing
