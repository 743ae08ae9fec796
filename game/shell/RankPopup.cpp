/*
 * Makes up a ranking and turns it into rows on screen. Start fills m_rankList in one go and only
 * then starts LoadItems, which clones the template once per entry, hands the entry's values to the
 * RankItem setters and waits a frame before the next. The list must therefore be complete before
 * the routine runs, and the popup may disappear between two rows.
 */
#include "game/shell/RankPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/record/RankData.h"
#include "game/shell/RankViews.h"
#include "studio/core/WeppLoad.h"

#include <cstdio>

namespace Game {
namespace {

const Engine::TypeRegistrar<RankItem, Engine::Component, Vostrel::GameView>
    s_item("RankItem", [](Engine::TypeBuilder<RankItem>& t) {
        t.Field("m_bg1", &RankItem::m_bg1)
            .Field("m_rankImg", &RankItem::m_rankImg)
            .Field("m_rankText", &RankItem::m_rankText)
            .Field("m_headIcon", &RankItem::m_headIcon)
            .Field("m_name", &RankItem::m_name)
            .Field("m_fans", &RankItem::m_fans);
    });
const Engine::TypeRegistrar<RankPopup, Engine::Component, Quorvane::WeppGenericPopupBase>
    s_popup("RankPopup", [](Engine::TypeBuilder<RankPopup>& t) {
        t.Field("m_parent", &RankPopup::m_parent)
            .Field("m_template", &RankPopup::m_template)
            .Field("m_grid", &RankPopup::m_grid);
    });

// A copy of a sprite, so the row can change it without touching the shared one; null when missing.
std::shared_ptr<Engine::Sprite> SpriteCopy(const std::string& path)
{
    if (path.empty())
        return nullptr;
    return Quorvane::WeppLoad::InstantiateOrCreateAssets<Engine::Sprite>(path);
}

std::string Format(const char* pattern, int value)
{
    // The one pattern used needs at most 19 bytes: 7 for "50head/", 11 for the longest int and the
    // terminator. snprintf would cut a longer text rather than overrun the buffer.
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace

void RankItem::SetRank(int index)
{
    SetShown(m_bg1.Get(), index == 1);
    // Rows 1 to 3 get a medal and hide the number. An index below 1 also lands here; its name is
    // empty, so the image is given a null sprite.
    if (index < 4) {
        SetShown(m_rankImg.Get(), true);
        SetShown(m_rankText.Get(), false);
        const std::string name = index == 3   ? "ranking_3rd"
                                 : index == 2 ? "ranking_2nd"
                                 : index == 1 ? "ranking_1st"
                                              : "";
        if (m_rankImg)
            m_rankImg->SetSprite(SpriteCopy(name));
        return;
    }
    SetShown(m_rankImg.Get(), false);
    SetShown(m_rankText.Get(), true);
    if (m_rankText)
        m_rankText->SetText(std::to_string(index));
}

void RankItem::SetHead(int index)
{
    if (!m_headIcon)
        return;
    // Numbers are padded to two digits: 7 asks for "50head/07", 12 for "50head/12". When no copy
    // comes back, the icon keeps the picture it has.
    if (auto sprite = SpriteCopy(Format("50head/%02d", index)))
        m_headIcon->SetSprite(std::move(sprite));
}

void RankItem::SetFans(int value)
{
    if (m_fans)
        m_fans->SetText(std::to_string(value));
}

void RankItem::SetRoleName(const std::string& name)
{
    if (m_name)
        m_name->SetText(name);
}

void RankPopup::DeclareInjections(Platform::Ioc::Injections& in)
{
    CommonGenericPopup::DeclareInjections(in);
    in(GameGlobalData)(recordStateModuel);
}

void RankPopup::Start()
{
    CommonGenericPopup::Start();
    BuildRankList();
    StartRoutine(LoadItems(Engine::Ref<RankPopup>(this)), "LoadItems");
}

void RankPopup::BuildRankList()
{
    const auto& names = RankPlayerNames();
    m_rankList.clear();
    for (int i = 1; i <= Rows; ++i) {
        GameRankData row;
        row.m_rank = i;
        row.m_head = i;
        // Falls by 100000 a row, from 4900000 in row 1 to 100000 in row 49 and 0 in row 50. More
        // than 50 rows would give negative counts.
        row.m_fans = 4900000 - 100000 * (i - 1);
        if (i == 1) {
            // Without global data the role falls back to Wepp; without the record model the role's
            // own text serves as the name.
            const GameRoleID role = GameGlobalData ? GameGlobalData->CurGameRoleId() : GameRoleID::Wepp;
            row.m_name = recordStateModuel ? recordStateModuel->GetRoleNameByRoleID(ToString(role)) : ToString(role);
        } else {
            // Each draw is independent of the others, so a rival's name can come up more than
            // once.
            row.m_name = names[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))];
        }
        m_rankList.push_back(std::move(row));
    }
}

Engine::Routine RankPopup::LoadItems(Engine::Ref<RankPopup> self)
{
    if (!self->m_template)
        co_return;
    for (size_t i = 0; i < self->m_rankList.size(); ++i) {
        // Tested again for each row, because the template can be destroyed during the frame's
        // wait.
        if (!self->m_template)
            co_return;
        Engine::Transform* parent = self->m_parent ? &self->m_parent->GetTransform() : nullptr;
        Engine::SceneObject* copy = Engine::Instantiate(*self->m_template->GetSceneObject(), parent, false);
        RankItem* item = copy ? copy->GetComponent<RankItem>() : nullptr;
        if (item) {
            const GameRankData& row = self->m_rankList[i];
            item->SetRank(row.m_rank);
            item->SetFans(row.m_fans);
            item->SetHead(row.m_head);
            item->SetRoleName(row.m_name);
            // Activated after its parts are filled, so a copy of an inactive template does not
            // appear with the template's contents.
            copy->SetActive(true);
            self->m_itemList.emplace_back(item);
        }
        co_yield Engine::WaitForEndOfFrame{};
        // The popup can be closed during the wait, so this test comes before the loop condition
        // reads the list again.
        if (!self)
            co_return;
    }
}

} // namespace Game
