#pragma once

// JSON files and text resources mapped to objects, atomic JSON saves, collection builders and a
// random pick; dictionary look-ups that answer the empty value; enumeration names; and a test for
// a member of a parsed JSON object.

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "platform/ioc/TypeName.h"
#include "platform/json/JsonMapping.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quorvane {

class WeppData {
public:
    // The empty value of T when there is no file or the text does not map (logged).
    template <class T> static T LoadFromJsonFile(const std::string& fullPath)
    {
        std::optional<std::string> text = ReadFile(fullPath);
        return text ? Map<T>(*text, fullPath) : T{};
    }
    template <class T> static T LoadFromJsonResource(const std::string& path)
    {
        auto asset = Engine::Resources::Load<Engine::TextAsset>(path);
        return asset ? Map<T>(asset->Text(), path) : T{};
    }
    // Writes a temporary file in the target's folder (made with its parents when missing) and
    // renames it over the target, so the target is never left half written; false (logged) when
    // the object gives no text or the file cannot be written.
    template <class T> static bool SaveToJsonFile(const T& obj, const std::string& fullPath, bool prettyPrint)
    {
        const std::string text = Platform::Json::ToJson(obj, prettyPrint);
        if (text.empty()) {
            Engine::Debug::LogError("WeppData->SaveToJsonFile: object [" + fullPath + "<" +
                                    Platform::Ioc::SimpleTypeName<T>() + ">] convert to json failed!");
            return false;
        }
        return WriteFileAtomically(fullPath, text);
    }

    template <class T> static std::vector<T> CreateArray(int count, const T& value)
    {
        return std::vector<T>(count > 0 ? static_cast<size_t>(count) : 0, value);
    }
    template <class T> static std::vector<T> CreateList(int count, const T& value) { return CreateArray(count, value); }
    // The first element of each key wins.
    template <class K, class V>
    static std::optional<std::map<K, V>> CreateDictionary(const std::vector<V>* values,
                                                          const std::function<K(const V&)>& keyFunc)
    {
        if (!values)
            return std::nullopt;
        std::map<K, V> dictionary;
        for (const V& value : *values)
            dictionary.try_emplace(keyFunc(value), value);
        return dictionary;
    }
    template <class T> static T GetRandomItem(const std::vector<T>* list)
    {
        if (!list || list->empty())
            return T{};
        return (*list)[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list->size())))];
    }

    static std::optional<std::string> ReadFile(const std::string& fullPath);
    static bool WriteFileAtomically(const std::string& fullPath, const std::string& text);

private:
    template <class T> static T Map(const std::string& text, const std::string& source)
    {
        T value{};
        std::vector<std::string> problems;
        if (!Platform::Json::FromJson(text, value, &problems)) {
            Engine::Debug::LogError("WeppData: [" + source + "] is not a " + Platform::Ioc::SimpleTypeName<T>());
            return T{};
        }
        return value;
    }
};

class WeppDataExtensions {
public:
    template <class M> static typename M::mapped_type GetValue(const M* dict, const typename M::key_type& key)
    {
        if (!dict)
            return {};
        auto it = dict->find(key);
        return it == dict->end() ? typename M::mapped_type{} : it->second;
    }
    template <class M> static typename M::mapped_type GetOrAddDefaultValue(M* dict, const typename M::key_type& key)
    {
        if (!dict)
            return {};
        return dict->try_emplace(key).first->second;
    }
    template <class M> static typename M::mapped_type& GetOrAddNewValue(M& dict, const typename M::key_type& key)
    {
        return dict.try_emplace(key).first->second;
    }
    // The member of the enumeration named exactly `value`, by the name table of `names`; false and
    // the member 0 otherwise.
    template <class E>
    static bool ToEnum(const std::string& value, E& result, const std::vector<std::pair<E, std::string>>& names)
    {
        for (const auto& [member, name] : names)
            if (name == value) {
                result = member;
                return true;
            }
        result = static_cast<E>(0);
        return false;
    }
};

class QzJsonExtensions {
public:
    static bool ContainsKey(const nlohmann::json* data, const std::string& key)
    {
        return data && data->is_object() && data->contains(key);
    }
};

} // namespace Quorvane
