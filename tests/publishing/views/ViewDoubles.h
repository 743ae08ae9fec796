/*
 * Stands in for the services behind the views: a test sets the answers through public fields, lets
 * the view act, and reads back the recorded calls. By default the connection is online and the
 * rate-us popup is allowed, so a test only sets the refusals it needs.
 */
#pragma once

// Doubles for the publishing views: a settable network check, a share service, a rate-us service
// and general parameters that record what they are asked.

#include "framework/data/GeneralParameterConfigModel.h"
#include "publishing/sdk/RateUsService.h"
#include "publishing/sdk/ShareService.h"
#include "publishing/views/ConnectionCheck.h"

#include <string>
#include <utility>
#include <vector>

namespace Testing {

class SettableConnection : public Vostrel::Publishing::IConnectionCheck {
public:
    bool HasInternetConnection() override { return online; }
    void ShowNoConnectionPopup() override { ++popups; }
    bool online = true;
    int popups = 0;
};

class RecordingShare : public Vostrel::Publishing::IShareService {
public:
    // This and the other empty methods leave no trace; only ShareWithImage records.
    void Init() override {}
    void ShareWithImage(const std::string& subject, const std::string& body, const std::string& store,
                        const std::string& headline) override
    {
        // Tests compare by position, so the order subject, body, store, headline must stay.
        shares.push_back({subject, body, store, headline});
    }
    void ShareScreenshot() override {}
    void ShareVideo(const std::string&) override {}
    void ShareImage(const std::string&) override {}
    void ShareLink(const std::string&) override {}
    void ShareAppLink() override {}
    std::vector<std::vector<std::string>> shares;
};

class RecordingRateUs : public Vostrel::Publishing::NullRateUsService {
public:
    bool ShouldShowRateUs() override { return allow; }
    void DialogResultEvent(int result, bool never, bool userAction) override
    {
        answers.push_back({result, never, userAction});
    }
    struct Answer {
        int result;
        bool never, userAction;
        // Compares all three fields, which lets a matcher check whole answers in order.
        friend bool operator==(const Answer&, const Answer&) = default;
    };
    bool allow = true;
    std::vector<Answer> answers;
};

class Parameters : public Vostrel::GeneralParameterConfigModel {
public:
    // Replaces the earlier rows instead of adding to them, so a second call must name all the
    // texts still wanted. The rows are all typed as strings.
    void Set(std::vector<std::pair<std::string, std::string>> strings)
    {
        _configs.clear();
        for (auto& [id, value] : strings) {
            Vostrel::GeneralParameterConfigData row;
            row.id = id;
            row.type = "string";
            row.value = value;
            _configs.push_back(row);
        }
    }
};

} // namespace Testing
