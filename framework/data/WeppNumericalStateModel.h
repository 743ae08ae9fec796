#pragma once

// A state row holding bounded counters by text key (the studio's currency state, with income and
// spending totals, is one): the data's `dataDic` maps each key to an entry, and the model reads,
// raises and lowers entries within their bounds. Entries appear on first access (a default entry
// has value, minimum and maximum 0, so it cannot be raised before Init) and are stored by the next
// saving operation.
//
// The entry type is the studio's numerical value: default-constructible, mapped to JSON, and
//   Value(), IsInfinity(), SetInfinity(bool), Init(amount, min, max), IsSufficient(amount),
//   Increase(amount), Decrease(amount), Clone().

#include "framework/data/StateModel.h"

#include <concepts>
#include <map>
#include <memory>
#include <string>

namespace Quorvane {

template <class T>
concept NumericalEntry = std::default_initializable<T> && requires(T t, const T ct, int n, bool b)
{
    {
        ct.Value()
        } -> std::convertible_to<int>;
    {
        ct.IsInfinity()
        } -> std::convertible_to<bool>;
    t.SetInfinity(b);
    t.Init(n, n, n);
    {
        ct.IsSufficient(n)
        } -> std::convertible_to<bool>;
    t.Increase(n);
    t.Decrease(n);
    {
        ct.Clone()
        } -> std::convertible_to<T>;
};

// Base of the numerical state rows; a derived class names its state and makes its own kind.
template <NumericalEntry TData> class WeppNumericalStateData : public Vostrel::Data::IStateData {
public:
    std::map<std::string, TData> dataDic;

    // "<state name>: data cout [<entries>]".
    std::string ToLogString() const override
    {
        return this->GetStateName() + ": data cout [" + std::to_string(dataDic.size()) + "]";
    }

    template <class V> void Fields(V& v) { v("dataDic", dataDic); }

protected:
    // A copy made through the derived class's own kind, with a copy of each entry.
    template <class Derived> Derived CloneAs() const
    {
        Derived copy = static_cast<const Derived&>(*this).Create();
        for (const auto& [key, entry] : dataDic)
            copy.dataDic.emplace(key, entry.Clone());
        return copy;
    }
};

template <class TStateData, NumericalEntry TData>
class WeppNumericalStateModel : public Vostrel::Data::StateModel<TStateData> {
public:
    // The stored entry; a missing key gets a default entry (not saved).
    TData& GetData(const std::string& key) { return this->_data.dataDic[key]; }
    int GetValue(const std::string& key) { return GetData(key).Value(); }
    bool IsInfinity(const std::string& key) { return GetData(key).IsInfinity(); }
    // True puts the entry at the infinity mark, false changes nothing; saves.
    bool SetInfinity(const std::string& key, bool infinity)
    {
        GetData(key).SetInfinity(infinity);
        return this->Save();
    }
    // The model's own start-up Init() stays callable beside the entry's.
    using Vostrel::Data::StateModel<TStateData>::Init;
    // Bounds and a clamped value; not saved.
    void Init(const std::string& key, int amount, int min, int max) { GetData(key).Init(amount, min, max); }
    bool IsSufficient(const std::string& key, int amount) { return GetData(key).IsSufficient(amount); }
    // Raises within the maximum; saves in every case.
    bool Increase(const std::string& key, int amount)
    {
        GetData(key).Increase(amount);
        return this->Save();
    }
    // Lowers within the minimum; saves in every case.
    bool Decrease(const std::string& key, int amount)
    {
        GetData(key).Decrease(amount);
        return this->Save();
    }
};

} // namespace Quorvane
