/*
 * Turns JSON configuration into bindings on an InjectionBinder, letting through only pairs
 * registered in BindableTypes. LoadRuntimeBindings parses the text and hands each entry to
 * LoadEntry, which checks shape, options and names before it calls Apply, so a refused entry
 * leaves the binder untouched. Problems are collected in the RuntimeBindingResult instead of
 * stopping the load. Pairs must be registered before loading, since lookups see only what the list
 * holds at that moment.
 */
#include "platform/ioc/RuntimeBindings.h"

#include "engine/core/JsonRead.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace Platform::Ioc {

BindableTypes& BindableTypes::Global()
{
    // Built on the first call, so registration from another file's static initialiser works
    // whatever the initialisation order.
    static BindableTypes types;
    return types;
}

bool BindableTypes::IsKnownKey(std::string_view keyName) const { return m_pairs.find(keyName) != m_pairs.end(); }

bool BindableTypes::IsKnownType(std::string_view typeName) const { return m_types.find(typeName) != m_types.end(); }

bool BindableTypes::Allows(std::string_view keyName, std::string_view typeName) const
{
    auto key = m_pairs.find(keyName);
    return key != m_pairs.end() && key->second.find(typeName) != key->second.end();
}

void BindableTypes::Clear()
{
    m_pairs.clear();
    m_types.clear();
}

Binding* BindableTypes::Apply(InjectionBinder& binder, std::string_view keyName, std::string_view typeName) const
{
    auto key = m_pairs.find(keyName);
    if (key == m_pairs.end())
        return nullptr;
    auto type = key->second.find(typeName);
    // The stored function calls Bind and To on the binder, so each successful call makes a new
    // binding.
    return type == key->second.end() ? nullptr : &type->second(binder);
}

bool RuntimeBindingResult::HasBinderError() const
{
    return std::any_of(errors.begin(), errors.end(),
                       [](const RuntimeBindingError& e) { return e.kind == RuntimeBindingErrorKind::Binder; });
}

bool RuntimeBindingResult::HasInjectionError() const
{
    return std::any_of(errors.begin(), errors.end(),
                       [](const RuntimeBindingError& e) { return e.kind == RuntimeBindingErrorKind::Injection; });
}

std::string RuntimeBindingResult::ErrorText() const
{
    std::string text;
    for (const RuntimeBindingError& e : errors) {
        // The separator goes between messages, so there is no trailing newline, and a result
        // without errors gives an empty text.
        if (!text.empty())
            text += '\n';
        text += e.message;
    }
    return text;
}

namespace {

struct Options {
    bool singleton = false;
    bool crossContext = false;
    std::string name;
};

// Reads the option words; the first unknown one is the error.
std::optional<std::string> ReadOptions(const nlohmann::json& value, Options& options)
{
    // A single word is treated as a list of one and null as an empty list, so one loop handles all
    // three forms.
    std::vector<nlohmann::json> words;
    if (value.is_array())
        words.assign(value.begin(), value.end());
    else if (!value.is_null())
        words.push_back(value);
    for (const nlohmann::json& word : words) {
        if (word.is_string() && word.get<std::string>() == "ToSingleton") {
            options.singleton = true;
        } else if (word.is_string() && word.get<std::string>() == "CrossContext") {
            options.crossContext = true;
        } else if (word.is_object() && word.size() == 1 && word.contains("ToName") && word["ToName"].is_string()) {
            // A repeated ToName replaces the earlier one.
            options.name = word["ToName"].get<std::string>();
        } else {
            return "unknown binding option " + Engine::JsonDescribe(word);
        }
    }
    return std::nullopt;
}

void LoadEntry(InjectionBinder& binder, const nlohmann::json& entry, const BindableTypes& allowed,
               RuntimeBindingResult& result)
{
    auto fail = [&](RuntimeBindingErrorKind kind, std::string message) {
        result.errors.push_back({kind, std::move(message)});
    };
    if (!entry.is_object()) {
        fail(RuntimeBindingErrorKind::Binder, "a binding must be an object: " + Engine::JsonDescribe(entry));
        return;
    }
    auto bind = entry.find("Bind");
    if (bind == entry.end() || !bind->is_string()) {
        fail(RuntimeBindingErrorKind::Binder, "a binding needs a \"Bind\" name: " + Engine::JsonDescribe(entry));
        return;
    }
    const std::string keyName = bind->get<std::string>();
    // Without "To", or with a null one, the key serves itself: {"Bind": "A"} asks for the pair (A,
    // A), which must be registered like any other.
    std::string typeName = keyName;
    if (auto to = entry.find("To"); to != entry.end() && !to->is_null()) {
        if (!to->is_string()) {
            fail(RuntimeBindingErrorKind::Binder, "\"To\" must be a name: " + Engine::JsonDescribe(entry));
            return;
        }
        typeName = to->get<std::string>();
    }
    // Options are collected before anything is bound, so an unknown word refuses the whole entry,
    // even when valid words precede it.
    Options options;
    if (auto list = entry.find("Options"); list != entry.end()) {
        if (auto error = ReadOptions(*list, options)) {
            fail(RuntimeBindingErrorKind::Binder, *error + " in " + Engine::JsonDescribe(entry));
            return;
        }
    }
    if (!allowed.IsKnownKey(keyName)) {
        fail(RuntimeBindingErrorKind::Binder, "\"" + keyName + "\" is not a bindable type");
        return;
    }
    // With (A, B) and (C, D) registered, binding A to D is an injection error because D is known,
    // while binding A to X is a binder error.
    if (!allowed.Allows(keyName, typeName)) {
        if (allowed.IsKnownType(typeName))
            fail(RuntimeBindingErrorKind::Injection, "\"" + typeName + "\" cannot be bound to \"" + keyName + "\"");
        else
            fail(RuntimeBindingErrorKind::Binder, "\"" + typeName + "\" is not a bindable type");
        return;
    }
    // Allows has just found this pair in the same list, so Apply returns a binding here, not null.
    Binding* binding = allowed.Apply(binder, keyName, typeName);
    // Options are applied in this fixed order, whatever their order in the data. An empty name is
    // treated like no ToName.
    if (options.singleton)
        binding->ToSingleton();
    if (!options.name.empty())
        binding->ToName(options.name);
    if (options.crossContext)
        binding->CrossContext();
    ++result.bound;
}

} // namespace

RuntimeBindingResult LoadRuntimeBindings(InjectionBinder& binder, std::string_view json, const BindableTypes& allowed)
{
    RuntimeBindingResult result;
    // The last argument turns parse exceptions off: bad text yields a discarded value, tested
    // next, instead of a throw.
    nlohmann::json parsed = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (parsed.is_discarded()) {
        result.errors.push_back({RuntimeBindingErrorKind::Binder, "the bindings are not valid JSON"});
        return result;
    }
    // A lone object counts as a list of one entry.
    if (parsed.is_object()) {
        LoadEntry(binder, parsed, allowed, result);
    } else if (parsed.is_array()) {
        // An empty array binds nothing and reports no error, so the result is still Ok.
        for (const nlohmann::json& entry : parsed)
            LoadEntry(binder, entry, allowed, result);
    } else {
        result.errors.push_back({RuntimeBindingErrorKind::Binder, "the bindings must be a JSON array of objects"});
    }
    return result;
}

} // namespace Platform::Ioc
