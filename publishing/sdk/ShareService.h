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
    virtual void ShareScreenshot() = 0;
    virtual void ShareVideo(const std::string& pathToVideo) = 0;
    virtual void ShareImage(const std::string& pathToImage) = 0;
    virtual void ShareLink(const std::string& link) = 0;
    virtual void ShareAppLink() = 0;
};

// Writes one console line per call.
class NullShareServiceProvider : public IShareService {
public:
    void Init() override;
    void ShareWithImage(const std::string& subject, const std::string& body, const std::string& storeAddress,
                        const std::string& headline) override;
    void ShareScreenshot() override {}
    void ShareVideo(const std::string&) override {}
    void ShareImage(const std::string&) override {}
    void ShareLink(const std::string&) override {}
    void ShareAppLink() override {}
};

// The game's share service, bound when configuration selects it. Sharing with an image is
// retired (an error line says what to use instead); the other shares have no platform here and
// do nothing.
class ShareService : public IShareService {
public:
    void Init() override;
    void ShareWithImage(const std::string& subject, const std::string& body, const std::string& storeAddress,
                        const std::string& headline) override;
    void ShareScreenshot() override {}
    void ShareVideo(const std::string&) override {}
    void ShareImage(const std::string&) override {}
    void ShareLink(const std::string&) override {}
    void ShareAppLink() override {}
};

} // namespace Vostrel::Publishing
