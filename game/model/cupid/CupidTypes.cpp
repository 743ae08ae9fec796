/*
 * Puts a gift's icon into an image the caller supplies, with one override per gift kind. Dress
 * gifts hand the work to their linked dress item, while the other kinds clear the image's material
 * and set a sprite by path or name.
 */
#include "game/model/cupid/CupidTypes.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "studio/core/WeppSprite.h"
#include "studio/resources/WeppDressHolders.h"

#include <cstdio>

namespace Game {

std::string FormatD3(int number)
{
    char buffer[16];
    // Pads with zeros but never cuts: 7 gives "007" and 1234 stays "1234". Sixteen bytes hold any
    // 32-bit int with its sign and terminator.
    std::snprintf(buffer, sizeof buffer, "%03d", number);
    return buffer;
}

void CupidLevelGiftDressData::LoadIconImage(Engine::Image& image) const
{
    Quorvane::WeppDressItemHolder* item = m_holder ? m_holder->LinkedDressItemHolder : nullptr;
    if (!item) {
        Engine::Debug::LogWarning("CupidLevelGiftDressData->LoadIconImage: no dress item for [" + m_id + "]");
        return;
    }
    // The tests run left to right, so an empty list or a null first holder is caught before
    // materialHolder is read.
    if (item->spriteHolders.empty() || !item->spriteHolders.front() || !item->spriteHolders.front()->materialHolder)
        image.SetMaterial(nullptr);
    item->LoadIconImage(&image, false);
}

void CupidLevelGiftMuData::LoadIconImage(Engine::Image& image) const
{
    // Returns before the image is touched, so it keeps whatever it showed. GetID copes with a null
    // item, giving an empty id in the warning.
    if (!m_item || m_item->m_IconPaths.empty()) {
        Engine::Debug::LogWarning("CupidLevelGiftMuData->LoadIconImage: no icon for [" + GetID() + "]");
        return;
    }
    image.SetMaterial(nullptr);
    Quorvane::WeppSprite::SetSprite(image, m_item->m_IconPaths.front(), false);
}

bool CupidLevelGiftMuData::IsUnlock() const
{
    Engine::Debug::LogError("CupidLevelGiftMuData->IsUnlock: make-up gifts keep no lock state");
    return false;
}

void CupidLevelGiftNailData::LoadIconImage(Engine::Image& image) const
{
    image.SetMaterial(nullptr);
    Quorvane::WeppSprite::SetSprite(image, m_item.GetIconPath(), false);
}

void CupidLevelGiftPotionData::LoadIconImage(Engine::Image& image) const
{
    // Without this, a material set on the image earlier would still apply to the potion sprite.
    image.SetMaterial(nullptr);
    Quorvane::WeppSprite::SetSprite(image, IconSprite, false);
}

} // namespace Game
