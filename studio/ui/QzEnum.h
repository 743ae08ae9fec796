#pragma once

// Description texts kept on enum members. An enum's owner lists, once, the texts of each member
// that has any (EnumDescTable<E>::Set); QzEnum::Get reads them by member and index. The member
// names come from the enum's EnumNames table. QzEnum builds its cache of one enum type on first
// use and keeps it for the life of the process; the cache is not locked (main thread only).

#include "engine/core/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "platform/ioc/TypeName.h"

#include <initializer_list>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Quorvane {

// The texts of one member, in order.
class EnumDesc {
public:
    EnumDesc(std::initializer_list<std::string> texts) : DescList(texts) {}
    std::vector<std::string> DescList;
    std::string Desc;
};

template <class E> struct EnumDescTable {
    static std::vector<std::pair<E, EnumDesc>>& Table()
    {
        static std::vector<std::pair<E, EnumDesc>> table;
        return table;
    }
    static void Set(std::vector<std::pair<E, EnumDesc>> table) { Table() = std::move(table); }
};

class QzEnum {
public:
    // The text at `index` on the member's descriptions; empty text, with an error, for a member
    // without descriptions or an index past them.
    template <class E> static std::string Get(E value, size_t index)
    {
        auto& byName = Cache()[std::type_index(typeid(E))];
        if (byName.empty())
            for (const auto& [member, desc] : EnumDescTable<E>::Table())
                byName[Engine::EnumNames<E>::NameOf(member)] = desc.DescList;
        const std::string name = Engine::EnumNames<E>::NameOf(value);
        auto found = byName.find(name);
        if (found == byName.end()) {
            Engine::Debug::LogError("Can not found such desc for field `" + name + "` in type `" +
                                    Platform::Ioc::SimpleTypeName<E>() + "`");
            return {};
        }
        if (index >= found->second.size()) {
            Engine::Debug::LogError("QzEnum->Get: field `" + name + "` has no desc at index " + std::to_string(index));
            return {};
        }
        return found->second[index];
    }

private:
    static std::map<std::type_index, std::map<std::string, std::vector<std::string>>>& Cache()
    {
        static std::map<std::type_index, std::map<std::string, std::vector<std::string>>> cache;
        return cache;
    }
};

} // namespace Quorvane
