#pragma once

// The studio's grab-bag of stateless helpers: screen and interface coordinates, colours, texts,
// dates, sprites loaded from files, and small object edits. Nothing here owns a scene object; the
// helpers read and change what the caller hands them and answer neutral values (zero, false,
// null, empty text) when something is missing.

#include "engine/core/Debug.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/DateTime.h"
#include "framework/kernel/GameApplication.h"
#include "framework/kernel/IocRoot.h"
#include "platform/ioc/TypeName.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Camera;
}

namespace Quorvane {

class QzTool {
public:
    // Positions, through the UI camera and the main camera.
    static Engine::Vector3 GetUIToScreenPos(Engine::Vector3 worldPosition);
    static Engine::Vector3 GetSceneToScreenPos(Engine::Vector3 worldPosition);
    // The screen point's z is its distance from the UI camera.
    static Engine::Vector3 GetScreenToUIWorldPos(Engine::Vector3 screenPoint);
    static Engine::Vector3 GetSceneToUIWorldPos(Engine::Vector3 sceneWorldPosition);
    // The world size the camera sees at depth z.
    static Engine::Vector2 GetSceneSize(float z);
    static Engine::Vector2 GetSceneSize(const Engine::Camera& camera, float z);
    // The size of the first canvas of the loaded scenes.
    static Engine::Vector2 GetWindowSize();
    // The length of a clip of the object's animation component (its default clip for an empty
    // name); 0 when either is missing.
    static float GetAnimLength(const Engine::SceneObject* object, const std::string& clipName);

    // Colours.
    static void SetColor(Engine::SceneObject* object, Engine::Color color);
    static void SetOpacity(Engine::SceneObject* object, const std::string& colorProperty, float opacity);
    static void SetImageOpacity(Engine::SceneObject* object, float opacity);
    static void SetImageOpacity(Engine::Image* image, float opacity);
    // An alpha of 0 or below is kept as 0.004, so the image still takes pointer hits.
    static void SetImageAlpha(Engine::Image* image, float alpha);
    static void SetMaterialAlpha(Engine::Material* material, float alpha);
    static Engine::Color Color255To1(Engine::Color color);
    static Engine::Color Color255To1(float r, float g, float b, float a);
    // Each channel times 255, rounded half to even.
    static Engine::Color Color1To255(Engine::Color color);
    // Red, green and blue within 0.004 each; alpha is not compared.
    static bool ColorEqual(Engine::Color a, Engine::Color b);
    // An HTML colour without its "#" (RGB, RGBA, RRGGBB, RRGGBBAA); empty text is opaque white, and
    // text that is no colour gives opaque white with an error.
    static Engine::Color StringToColor(const std::string& text);
    // "RRGGBBAA", upper case.
    static std::string ColorToString(Engine::Color color);

    // Texts, dates and numbers.
    // "(x, y, z)" to a vector; zero for anything but three numbers.
    static Engine::Vector3 CreateVecotr3(const std::string& text);
    static std::string Vector3ToString(Engine::Vector3 vector);
    static std::string RankSuffix(int n);
    // Local wall-clock seconds since 1 January 1970.
    static int32_t GetTime();
    static int64_t ConvertDateTime(Vostrel::DateTime dateTime);
    static std::string RecordCurTime();
    // The reverse of RecordCurTime; text that is no whole number gives 1 January 1970 with an error.
    static Vostrel::DateTime StringConverToDateTime(const std::string& text);
    static std::string DateToStirng(Vostrel::DateTime dateTime);
    static bool JSContainsKey(const nlohmann::json* node, const std::string& key);
    static bool IsLowDevice();
    static bool GetKeyDown(int key);

    // Sprites, images and objects.
    static std::shared_ptr<Engine::Sprite> TextureToSprite(std::shared_ptr<Engine::Texture2D> texture);
    static std::shared_ptr<Engine::Sprite> GetSprite(const std::string& filePath, bool nonReadable);
    // Loads the file into the image and sizes it to fit the box with the picture's aspect ratio.
    static bool SetImageSprite(Engine::Image* image, const std::string& filePath, Engine::Vector2 boxSize);
    // The normalised part of the texture that fills the rectangle, centred.
    static Engine::Rect AutoAdaptImage(const Engine::RectTransform& rect, const Engine::Texture2D& texture);
    static void RemoveAllChildren(Engine::SceneObject* object);
    static Engine::SceneObject* GetSceneObjectInChildren(Engine::SceneObject* object, const std::string& name);
    static void PlayParticle(Engine::SceneObject* object);
    static void StopParticle(Engine::SceneObject* object);
    static void DestroyObject(Engine::Object* object);
    template <class T> static void Destroy(Engine::Ref<T>& reference)
    {
        if (T* target = reference.Get())
            Engine::Object::Destroy(target);
        reference = nullptr;
    }
    template <class T> static void DestroySceneObject(Engine::Ref<T>& component)
    {
        if (T* target = component.Get())
            Engine::Object::Destroy(target->GetSceneObject());
        component = nullptr;
    }
    static void DestroySceneObject(Engine::Ref<Engine::SceneObject>& object);
    // The instance bound to T in the root context, or null.
    template <class T> static std::shared_ptr<T> GetInstance()
    {
        Vostrel::GameApplication* application = Vostrel::GameApplication::Instance();
        auto* root = application && application->ModuleContainer()
                         ? application->ModuleContainer()->template Get<Vostrel::IocRoot>()
                         : nullptr;
        return root && root->MainContext() ? root->MainContext()->GetInjectionBinder().template GetInstance<T>()
                                           : nullptr;
    }

    // Parses a member name of an enum with an EnumNames table (case-sensitive); nothing, with an
    // error, for an unknown name.
    template <class E> static std::optional<E> GetEnmu(const std::string& text)
    {
        std::optional<E> value = Engine::EnumNames<E>::Parse(text);
        if (!value)
            Engine::Debug::LogError("QzTool->GetEnmu: [" + text + "] is no member of `" +
                                    Platform::Ioc::SimpleTypeName<E>() + "`");
        return value;
    }
    template <class E> static std::optional<E> TrunEnum(const std::string& text) { return GetEnmu<E>(text); }

    // The copies of QzRandom's picks.
    static bool RandomBool();
    static int RandomByWeight(const std::vector<int>& weights);
};

// Darkens interface images: the colour becomes a grey of value / 255, alpha kept.
class QzDark {
public:
    static void SetImage(Engine::Image* image, float value);
    static void SetImage(Engine::SceneObject* object, float value);
};

// Stand-ins for key input, which the game does not read.
class QzInput {
public:
    static bool GetKeyDown(int /*key*/) { return false; }
    static bool Test() { return false; }
};

} // namespace Quorvane
