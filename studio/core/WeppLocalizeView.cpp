/*
 * Turns a key into a text through WeppLocalization and puts it on the UI text or image that shares
 * the view's object. Both view classes go through the same two helpers, Localize for the key and
 * ShowValue for the display, so they differ in what triggers a redraw. Start draws first and sets
 * the flag that lets later enables draw again. The logo class stands apart: it picks one of two
 * sprites in Start and does not read the tables.
 */
#include "studio/core/WeppLocalizeView.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "studio/core/WeppCommonAndroid.h"
#include "studio/core/WeppLanguageSetting.h"
#include "studio/core/WeppLocalization.h"

namespace Quorvane {
namespace {

using Game::WeppLanguage;

const Engine::TypeRegistrar<WeppLocalizeView, Engine::Component>
    s_view("WeppLocalizeView", [](Engine::TypeBuilder<WeppLocalizeView>& t) {
        t.Field("key", &WeppLocalizeView::key).Field("resetImageSize", &WeppLocalizeView::resetImageSize);
    });
const Engine::TypeRegistrar<GameUILocalizeView, Engine::Component>
    s_plainView("GameUILocalizeView", [](Engine::TypeBuilder<GameUILocalizeView>& t) {
        t.Field("key", &GameUILocalizeView::key).Field("resetImageSize", &GameUILocalizeView::resetImageSize);
    });
const Engine::TypeRegistrar<GameLogoUILocalize, Engine::Component>
    s_logo("GameLogoUILocalize", [](Engine::TypeBuilder<GameLogoUILocalize>& t) {
        t.Field("m_Image", &GameLogoUILocalize::m_Image)
            .Field("m_English", &GameLogoUILocalize::m_English)
            .Field("m_Chinese", &GameLogoUILocalize::m_Chinese);
    });

// The device texts the logo knows: zh_CN, ja, ko, zh_TW, zh_HK and ru.
constexpr int LogoDeviceTexts = 6;

// Text and image are handled independently: an object with both gets the value as its words and
// also as a sprite path.
void ShowValue(const Engine::Component& view, const std::string& value, bool resetImageSize)
{
    if (value.empty())
        return;
    Engine::SceneObject* object = view.GetSceneObject();
    if (auto* text = object->GetComponent<Engine::Text>())
        text->SetText(value);
    if (auto* image = object->GetComponent<Engine::Image>()) {
        // A value that names no loadable sprite leaves the old picture and its size in place.
        if (std::shared_ptr<Engine::Sprite> sprite = Engine::Resources::Load<Engine::Sprite>(value)) {
            image->SetSprite(std::move(sprite));
            if (resetImageSize)
                image->SetNativeSize();
        }
    }
}

void Localize(const Engine::Component& view, std::string& key, bool resetImageSize)
{
    // The key is a reference into the view, so the text's first content is kept there. Without
    // that, a second pass would take the translation already on screen for a key. A label holding
    // "Play" stores "Play" and still asks for "Play" after its text has changed.
    if (key.empty())
        if (auto* text = view.GetSceneObject()->GetComponent<Engine::Text>())
            key = text->GetText();
    if (!key.empty())
        ShowValue(view, Localization::WeppLocalization::Get(key), resetImageSize);
}

} // namespace

void WeppLocalizeView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(updateSignal);
}

void WeppLocalizeView::Start()
{
    GameView::Start();
    mStarted = true;
    OnLocalize();
}

void WeppLocalizeView::OnEnable()
{
    // An enable that comes before Start is skipped, since Start draws anyway.
    if (mStarted)
        OnLocalize();
}

void WeppLocalizeView::AddListeners()
{
    GameView::AddListeners();
    if (updateSignal)
        updateSignal->AddListener(this, &WeppLocalizeView::OnLocalize);
}

void WeppLocalizeView::RemoveListeners()
{
    GameView::RemoveListeners();
    // Names the same object and method as AddListeners, so the pair matches the listener added
    // there.
    if (updateSignal)
        updateSignal->RemoveListener(this, &WeppLocalizeView::OnLocalize);
}

void WeppLocalizeView::SetValue(const std::string& value) { ShowValue(*this, value, resetImageSize); }

void WeppLocalizeView::OnLocalize() { Localize(*this, key, resetImageSize); }

void GameUILocalizeView::Start()
{
    mStarted = true;
    OnLocalize();
}

void GameUILocalizeView::OnEnable()
{
    if (mStarted)
        OnLocalize();
}

void GameUILocalizeView::SetValue(const std::string& value) { ShowValue(*this, value, resetImageSize); }

void GameUILocalizeView::OnLocalize() { Localize(*this, key, resetImageSize); }

void GameLogoUILocalize::Start()
{
    InitLanguage();
    if (!m_Image)
        return;
    // Both Chinese variants share one logo; Japanese, Korean and Russian get the English one.
    const bool chinese = mLanguage == WeppLanguage::ChineseSimplified || mLanguage == WeppLanguage::ChineseTraditional;
    m_Image->SetSprite(chinese ? m_Chinese : m_English);
}

void GameLogoUILocalize::InitLanguage()
{
    mLanguage = WeppLanguage::English;
    if (Engine::Application::Platform() == Engine::RuntimePlatform::Android) {
        // On Android the result is kept as it comes, without the filter below.
        mLanguage = WeppLanguageSetting::LanguageOfDeviceText(WeppCommonAndroid::GetCurrentLanguage(), LogoDeviceTexts);
        return;
    }
    const WeppLanguage system = WeppLanguageSetting::LanguageOfSystem(Engine::Application::Language());
    // A system language outside these four leaves the English set at the top.
    if (system == WeppLanguage::ChineseSimplified || system == WeppLanguage::Japanese ||
        system == WeppLanguage::Korean || system == WeppLanguage::Russia)
        mLanguage = system;
}

} // namespace Quorvane
