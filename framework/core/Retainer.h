#pragma once

// Retainers keep strong references for objects that others hold only weakly: a subscriber hands
// its retainer to a publisher that keeps the subscriber's handler by weak reference, and the
// handler then lives exactly as long as the retainer. A retainer never lets go of what it keeps.
//
// Retainer<> keeps any shared object, once per object (by identity). Retainer<T> is its typed
// face: it keeps copies of T values, once per equal value.

#include <algorithm>
#include <memory>
#include <vector>

namespace Vostrel {

template <class T = void> class IRetainer;

template <> class IRetainer<void> {
public:
    virtual ~IRetainer() = default;
    virtual void Retain(std::shared_ptr<const void> obj) = 0;
};

template <class T> class IRetainer {
public:
    virtual ~IRetainer() = default;
    virtual void Retain(const T& obj) = 0;
};

template <class T = void> class Retainer;

template <> class Retainer<void> : public IRetainer<void> {
public:
    // Keeps the object unless it is kept already; a null object is ignored.
    void Retain(std::shared_ptr<const void> obj) override
    {
        if (!obj || std::find(_objects.begin(), _objects.end(), obj) != _objects.end())
            return;
        _objects.push_back(std::move(obj));
    }
    size_t Count() const { return _objects.size(); }

private:
    std::vector<std::shared_ptr<const void>> _objects;
};

template <class T> class Retainer : public Retainer<void>, public IRetainer<T> {
public:
    using Retainer<void>::Retain;
    // Keeps a copy of the value unless an equal one is kept already.
    void Retain(const T& obj) override
    {
        for (const auto& kept : m_typed)
            if (*kept == obj)
                return;
        auto copy = std::make_shared<const T>(obj);
        m_typed.push_back(copy);
        Retainer<void>::Retain(std::move(copy));
    }

private:
    std::vector<std::shared_ptr<const T>> m_typed;
};

} // namespace Vostrel
