/*
 * Sorts a category into painted or worn and sends the matching clear request when the button is
 * tapped. SetData stores the category and the face area derived from it as a pair, and OnClick
 * later reads both, so a new category must go through SetData to keep them in step. The signals
 * come in through DeclareInjections, and one that is not set is skipped.
 */
#include "game/scenes/makeup/MakeupClearButton.h"

#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppLoad.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<MakeupClearButton, Engine::Component, Quorvane::IWeppUIButton, Quorvane::WeppUINormalButton>
    s_type("MakeupClearButton", [](Engine::TypeBuilder<MakeupClearButton>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("CurCategory", &MakeupClearButton::CurCategory);
        t.Field("m_ClearTag", &MakeupClearButton::m_ClearTag);
        t.Field("manager", &MakeupClearButton::manager);
    });

// Painted categories are cleaned off the face; the worn ones (beards, hair, accessories, jewellery,
// the colour and skin categories) are taken off as dress items.
bool IsPaintedCategory(Quorvane::WeppMakeupCategory category)
{
    using C = Quorvane::WeppMakeupCategory;
    switch (category) {
    case C::Beards:
    case C::Accessories:
    case C::Hair:
    case C::Hair_Boy:
    case C::Accessories_Boy:
    case C::Moustache:
    case C::girl_bracelet:
    case C::girl_headdress:
    case C::boy_earring:
    case C::boy_necklace:
        return false;
    default:
        // For the categories not listed above the order of the enumerators decides: from
        // GirlHairColor to GirlEarring, both ends included, they are worn, the rest are painted. A
        // category inserted between these two becomes worn without an entry here.
        return category < C::GirlHairColor || category > C::GirlEarring;
    }
}

} // namespace

MakeupClearButton* MakeupClearButton::CreateClearButton(Engine::Transform* parent)
{
    return Quorvane::WeppLoad::InstantiateOrCreate<MakeupClearButton>(TemplatePath, parent,
                                                                      Quorvane::WeppLoad::TransStayOption::Non);
}

void MakeupClearButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppUINormalButton::DeclareInjections(in);
    in(_cleanItemSignal)(_cleanDressItemSignal)(makeupClearSignal);
}

void MakeupClearButton::SetData(Quorvane::WeppMakeupCategory category)
{
    CurCategory = category;
    InitTag(category);
}

void MakeupClearButton::OnClick()
{
    WeppUINormalButton::OnClick();
    // Lipstick sends Mouth on the first signal and then Lipstick on the second; Hair sends Hair on
    // the dress signal alone.
    if (IsPaintedCategory(CurCategory)) {
        if (_cleanItemSignal)
            _cleanItemSignal->Dispatch(m_ClearTag);
        if (makeupClearSignal)
            makeupClearSignal->Dispatch(CurCategory);
    } else if (_cleanDressItemSignal) {
        _cleanDressItemSignal->Dispatch(CurCategory);
    }
}

} // namespace Game
