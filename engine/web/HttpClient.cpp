/*
 * Passes an HTTP exchange to a shared library that is opened with dlopen the first time Send is
 * called. Loaded goes through the candidate paths from Places once and keeps either the entry
 * point or a text saying why there is none. Send then calls that entry point, or returns the text
 * in an answer with failedInside set.
 */
#include "engine/web/HttpClient.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace Engine::Http {

namespace {

struct Module {
    SendFunction send = nullptr;
    std::string problem; // why it could not be loaded
};

// The module beside the program first, then where the build put it.
std::vector<std::string> Places()
{
    const std::string file = std::filesystem::path(HOUSE_HTTP_MODULE).filename().string();
    std::vector<std::string> places;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        places.push_back((self.parent_path() / file).string());
    places.push_back(HOUSE_HTTP_MODULE);
    return places;
}

const Module& Loaded()
{
    static Module module;
    static std::once_flag once;
    // Concurrent first calls wait here until one of them has finished loading, and the outcome, a
    // failure too, holds for the rest of the process. Only the first place that exists is tried: a
    // file that is there but will not load ends the search.
    std::call_once(once, [] {
        for (const std::string& place : Places()) {
            std::error_code error;
            if (!std::filesystem::exists(place, error))
                continue;
            // Kept loaded for the rest of the process: exchanges may run on several threads.
            void* handle = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) {
                const char* why = ::dlerror();
                module.problem = "the HTTP module " + place + " cannot be loaded: " + (why ? why : "no reason given");
                return;
            }
            module.send = reinterpret_cast<SendFunction>(::dlsym(handle, EntryName));
            if (!module.send)
                module.problem = "the HTTP module " + place + " has no entry point " + EntryName;
            return;
        }
        module.problem = "the HTTP module " + std::string(HOUSE_HTTP_MODULE) + " is missing";
    });
    return module;
}

} // namespace

const std::string* Answer::Header(std::string_view name) const
{
    // This form of std::equal also compares the lengths, so "Content" does not match
    // "Content-Type".
    auto same = [name](const std::string& other) {
        return std::equal(name.begin(), name.end(), other.begin(), other.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    for (const auto& [key, value] : headers)
        if (same(key))
            return &value;
    return nullptr;
}

Answer Send(const Call& call)
{
    Answer answer;
    const Module& module = Loaded();
    if (!module.send) {
        answer.failedInside = true;
        answer.error = module.problem;
        return answer;
    }
    module.send(&call, &answer);
    return answer;
}

} // namespace Engine::Http
