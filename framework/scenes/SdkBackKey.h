#pragma once

// The publisher SDK's first say on a back press: it may consume the press (close an overlay of its
// own) before any screen hears it. The back-button service asks it; the composition root binds it
// to the SDK's core services.

namespace Vostrel {

class ISdkBackKey {
public:
    virtual ~ISdkBackKey() = default;
    // True when the SDK consumed the press.
    virtual bool OnBackPressed() = 0;
};

} // namespace Vostrel
