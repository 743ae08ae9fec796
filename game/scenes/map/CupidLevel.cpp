/*
 * Draws one numbered balloon of the level panel from two numbers, its own and the player's current
 * level. Show picks sprite names with the two static name functions, loads them from the panel's
 * folder and switches the gift marks. Widgets that are not set are skipped, so a partly filled
 * balloon still draws the rest.
 */
#include "game/scenes/map/CupidLevel.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/WeppLoad.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<CupidLevel, Engine::Component, Quorvane::IWeppUIButton>
    s_type("CupidLevel", [](Engine::TypeBuilder<CupidLevel>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("m_balloon", &CupidLevel::m_balloon)
            .Field("m_num", &CupidLevel::m_num)
            .Field("m_numBg", &CupidLevel::m_numBg)
            .Field("m_node", &CupidLevel::m_node)
            .Field("m_pinkGift", &CupidLevel::m_pinkGift)
            .Field("m_yellowGift", &CupidLevel::m_yellowGift)
            .Field("m_greenGift", &CupidLevel::m_greenGift)
            .Field("m_isCurrentLevel", &CupidLevel::m_isCurrentLevel);
    });

std::shared_ptr<Engine::Sprite> PanelSprite(const std::string& name)
{
    return Quorvane::WeppLoad::LoadAsset<Engine::Sprite>(CupidLevel::SpriteFolder + name);
}

void ShowGift(const Engine::Ref<Engine::SceneObject>& gift, bool shown)
{
    if (Engine::SceneObject* object = gift.Get())
        object->SetActive(shown);
}

} // namespace

std::string CupidLevel::BalloonSpriteName(int index)
{
    // The remainder 0 stands for the third colour: 7 gives 1 and "balloon_01", 6 gives 0 and so
    // "balloon_03". Numbers are expected from 0 up, as a negative one would leave a negative
    // remainder in the name.
    const int colour = index % 3 == 0 ? 3 : index % 3;
    return "balloon_0" + std::to_string(colour);
}

std::string CupidLevel::NumberSpriteName(int index, int curLevel)
{
    if (index < curLevel)
        return "number_01";
    return index == curLevel ? "number_02" : "number_03";
}

void CupidLevel::Show(int index, int curLevel)
{
    if (Engine::Image* balloon = m_balloon.Get()) {
        balloon->SetSprite(PanelSprite(BalloonSpriteName(index)));
        // The native size comes from the sprite, so this has to follow SetSprite.
        balloon->SetNativeSize();
    }
    if (Engine::Text* number = m_num.Get())
        number->SetText(std::to_string(index));
    if (Engine::Image* numberBg = m_numBg.Get())
        numberBg->SetSprite(PanelSprite(NumberSpriteName(index, curLevel)));
    if (index == curLevel)
        m_isCurrentLevel = true;

    // Gift marks by index mod 5: pink and yellow, pink and green, yellow and green, pink, yellow
    // and green.
    static constexpr bool Pink[] = {true, true, false, true, false};
    static constexpr bool Yellow[] = {true, false, true, false, true};
    static constexpr bool Green[] = {false, true, true, false, true};
    // Adding 5 keeps the subscript within 0 to 4 even for a negative index, whose C++ remainder is
    // negative. Balloon 7 gives 2, which shows yellow and green; balloon 5 gives 0, which shows
    // pink and yellow.
    const int marks = ((index % 5) + 5) % 5;
    ShowGift(m_pinkGift, Pink[marks]);
    ShowGift(m_yellowGift, Yellow[marks]);
    ShowGift(m_greenGift, Green[marks]);
}

} // namespace Game
