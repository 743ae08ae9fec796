#pragma once

// The rate-us prompt: when it may be shown, and what the player's answer does.

#include "framework/core/DateTime.h"

#include <functional>
#include <optional>

namespace Vostrel::Publishing {

// The answers of a rate-us popup, in the numbering the popups send.
enum class RateUsDialogResult : int { Rate = 0, Later = 1, Close = 2 };

class IRateUsService {
public:
    virtual ~IRateUsService() = default;
    virtual void Init() = 0;
    virtual bool SmallSatisfactionPointReached() = 0;
    virtual bool LargeSatisfactionPointReached() = 0;
    virtual bool ShouldShowRateUs() = 0;
    virtual void SetActive(bool active) = 0;
    virtual void Show(bool userAction) = 0;
    // `result` is a `RateUsDialogResult`.
    virtual void DialogResultEvent(int result, bool never, bool userAction) = 0;
    virtual bool NeverShow() = 0;
};

// Writes one console line per call and answers false.
class NullRateUsService : public IRateUsService {
public:
    void Init() override;
    bool SmallSatisfactionPointReached() override;
    bool LargeSatisfactionPointReached() override;
    bool ShouldShowRateUs() override;
    void SetActive(bool active) override;
    void Show(bool userAction) override;
    void DialogResultEvent(int result, bool never, bool userAction) override;
    bool NeverShow() override;
};

// The game's rate-us rules: satisfaction points up to a threshold, a cool-down after the store
// page was opened, and the player's "never again". The never-show answer is read back from the
// stored settings when the service is made, so a refusal holds across runs; the points and the
// last-shown time start afresh each run. A new application version resets the points.
class RateUsService : public IRateUsService {
public:
    static constexpr const char* PLAYER_PREFS_NEVER = "QvPRateUsNeverShow";

    // `clock` gives the local time (the device's clock when empty).
    explicit RateUsService(std::function<DateTime()> clock = {});

    void Init() override {}
    bool SmallSatisfactionPointReached() override;
    bool LargeSatisfactionPointReached() override;
    bool ShouldShowRateUs() override;
    void SetActive(bool active) override { m_serviceActive = active; }
    void Show(bool userAction) override;
    void DialogResultEvent(int result, bool never, bool userAction) override;
    bool NeverShow() override;

    int SatisfactionPoints() const { return m_satisfactionPoints; }
    int SatisfactionPointsThreshold() const { return m_satisfactionPointsThreshold; }
    void SetSatisfactionPointsThreshold(int threshold) { m_satisfactionPointsThreshold = threshold; }
    DateTime LastDisplayed() const { return m_lastDisplayed; }

    // The application version as a number: "1.2.3" gives 123; nothing when the text without its
    // dots is not all digits (or does not fit an int).
    static std::optional<int> VersionNumber(const std::string& version);

private:
    // Resets the points when the application version grew since the last record; false (logged)
    // when the version cannot be read as a number.
    bool UpdateVersionRecord();
    bool ShouldShow(bool resetPoints);
    void SetPoints(int points);
    DateTime NowTime() const;

    std::function<DateTime()> m_clock;
    int m_satisfactionPointsThreshold = 0;
    int m_coolDownMinutes = 3;
    int m_satisfactionPoints = 0;
    bool m_neverShow = false;
    DateTime m_lastDisplayed = DateTime::MinValue();
    bool m_serviceActive = true;
};

} // namespace Vostrel::Publishing
