#pragma once

// Sharing texts and images through the platform.

#include <string>

namespace Vostrel::Publishing {

class IShareService {
public:
    virtual ~IShareService() = default;
    virtual void Init() = 0;
    virtual void ShareWithImage(const std::string& subject, const std::string& body, const std::string& storeAddress,
                                const std::string& headline) = 0;
};

// Writes one console line per call.
class NullShareServiceProvider : public IShareService {
public:
    void Init() override;
    void ShareWithImage(const std::string& subject, const std::string& body, const std::string& storeAddress,
                        const std::string& headline) override;
};

} // namespace Vostrel::Publishing
