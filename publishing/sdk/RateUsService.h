#pragma once

// The rate-us prompt.

namespace Vostrel::Publishing {

class IRateUsService {
public:
    virtual ~IRateUsService() = default;
    virtual bool SmallSatisfactionPointReached() = 0;
    virtual bool LargeSatisfactionPointReached() = 0;
    virtual bool ShouldShowRateUs() = 0;
    virtual void SetActive(bool active) = 0;
    virtual void Show(bool userAction) = 0;
    virtual void DialogResultEvent(int result, bool never, bool userAction) = 0;
};

// Writes one console line per call and answers false.
class NullRateUsService : public IRateUsService {
public:
    bool SmallSatisfactionPointReached() override;
    bool LargeSatisfactionPointReached() override;
    bool ShouldShowRateUs() override;
    void SetActive(bool active) override;
    void Show(bool userAction) override;
    void DialogResultEvent(int result, bool never, bool userAction) override;
};

} // namespace Vostrel::Publishing
