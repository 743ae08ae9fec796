#pragma once

// Push notifications of the publisher's SDK, started by the start chain.

namespace Vostrel::Publishing {

class INotificationService {
public:
    virtual ~INotificationService() = default;
    // Starts the service; the answer is not used by the start chain.
    virtual bool Initialize() = 0;
};

// Writes "Init Notification Service" to the engine log and answers true.
class NullNotificationService : public INotificationService {
public:
    bool Initialize() override;
};

} // namespace Vostrel::Publishing
