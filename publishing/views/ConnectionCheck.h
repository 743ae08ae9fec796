#pragma once

// What the publishing views ask of the network check: whether the device is online, and the
// ready-made popup that says it is not. The composition root binds it to the game's network
// check; a view with none bound takes the device as offline.

namespace Vostrel::Publishing {

class IConnectionCheck {
public:
    virtual ~IConnectionCheck() = default;
    virtual bool HasInternetConnection() = 0;
    virtual void ShowNoConnectionPopup() = 0;
};

} // namespace Vostrel::Publishing
