#pragma once

// The base of every configuration holder. Holders are mapped from JSON (their serialised public
// members, by name) and then linked once from the root down: each stores its parent, links its
// sub-holders and builds its look-up maps. Nothing is valid for look-ups before linking. Linking
// answers false when it stopped on a configuration error (a repeated id, a missing document),
// which the holder that found it has logged once; parents pass the answer up.
//
// Parents own the holders of their serialised lists; parent links and look-up maps do not own.

#include "framework/core/Dictionary.h"
#include "platform/ioc/TypeName.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Quorvane {

// Look-up maps of holders, enumerated in insertion order.
template <class T> using WeppHolderMap = Vostrel::Dictionary<std::string, T*>;

class WeppHolderBase {
public:
    virtual ~WeppHolderBase() = default;

    std::string id;
    int32_t order = -1;

    template <class V> void Fields(V& v) { v("id", id)("order", order); }

    WeppHolderBase* ParentHolder() const { return m_ParentHolder; }

    [[nodiscard]] virtual bool LinkParent(WeppHolderBase* parentHolder);
    virtual std::string PrintContent(const std::string& indentations) const;
    std::string Print(const std::string& indentations) const;

    std::string ClassName() const { return Platform::Ioc::SimpleTypeName(typeid(*this)); }

protected:
    template <class T> bool LinkSubHolders(const std::vector<std::shared_ptr<T>>& holders)
    {
        for (const auto& holder : holders)
            if (holder && !holder->LinkParent(this))
                return false;
        return true;
    }

    template <class T>
    static std::string PrintSubHolders(const std::string& name, const std::vector<std::shared_ptr<T>>& holders,
                                       const std::string& indentations)
    {
        if (holders.empty())
            return {};
        std::string text =
            Header(name, "List(" + Platform::Ioc::SimpleTypeName(typeid(T)) + ")", holders.size(), indentations);
        for (const auto& holder : holders)
            if (holder)
                text += holder->Print(indentations + "\t");
        return text + indentations + "}\n";
    }
    template <class T>
    static std::string PrintSubHolders(const std::string& name, const WeppHolderMap<T>& holders,
                                       const std::string& indentations)
    {
        if (holders.IsEmpty())
            return {};
        std::string text = Header(name, "Dictionary(string, " + Platform::Ioc::SimpleTypeName(typeid(T)) + ")",
                                  static_cast<size_t>(holders.Count()), indentations);
        for (const auto& [key, holder] : holders)
            text += indentations + "\t" + key + ":\n" + (holder ? holder->Print(indentations + "\t") : "") + "\n";
        return text + indentations + "}\n";
    }
    static std::string PrintSubValues(const std::string& name, const std::vector<std::string>& values,
                                      const std::string& indentations);
    template <class M>
    static std::string PrintSubValueMap(const std::string& name, const M& values, const std::string& indentations)
    {
        if (values.empty())
            return {};
        std::string text = Header(name, "Dictionary(string, String)", values.size(), indentations);
        for (const auto& [key, value] : values)
            text += indentations + "\t" + key + ": " + value + "\n";
        return text + indentations + "}\n";
    }

private:
    static std::string Header(const std::string& name, const std::string& kind, size_t count,
                              const std::string& indentations);

    WeppHolderBase* m_ParentHolder = nullptr;
};

} // namespace Quorvane
