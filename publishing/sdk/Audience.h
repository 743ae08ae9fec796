#pragma once

// The player's age for the SDK's privacy rules, kept in the stored settings.

#include "publishing/sdk/QvPServices.h"

namespace Vostrel::Publishing {

using AudienceMode = QvPlugins::QvPPrivacySettings::AudienceMode;

class IAudience {
public:
    virtual ~IAudience() = default;
    virtual void SetBirthYear(int birthYear) = 0;
    virtual int GetAge() = 0;
    virtual AudienceMode GetAudienceMode() = 0;
};

class VoveAudienceProvider : public IAudience {
public:
    static constexpr const char* PlayerAgeKey = "VoveAudienceProvider_playerAge";

    // Stores the age (this local year minus the birth year) and passes it to the SDK.
    void SetBirthYear(int birthYear) override;
    // The stored age; -1 when none is stored.
    int GetAge() override;
    // MIXED_UNKNOWN while the SDK wants the age gate, else CHILDREN.
    AudienceMode GetAudienceMode() override;
};

} // namespace Vostrel::Publishing
