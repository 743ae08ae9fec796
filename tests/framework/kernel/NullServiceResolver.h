#pragma once

// A service resolver with nothing in it, for a service started by hand outside the kernel: no
// services, no providers, no task factory, and an asynchronous request that is never answered.
// Header-only, so that a benchmark linking the kernel can use it without the test support.

#include "framework/kernel/ServiceResolver.h"

#include <functional>
#include <vector>

namespace Testing {

class NullServiceResolver : public Vostrel::IServiceResolver {
public:
    Vostrel::IService* Get(const Vostrel::ServiceType&) override { return nullptr; }
    const std::vector<Vostrel::IService*>& ActiveProviders() const override { return m_none; }
    std::vector<Vostrel::IService*> Providers() const override { return {}; }
    Vostrel::ITaskFactory* TaskFactory() const override { return nullptr; }
    void GetAsync(const Vostrel::ServiceType&, std::function<void(Vostrel::TaskEnding, Vostrel::IService*)>) override {}

private:
    std::vector<Vostrel::IService*> m_none;
};

} // namespace Testing
