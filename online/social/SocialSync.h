#pragma once

// The social side of the server sync: relations, scores and requests. One instance per run,
// made when the start chain is first injected.

namespace Vostrel {

class ISocialSync {
public:
    virtual ~ISocialSync() = default;
};

class SocialSync : public ISocialSync {
public:
    void PostConstruct() { Init(); }
    void Init() { m_initialised = true; }
    bool IsInitialised() const { return m_initialised; }

private:
    bool m_initialised = false;
};

// The social services' events, relayed to signals once their post-construct Init ran.
class SocialServiceEvents {
public:
    void PostConstruct() { Init(); }
    void Init() { m_initialised = true; }
    bool IsInitialised() const { return m_initialised; }

private:
    bool m_initialised = false;
};

} // namespace Vostrel
