/*
 * Gathers small conversions and edits used around the interface: positions between cameras,
 * colours, text forms of vectors and dates, sprites from files, and changes to scene objects. The
 * functions keep no state of their own, but several read shared surroundings such as the main
 * camera, the UI camera, the screen size or the clock. Many build on each other: scene positions
 * pass through screen space to reach the interface, and image loading runs from file to texture to
 * sprite to a fitted size. Text parsers share the strict helpers at the top, which accept a text
 * as a whole or not at all.
 */
#include "studio/ui/QzTool.h"

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/core/ColorUtils.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/QzRandom.h"
#include "studio/ui/RectTransformExtensions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <ctime>
#include <optional>

namespace Quorvane {
namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

// 1 January 1970, 00:00 UTC, as a local date-time.
Vostrel::DateTime EpochInLocalTime()
{
    std::time_t epoch = 0;
    std::tm local{};
    // The offset is the one in force at the epoch, not today's; in a zone that was at UTC+8 then,
    // the result is 08:00 on 1 January 1970. Converting to seconds and back uses this same start,
    // so the two directions agree with each other.
    localtime_r(&epoch, &local);
    return Vostrel::DateTime(1970, 1, 1) + Vostrel::TimeSpan(local.tm_gmtoff * Vostrel::TimeSpan::TicksPerSecond);
}

std::optional<float> ParseFloat(std::string text)
{
    // from_chars does not skip leading blanks, so they are trimmed here; this is what lets "1, 2,
    // 3" be split at the commas alone.
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    text = text.substr(first, last - first + 1);
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters count as failure, so "1.5f" gives nothing instead of 1.5.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string FloatText(float v)
{
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 0.1f becomes "0.1". Neither this nor ParseFloat depends on the locale.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// RGB, RGBA, RRGGBB or RRGGBBAA; nothing for any other text.
std::optional<Color> ParseHtmlColor(const std::string& text)
{
    // The cast is needed because isxdigit is undefined for negative char values. Empty text passes
    // this test and is turned away by the length check below.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    std::string hex;
    if (text.size() == 3 || text.size() == 4) {
        // The short forms double each digit, so "f80" becomes "ff8800" and HexToColor receives
        // either 6 or 8 digits.
        for (char c : text)
            hex += {c, c};
    } else if (text.size() == 6 || text.size() == 8) {
        hex = text;
    } else {
        return std::nullopt;
    }
    return Vostrel::ColorUtils::HexToColor(hex);
}

// Searches depth first, testing an object before its children, so the first match in child order
// wins. An inactive object hides its whole subtree, even if a child in it has the name.
Engine::SceneObject* FindActiveByName(Engine::SceneObject& object, const std::string& name)
{
    if (!object.ActiveSelf())
        return nullptr;
    if (object.Name() == name)
        return &object;
    const Engine::Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        if (Engine::SceneObject* found = FindActiveByName(transform.GetChild(i)->GetSceneObject(), name))
            return found;
    return nullptr;
}

} // namespace

Vector3 QzTool::GetUIToScreenPos(Vector3 worldPosition)
{
    const Engine::Camera* camera = WeppMainController::UICamera();
    return camera ? camera->WorldToScreenPoint(worldPosition) : Vector3{};
}

Vector3 QzTool::GetSceneToScreenPos(Vector3 worldPosition)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera->WorldToScreenPoint(worldPosition) : Vector3{};
}

Vector3 QzTool::GetScreenToUIWorldPos(Vector3 screenPoint)
{
    const Engine::Camera* camera = WeppMainController::UICamera();
    return camera ? camera->ScreenToWorldPoint(screenPoint) : Vector3{};
}

// Goes from the scene to the screen through the main camera, then to the interface through the UI
// camera. The distance from the main camera travels along as z and serves as the distance from the
// UI camera; z is then set to 0 to put the point on the interface plane. Without a main camera,
// the zero screen point is still converted.
Vector3 QzTool::GetSceneToUIWorldPos(Vector3 sceneWorldPosition)
{
    Vector3 position = GetScreenToUIWorldPos(GetSceneToScreenPos(sceneWorldPosition));
    position.z = 0;
    return position;
}

Vector2 QzTool::GetSceneSize(float z)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    return camera ? GetSceneSize(*camera, z) : Vector2{};
}

Vector2 QzTool::GetSceneSize(const Engine::Camera& camera, float z)
{
    // The z of a screen point is its distance from the camera, so the world depth is first turned
    // into that distance. Both screen corners are then projected back at the same distance.
    const float depth = camera.WorldToScreenPoint({0, 0, z}).z;
    const Vector3 bottomLeft = camera.ScreenToWorldPoint({0, 0, depth});
    const Vector3 topRight = camera.ScreenToWorldPoint(
        {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()), depth});
    return {std::fabs(bottomLeft.x - topRight.x), std::fabs(topRight.y)};
}

Vector2 QzTool::GetWindowSize()
{
    const Engine::Canvas* canvas = Engine::FindObjectOfType<Engine::Canvas>();
    const Engine::RectTransform* rect = canvas ? canvas->GetComponent<Engine::RectTransform>() : nullptr;
    return rect ? Vostrel::RectTransformExtensions::GetSize(*rect) : Vector2{};
}

float QzTool::GetAnimLength(const Engine::SceneObject* object, const std::string& clipName)
{
    auto* animation = object ? object->GetComponent<Engine::Animation>() : nullptr;
    if (!animation)
        return 0;
    if (clipName.empty())
        return animation->Clip() ? animation->Clip()->Length() : 0.0f;
    const Engine::AnimationState* state = animation->GetState(clipName);
    return state ? state->Length() : 0.0f;
}

void QzTool::SetColor(Engine::SceneObject* object, Color color)
{
    auto* renderer = object ? object->GetComponent<Engine::MeshRenderer>() : nullptr;
    if (!renderer)
        return;
    // Material slots may be empty, so each one is checked.
    for (const auto& material : renderer->GetMaterials())
        if (material)
            material->SetColor(color);
}

void QzTool::SetOpacity(Engine::SceneObject* object, const std::string& colorProperty, float opacity)
{
    auto* renderer = object ? object->GetComponent<Engine::MeshRenderer>() : nullptr;
    if (!renderer)
        return;
    for (const auto& material : renderer->GetMaterials()) {
        if (!material)
            continue;
        // The current colour is read first so that only its alpha changes. The opacity is stored
        // as given, without the clamping SetMaterialAlpha does.
        Color color = material->GetColor(colorProperty);
        color.a = opacity;
        material->SetColor(colorProperty, color);
    }
}

void QzTool::SetImageOpacity(Engine::SceneObject* object, float opacity)
{
    // A missing object becomes a null image, which the other overload ignores.
    SetImageOpacity(object ? object->GetComponent<Engine::Image>() : nullptr, opacity);
}

void QzTool::SetImageOpacity(Engine::Image* image, float opacity)
{
    if (!image)
        return;
    Color color = image->GetColor();
    color.a = opacity;
    image->SetColor(color);
}

void QzTool::SetImageAlpha(Engine::Image* image, float alpha)
{
    if (!image) {
        Engine::Debug::LogError("找不到图片");
        return;
    }
    Color color = image->GetColor();
    // 0.004 is just over 1 / 255, so it still amounts to 1 in an 8-bit channel. Only values of 0
    // and below are raised; a tiny positive alpha such as 0.001 is stored unchanged.
    color.a = alpha <= 0 ? 0.004f : alpha;
    image->SetColor(color);
}

void QzTool::SetMaterialAlpha(Engine::Material* material, float alpha)
{
    if (!material)
        return;
    Color color = material->GetColor();
    color.a = Engine::Mathf::Clamp01(alpha);
    material->SetColor(color);
}

Color QzTool::Color255To1(Color c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

Color QzTool::Color255To1(float r, float g, float b, float a) { return Color255To1(Color(r, g, b, a)); }

// Going there and back can shift a channel slightly: 0.5 becomes 127.5, is rounded to 128, and
// Color255To1 then gives about 0.502. Values above 1 are not limited.
Color QzTool::Color1To255(Color c)
{
    return {std::nearbyint(c.r * 255.0f), std::nearbyint(c.g * 255.0f), std::nearbyint(c.b * 255.0f),
            std::nearbyint(c.a * 255.0f)};
}

bool QzTool::ColorEqual(Color a, Color b)
{
    // One 8-bit step is about 0.0039 and falls within the tolerance, while two steps, about
    // 0.0078, do not. Colours one step apart therefore count as equal.
    constexpr float Tolerance = 0.004f;
    return std::fabs(a.r - b.r) <= Tolerance && std::fabs(a.g - b.g) <= Tolerance && std::fabs(a.b - b.b) <= Tolerance;
}

Color QzTool::StringToColor(const std::string& text)
{
    if (text.empty())
        return Color::White();
    // A leading "#" is not a hex digit, so "#FF0000" ends in the error below while "FF0000" is
    // read as red.
    if (std::optional<Color> color = ParseHtmlColor(text))
        return *color;
    Engine::Debug::LogError("QzTool->StringToColor: [#" + text + "] is not a colour; white is used");
    return Color::White();
}

std::string QzTool::ColorToString(Color color) { return Vostrel::ColorUtils::ColorToHex(Engine::Color32(color), true); }

Vector3 QzTool::CreateVecotr3(const std::string& text)
{
    if (text.size() < 2)
        return {};
    // The first and last characters are dropped without a look at what they are, so "[1,2,3]" is
    // read just like "(1,2,3)".
    const std::string inner = text.substr(1, text.size() - 2);
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t comma; (comma = inner.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(inner.substr(start, comma - start));
    // The piece after the last comma is added separately, so there is at least one part, even for
    // "()".
    parts.push_back(inner.substr(start));
    // A wrong number of parts gives zero silently; three parts of which one is unreadable give
    // zero with an error.
    if (parts.size() != 3)
        return {};
    std::optional<float> x = ParseFloat(parts[0]), y = ParseFloat(parts[1]), z = ParseFloat(parts[2]);
    if (!x || !y || !z) {
        Engine::Debug::LogError("QzTool->CreateVecotr3: [" + text + "] is not a vector; zero is used");
        return {};
    }
    return {*x, *y, *z};
}

// Writes the form CreateVecotr3 reads, so a finite vector survives the trip through text
// unchanged.
std::string QzTool::Vector3ToString(Vector3 v)
{
    std::string text(1, '(');
    text += FloatText(v.x) + ", " + FloatText(v.y) + ", " + FloatText(v.z) + ")";
    return text;
}

std::string QzTool::RankSuffix(int n)
{
    const std::string number = std::to_string(n);
    if (n >= 11 && n <= 20)
        return number + "th";
    // The remainder of a negative number is negative in C++, so abs is needed to pick the case: -1
    // gives "-1st".
    switch (std::abs(n % 10)) {
    case 1:
        return number + "st";
    case 2:
        return number + "nd";
    case 3:
        return number + "rd";
    default:
        return number + "th";
    }
}

int32_t QzTool::GetTime()
{
    // Now and the start are both local times, so the zone offset cancels out as long as it equals
    // the one at the epoch. Fractions of a second are dropped.
    return static_cast<int32_t>((Vostrel::DateTime::Now() - EpochInLocalTime()).TotalSeconds());
}

// Expects a local date-time, because the start it subtracts is local too. Moments before the start
// give negative numbers.
int64_t QzTool::ConvertDateTime(Vostrel::DateTime dateTime)
{
    return static_cast<int64_t>((dateTime - EpochInLocalTime()).TotalSeconds());
}

std::string QzTool::RecordCurTime() { return std::to_string(ConvertDateTime(Vostrel::DateTime::Now())); }

Vostrel::DateTime QzTool::StringConverToDateTime(const std::string& text)
{
    // Empty text gives midnight without the zone offset and without an error, whereas "0" gives
    // the start in local time, for example 08:00 at UTC+8.
    if (text.empty())
        return Vostrel::DateTime(1970, 1, 1);
    int64_t seconds = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Blanks are not trimmed here, so " 5" fails, as does a number too large for 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) {
        Engine::Debug::LogError("QzTool->StringConverToDateTime: [" + text + "] is not a whole number of seconds");
        // The reset matters because from_chars stores what it read before the bad character:
        // "12ab" would otherwise leave 12.
        seconds = 0;
    }
    return EpochInLocalTime() + Vostrel::TimeSpan(seconds * Vostrel::TimeSpan::TicksPerSecond);
}

std::string QzTool::DateToStirng(Vostrel::DateTime d)
{
    // Numbers are not padded with zeros, so the result looks like 2024年1月5日3时7分9秒 and does not
    // sort by date as text.
    return std::to_string(d.Year()) + "年" + std::to_string(d.Month()) + "月" + std::to_string(d.Day()) + "日" +
           std::to_string(d.Hour()) + "时" + std::to_string(d.Minute()) + "分" + std::to_string(d.Second()) + "秒";
}

bool QzTool::JSContainsKey(const nlohmann::json* node, const std::string& key)
{
    // A key whose value is JSON null still counts as contained.
    return node && node->is_object() && node->contains(key);
}

bool QzTool::IsLowDevice() { return Engine::Application::SystemMemorySize() < 600; }

// QzInput answers false for every key, so this is false whatever key is asked for.
bool QzTool::GetKeyDown(int key) { return QzInput::GetKeyDown(key); }

std::shared_ptr<Engine::Sprite> QzTool::TextureToSprite(std::shared_ptr<Engine::Texture2D> texture)
{
    return texture ? Engine::Sprite::FromTexture(std::move(texture)) : nullptr;
}

// A file that is missing or cannot be read gives null silently; only bytes that do not decode as
// an image are logged.
std::shared_ptr<Engine::Sprite> QzTool::GetSprite(const std::string& filePath, bool nonReadable)
{
    if (!Engine::Files::Exists(filePath))
        return nullptr;
    std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadAllBytes(filePath);
    if (!bytes)
        return nullptr;
    auto texture = std::make_shared<Engine::Texture2D>(2, 2);
    if (!texture->LoadImage(*bytes, nonReadable)) {
        Engine::Debug::LogError("QzTool->GetSprite: [" + filePath + "] is not an image");
        return nullptr;
    }
    return TextureToSprite(std::move(texture));
}

bool QzTool::SetImageSprite(Engine::Image* image, const std::string& filePath, Vector2 boxSize)
{
    if (!image)
        return false;
    std::shared_ptr<Engine::Sprite> sprite = GetSprite(filePath, true);
    // Leaving here keeps the image's old sprite and size, so a failed load changes nothing on it.
    if (!sprite)
        return false;
    image->SetSprite(sprite);
    const auto textureWidth = static_cast<float>(sprite->GetTexture()->Width());
    const auto textureHeight = static_cast<float>(sprite->GetTexture()->Height());
    Vector2 size = boxSize;
    // The side that limits the picture keeps the box's length and the other shrinks. In a 200 x
    // 100 box, a 400 x 100 picture compares 2 < 4 and becomes 200 x 50, while a 400 x 400 picture
    // becomes 100 x 100. The box height must not be 0.
    if (boxSize.x / boxSize.y < textureWidth / textureHeight)
        size.y = boxSize.x * textureHeight / textureWidth;
    else
        size.x = boxSize.y * textureWidth / textureHeight;
    if (Engine::RectTransform* rect = image->GetRectTransform())
        Vostrel::RectTransformExtensions::SetSize(*rect, size);
    return true;
}

Engine::Rect QzTool::AutoAdaptImage(const Engine::RectTransform& rect, const Engine::Texture2D& texture)
{
    const Vector2 size = Vostrel::RectTransformExtensions::GetSize(rect);
    const auto width = static_cast<float>(texture.Width());
    const auto height = static_cast<float>(texture.Height());
    // Here the picture covers the rectangle and the excess is cut off. For a 200 x 100 rectangle
    // and a 100 x 100 texture, 1 > 0.5 holds, so v = 100 / (200 / 100 * 100) = 0.5 and the part
    // starts at 0.25: full width, middle half of the height.
    if (height / width > size.y / size.x) {
        const float v = size.y / (size.x / width * height);
        return {0, std::fabs(1 - v) * 0.5f, 1, v};
    }
    // The wide case mirrors this: a 200 x 100 texture in a 100 x 100 rectangle gives u = 0.5,
    // starting at 0.25. The sizes of rectangle and texture must not be 0.
    const float u = size.x / (size.y / height * width);
    return {std::fabs(1 - u) * 0.5f, 0, u, 1};
}

void QzTool::RemoveAllChildren(Engine::SceneObject* object)
{
    if (!object)
        return;
    // The children are collected before any is destroyed, so the walk by index cannot be upset by
    // a child leaving the list.
    std::vector<Engine::SceneObject*> children;
    const Engine::Transform& transform = object->GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        children.push_back(&transform.GetChild(i)->GetSceneObject());
    for (Engine::SceneObject* child : children)
        Engine::Object::Destroy(child);
}

Engine::SceneObject* QzTool::GetSceneObjectInChildren(Engine::SceneObject* object, const std::string& name)
{
    // ActiveInHierarchy covers the ancestors once; from there down, the search only has to test
    // each object's own flag. The starting object itself can be the match.
    return object && object->ActiveInHierarchy() ? FindActiveByName(*object, name) : nullptr;
}

void QzTool::PlayParticle(Engine::SceneObject* object)
{
    if (object)
        for (Engine::ParticleSystem* particles : object->GetComponentsInChildren<Engine::ParticleSystem>())
            particles->Play(false);
}

void QzTool::StopParticle(Engine::SceneObject* object)
{
    if (object)
        for (Engine::ParticleSystem* particles : object->GetComponentsInChildren<Engine::ParticleSystem>())
            particles->Stop(false);
}

void QzTool::DestroyObject(Engine::Object* object)
{
    if (object)
        Engine::Object::Destroy(object);
}

void QzTool::DestroySceneObject(Engine::Ref<Engine::SceneObject>& object)
{
    if (Engine::SceneObject* target = object.Get())
        Engine::Object::Destroy(target);
    // The reference is cleared even when its object was already gone, so a second call with it
    // does nothing.
    object = nullptr;
}

bool QzTool::RandomBool() { return QzRandom::Bool(); }

int QzTool::RandomByWeight(const std::vector<int>& weights) { return QzRandom::RandomByWeight(weights); }

void QzDark::SetImage(Engine::Image* image, float value)
{
    if (!image)
        return;
    // The value is on a 0 to 255 scale and is not limited: 0 gives black, 128 about 0.502 grey and
    // 255 white.
    const float grey = value / 255.0f;
    image->SetColor(Color(grey, grey, grey, image->GetColor().a));
}

void QzDark::SetImage(Engine::SceneObject* object, float value)
{
    SetImage(object ? object->GetComponent<Engine::Image>() : nullptr, value);
}

} // namespace Quorvane
