/*
 * Four buttons that act through shared services: two open a page of the plugin manager, one flips
 * the audio switch, and one wipes the stored data. The sound button keeps no on/off state of its
 * own; UpdateSprite reads it from WeppAudio each time. The reset button tests god mode twice, at
 * registration to hide itself and again on the tap.
 */
#include "studio/ui/WeppPlatformButtons.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/resources/AssetBundle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/EventSystem.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppDebugSettingsData.h"
#include "studio/core/WeppPluginManager.h"

#include <filesystem>

namespace Quorvane {
namespace {

// The lambda takes t as a deduced type, so FieldsOf needs the template keyword to be parsed as a
// template call.
const Engine::TypeRegistrar<WeppPrivacyPolicyButton, Engine::Component, IWeppUIButton>
    s_privacy("WeppPrivacyPolicyButton", [](auto& t) { t.template FieldsOf<WeppUINormalButton>(); });
const Engine::TypeRegistrar<WeppTermsOfUseButton, Engine::Component, IWeppUIButton>
    s_terms("WeppTermsOfUseButton", [](auto& t) { t.template FieldsOf<WeppUINormalButton>(); });
const Engine::TypeRegistrar<WeppScoundButton, Engine::Component, IWeppUIButton>
    s_sound("WeppScoundButton", [](Engine::TypeBuilder<WeppScoundButton>& t) {
        t.FieldsOf<WeppUINormalButton>()
            .Field("m_IconImage", &WeppScoundButton::m_IconImage)
            .Field("OnSprite", &WeppScoundButton::OnSprite)
            .Field("OffSprite", &WeppScoundButton::OffSprite);
    });
const Engine::TypeRegistrar<WeppResetButton, Engine::Component, IWeppUIButton> s_reset("WeppResetButton", [](auto& t) {
    t.template FieldsOf<WeppUINormalButton>();
});

} // namespace

void WeppPrivacyPolicyButton::OnClick() { WeppPluginManager::showPrivacyPolicy(); }

void WeppTermsOfUseButton::OnClick() { WeppPluginManager::showTermsOfUse(); }

void WeppScoundButton::Start()
{
    WeppUINormalButton::Start();
    if (!m_IconImage)
        m_IconImage = GetSceneObject()->GetComponent<Engine::Image>();
    UpdateSprite();
}

void WeppScoundButton::OnClick()
{
    WeppAudio::SetIsOn(!WeppAudio::IsOn());
    // Called after the switch, because the sprite is chosen from the new audio state.
    UpdateSprite();
}

void WeppScoundButton::UpdateSprite()
{
    Engine::Image* image = m_IconImage.Get();
    if (!image)
        return;
    image->SetSprite(WeppAudio::IsOn() ? OnSprite : OffSprite);
    // Must follow SetSprite, since the size comes from the sprite just set and the two sprites may
    // differ.
    image->SetNativeSize();
}

void WeppResetButton::OnRegister()
{
    WeppUINormalButton::OnRegister();
    nameText = GetSceneObject()->GetComponentInChildren<Engine::Text>(true);
    if (!WeppDebugSettingsData::Instance().IsGodModeEnabled())
        GetSceneObject()->SetActive(false);
}

void WeppResetButton::OnClick()
{
    WeppUINormalButton::OnClick();
    if (WeppDebugSettingsData::Instance().IsGodModeEnabled())
        ResetGame();
}

void WeppResetButton::ResetGame()
{
    Engine::StoredSettings::DeleteAll();
    Engine::StoredSettings::Save();
    if (!Engine::Caching::ClearCache())
        Engine::Debug::LogWarning("WeppResetButton->OnClick: some downloaded bundles could not be deleted");
    std::error_code error;
    const std::filesystem::path database = Engine::Application::PersistentDataPath() + DatabaseFolder;
    // These overloads report through the error code instead of throwing. A folder that does not
    // exist is no failure: exists answers false and leaves the code clear.
    if (std::filesystem::exists(database, error))
        std::filesystem::remove_all(database, error);
    if (error)
        Engine::Debug::LogError("WeppResetButton->OnClick: the database folder could not be deleted: " +
                                error.message());
    if (nameText)
        nameText->SetText("Restart");
    // Done last: with the event system off, no further UI tap, a second reset included, reaches
    // the game whose data is gone.
    if (Engine::EventSystem* events = Engine::EventSystem::Current())
        events->SetEnabled(false);
}

} // namespace Quorvane
