#pragma once

// Localized content without code in the scenes. A localize view on a UI text shows the text of
// its key in the current language; on a UI image it shows the sprite whose resource path that text
// is. An empty key takes the text component's own text as the key, kept for later redraws. Views
// show the current language when they first run and each time they are enabled again; a
// WeppLocalizeView also redraws whenever the language changes (it joins the injection context),
// a GameUILocalizeView only on those enables. GameLogoUILocalize shows a Chinese or an English
// logo by the device's language, whatever language the player chose.

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "framework/kernel/GameView.h"
#include "studio/core/WeppIds.h"
#include "studio/core/WeppLocalizationModule.h"

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Quorvane {

class WeppLocalizeView : public Vostrel::GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void OnEnable() override;
    void AddListeners() override;
    void RemoveListeners() override;

    // Shows a resolved text; an empty one changes nothing.
    void SetValue(const std::string& value);
    // Resolves the key and shows its text.
    virtual void OnLocalize();

    std::shared_ptr<WeppLanguageUpdateSingal> updateSignal;
    std::string key;
    bool resetImageSize = true;
    bool mStarted = false;
};

class GameUILocalizeView : public Engine::Component {
public:
    void Start() override;
    void OnEnable() override;

    void SetValue(const std::string& value);
    virtual void OnLocalize();

    std::string key;
    bool resetImageSize = true;
    bool mStarted = false;
};

class GameLogoUILocalize : public Engine::Component {
public:
    void Start() override;
    // The device's language, among the few the logo tells apart.
    void InitLanguage();

    Engine::Ref<Engine::Image> m_Image;
    std::shared_ptr<Engine::Sprite> m_English;
    std::shared_ptr<Engine::Sprite> m_Chinese;
    Game::WeppLanguage mLanguage = Game::WeppLanguage::English;
};

} // namespace Quorvane
