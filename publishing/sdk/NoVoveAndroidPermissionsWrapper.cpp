/*
 * Answers permission questions through the Android bridge, or with fixed answers when there is no
 * device. Instance retries the Java-side setup on each access until it succeeds, and the instance
 * methods rely on the flag that setup leaves behind. Requests go out as one joined string, and
 * their results come back as a joined string too. Both the device answer and the simulated one
 * pass through OnRequestPermissionsResult, which parses the message and fires the event.
 */
#include "publishing/sdk/NoVoveAndroidPermissionsWrapper.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "platform/native/AndroidBridge.h"

#include <algorithm>
#include <cctype>

namespace Vostrel::Publishing {

using Platform::Native::AndroidBridge;

namespace {

constexpr const char* NotInitiated = "java object is not initiated.";
constexpr const char* DelegateInterface = "AndroidPermissionsWrapperDelegate";
constexpr const char* PermissionsClass = "AndroidPermissionsWrapper";

// Without a device (the editor, a desktop player) every permission is granted.
bool WithoutDevice() { return !Engine::Application::IsMobilePlatform(); }

void EditorLog(const std::string& text) { Engine::Debug::Log("NoVoveAndroidPermissionsWrapper::EditorImpl:" + text); }

// Keeps empty parts, so "a;;b" gives three parts and names and flags stay in their positions.
// Empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

bool ParseFlag(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t\r\n");
    // Must come before substr, which throws when its start lies past the end of the string.
    if (begin == std::string::npos)
        return false;
    std::string word = text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
    // The unsigned char parameter is needed because tolower is undefined for negative char values.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    return word == "true";
}

} // namespace

NoVoveAndroidPermissionsWrapper& NoVoveAndroidPermissionsWrapper::Instance()
{
    static NoVoveAndroidPermissionsWrapper instance;
    // Called on each access, not just at construction, so a setup that failed for want of an
    // activity is tried again. After success it returns at its first test.
    instance.EnsureJavaObject();
    return instance;
}

bool NoVoveAndroidPermissionsWrapper::EnsureJavaObject()
{
    // Without a device this reports success but leaves m_javaObject false, which is why the other
    // methods test WithoutDevice before they read the flag.
    if (m_javaObject || WithoutDevice())
        return true;
    if (!AndroidBridge::HasCurrentActivity()) {
        Engine::Debug::LogError("failed to get activity java object.");
        return false;
    }
    if (!AndroidBridge::CanMakeJavaObject(DelegateInterface)) {
        Engine::Debug::LogError("failed to create delegate java object.");
        return false;
    }
    if (!AndroidBridge::CanMakeJavaObject(PermissionsClass)) {
        Engine::Debug::LogError("was not able to initiate java object.");
        return false;
    }
    // Set only after the activity and both classes have passed, so a failure part-way leaves
    // nothing behind and the next attempt starts from the beginning.
    m_javaObject = true;
    return true;
}

bool NoVoveAndroidPermissionsWrapper::CheckSelfPermission(const std::string& permission)
{
    if (WithoutDevice()) {
        EditorLog("checkSelfPermission " + permission + " -> granted");
        return true;
    }
    if (!m_javaObject) {
        Engine::Debug::LogError(NotInitiated);
        return false;
    }
    return AndroidBridge::HasPermission(permission);
}

bool NoVoveAndroidPermissionsWrapper::ShouldShowRequestPermissionRationale(const std::string& permission)
{
    if (WithoutDevice())
        return false;
    if (!m_javaObject) {
        Engine::Debug::LogError(NotInitiated);
        return false;
    }
    return AndroidBridge::ShouldShowRationale(permission);
}

void NoVoveAndroidPermissionsWrapper::RequestPermissions(const std::vector<std::string>& permissions)
{
    // An empty list is refused as well, with the same log line. A refused request fires no event,
    // so a caller must not wait for one.
    if (permissions.empty() || (!m_javaObject && !WithoutDevice())) {
        Engine::Debug::LogError(NotInitiated);
        return;
    }
    std::string joined;
    for (const std::string& name : permissions)
        joined += (joined.empty() ? "" : ";") + name;
    if (WithoutDevice()) {
        EditorLog("requestPermissions " + joined + " -> granted");
        // Builds the same message format a device sends: for names A and B the joined text is
        // "A;B" and the results are "A;true;B;true". It is handled inside this call, so listeners
        // must subscribe before requesting.
        std::string results;
        for (const std::string& name : permissions)
            results += (results.empty() ? "" : ";") + name + ";true";
        OnRequestPermissionsResult(results);
        return;
    }
    // The callback holds a plain this pointer. The object from Instance lives until the program
    // ends; any other one must outlive the answer.
    AndroidBridge::RequestPermissions(joined,
                                      [this](const std::string& message) { OnRequestPermissionsResult(message); });
}

std::pair<std::vector<std::string>, std::vector<bool>>
NoVoveAndroidPermissionsWrapper::ParseResults(const std::string& message)
{
    std::pair<std::vector<std::string>, std::vector<bool>> results;
    if (message.empty())
        return results;
    const std::vector<std::string> parts = Split(message, ';');
    // Testing i + 1 keeps the flag's index in range: "A;true;B" has three parts, so the loop takes
    // A with its flag and stops at i = 2. The two vectors always grow together and keep equal
    // lengths.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        results.first.push_back(parts[i]);
        results.second.push_back(ParseFlag(parts[i + 1]));
    }
    return results;
}

void NoVoveAndroidPermissionsWrapper::OnRequestPermissionsResult(const std::string& message)
{
    auto [names, flags] = ParseResults(message);
    OnRequestPermissionsResultEvent.Fire(std::move(names), std::move(flags));
}

} // namespace Vostrel::Publishing
