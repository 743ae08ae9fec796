#pragma once

// One instance of a plain (non-scene) class, made on the first request and kept until the program
// ends. T derives from Singleton<T, Base>, has a public parameterless constructor and an Init()
// that sets it up. The instance is stored before Init runs, so a request made from inside Init
// gets the same, not yet set-up instance; Init runs once, even if it throws (the exception goes
// to the caller of that first request). The game's singletons take Quorvane::SingletonBase as
// Base. Main thread only.

#include <memory>

namespace Vostrel {

struct NoSingletonBase {};

template <class T, class Base = NoSingletonBase> class Singleton : public Base {
public:
    static T& GetInstance()
    {
        if (!m_instance) {
            m_instance.reset(new T());
            m_instance->Init();
        }
        return *m_instance;
    }

private:
    static inline std::unique_ptr<T> m_instance;
};

} // namespace Vostrel
