/*
 * Registers the row views of the rank popups and fills them from plain data records. Create stores
 * a copy of the record in a new row: a country row draws itself in Start, while a leaderboard row
 * is drawn by SetData, which reads level and so needs it set first. SetNumber redraws just the
 * position, so a row can change place without a full refill. The shared helpers skip null images,
 * texts and objects, which lets rows with absent scene references go through the same code.
 */
#include "game/shell/RankViews.h"

#include "engine/core/Debug.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/shell/CharacterImageGraber.h"
#include "studio/core/WeppLoad.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<RankItemButton, Engine::Component, Quorvane::WeppUINormalButton>
    s_rankItem("RankItemButton", [](Engine::TypeBuilder<RankItemButton>& t) {
        // The button base describes its own fields first; the list below covers those declared by
        // the row itself.
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("bgImage1", &RankItemButton::bgImage1)
            .Field("bgImage", &RankItemButton::bgImage)
            .Field("rankIcon", &RankItemButton::rankIcon)
            .Field("rankText", &RankItemButton::rankText)
            .Field("Country", &RankItemButton::Country)
            .Field("headIcon", &RankItemButton::headIcon)
            .Field("headBg", &RankItemButton::headBg)
            .Field("nameText", &RankItemButton::nameText)
            .Field("scoreText", &RankItemButton::scoreText)
            .Field("videoNew", &RankItemButton::videoNew)
            .Field("videoButton", &RankItemButton::videoButton);
    });
const Engine::TypeRegistrar<CountryItemButtton, Engine::Component, Vostrel::GameView>
    s_countryItem("CountryItemButtton", [](Engine::TypeBuilder<CountryItemButtton>& t) {
        t.Field("m_FlagImage", &CountryItemButtton::m_FlagImage)
            .Field("m_CountryText", &CountryItemButtton::m_CountryText)
            .Field("m_ScoreText", &CountryItemButtton::m_ScoreText)
            .Field("rankIcon", &CountryItemButtton::rankIcon)
            .Field("rankText", &CountryItemButtton::rankText)
            .Field("m_Bg", &CountryItemButtton::m_Bg)
            .Field("m_UpScore", &CountryItemButtton::m_UpScore)
            .Field("commonSpr", &CountryItemButtton::commonSpr)
            .Field("focusSpr", &CountryItemButtton::focusSpr);
    });
const Engine::TypeRegistrar<RankCategoryButton, Engine::Component, Quorvane::WeppUINormalButton>
    s_category("RankCategoryButton", [](Engine::TypeBuilder<RankCategoryButton>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("m_Text", &RankCategoryButton::m_Text)
            .Field("m_category", &RankCategoryButton::m_category)
            .Field("isSelect", &RankCategoryButton::isSelect);
    });
const Engine::TypeRegistrar<DebugItem, Engine::Component, Vostrel::GameView>
    s_debugItem("DebugItem", [](Engine::TypeBuilder<DebugItem>& t) {
        t.Field("m_Flag", &DebugItem::m_Flag)
            .Field("m_Score", &DebugItem::m_Score)
            .Field("m_Group", &DebugItem::m_Group)
            .Field("m_Code", &DebugItem::m_Code);
    });

// Local position and square size of the portrait, applied by SetData to the player's own row
// alone, since other rows hide headIcon.
const Engine::Vector3 PlayerHeadPosition{-198.97f, 8.28f, 0.0f};
constexpr float PlayerHeadSize = 44.0f;

void SetText(Engine::Text* text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

// The medal of positions 1 to 3 (`names`), or the position as text.
void ShowPosition(Engine::Image* icon, Engine::Text* text, int position, const char* const (&names)[3])
{
    // The range test also guards the array: position 2 reads names[1], while 0, negatives and 4
    // upwards fall through to plain text. Both objects are switched every time, so a row moving
    // from 4 to 3 swaps its number for a medal.
    const bool medal = position >= 1 && position <= 3;
    SetShown(icon, medal);
    SetShown(text, !medal);
    if (medal)
        SetRankSprite(icon, names[position - 1], true);
    else
        SetText(text, std::to_string(position));
}

// Without global data the role falls back to Wepp, and without the record model the role's own
// string form serves as the name.
std::string PlayerName(const GameGlobalData* globalData, const GameRecordStateModel* record)
{
    const GameRoleID role = globalData ? globalData->CurGameRoleId() : GameRoleID::Wepp;
    return record ? record->GetRoleNameByRoleID(ToString(role)) : ToString(role);
}

} // namespace

void SetRankSprite(Engine::Image* image, const std::string& path, bool nativeSize)
{
    if (!image)
        return;
    std::shared_ptr<Engine::Sprite> sprite = Quorvane::WeppLoad::LoadAsset<Engine::Sprite>(path);
    if (!sprite) {
        Engine::Debug::LogError(path + " : not sprite");
        return;
    }
    image->SetSprite(std::move(sprite));
    // Comes after SetSprite because the native size is taken from the sprite the image now holds.
    if (nativeSize)
        image->SetNativeSize();
}

void SetShown(Engine::Component* component, bool shown)
{
    // Switches the whole object that holds the component, so everything else on it and beneath it
    // hides too.
    if (component)
        component->GetSceneObject()->SetActive(shown);
}

void SetShown(Engine::SceneObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// Fills no texts or images: the caller sets level and then calls SetData. The result can be null.
RankItemButton* RankItemButton::Create(Engine::Transform* parent, const RankCharacterData& row)
{
    auto* item = Quorvane::WeppLoad::InstantiateOrCreate<RankItemButton>(ResourceName, parent,
                                                                         Quorvane::WeppLoad::TransStayOption::Non);
    if (item)
        item->MyData = row;
    return item;
}

void RankItemButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppUINormalButton::DeclareInjections(in);
    in(globalData)(recordStateModel);
}

void RankItemButton::AddListeners()
{
    WeppUINormalButton::AddListeners();
    // The callback captures this, so the id is kept for RemoveListeners to end the subscription.
    if (videoButton)
        m_videoClick =
            videoButton->OnClickEvent.Subscribe([this](Quorvane::WeppUINormalButton*) { OnVideoButtonClick(); });
}

void RankItemButton::RemoveListeners()
{
    if (videoButton)
        videoButton->OnClickEvent.Unsubscribe(m_videoClick);
    WeppUINormalButton::RemoveListeners();
}

std::shared_ptr<Engine::Sprite> RankItemButton::PlayerHead()
{
    // A set source has the final word: when it returns null, the grabber is not tried.
    if (PlayerHeadSource)
        return PlayerHeadSource();
    const CharacterImageGraber* grabber = CharacterImageGraber::Instance();
    return grabber ? grabber->GrabSprite() : nullptr;
}

void RankItemButton::SetData()
{
    SetText(nameText.Get(), MyData.Name);
    SetText(scoreText.Get(), std::to_string(MyData.fansNum));
    videoDataIndex = MyData.videoDataIndex;
    // The portrait is sized below through its size delta, so a leftover scale would distort the
    // result.
    if (headIcon)
        headIcon->GetTransform().SetLocalScale(Engine::Vector3::One());
    SetNumber();
    SetShown(bgImage1.Get(), MyData.isMy);
    if (MyData.isMy) {
        // Replaces the record's Name written above with the name of the player's current role.
        SetText(nameText.Get(), PlayerName(globalData.get(), recordStateModel.get()));
        if (headIcon) {
            SetShown(headIcon.Get(), true);
            // With no portrait the icon keeps its sprite, but it is still resized and placed.
            if (auto sprite = PlayerHead())
                headIcon->SetSprite(std::move(sprite));
            if (auto* rect = headIcon->GetSceneObject()->GetComponent<Engine::RectTransform>())
                rect->SetSizeDelta({PlayerHeadSize, PlayerHeadSize});
            headIcon->GetTransform().SetLocalPosition(PlayerHeadPosition);
        }
        SetShown(headBg.Get(), true);
    } else {
        // In other players' rows the head picture goes into headBg itself, at the sprite's native
        // size, and headIcon is hidden; the own row leaves the headBg sprite alone and shows
        // headIcon as well.
        SetRankSprite(headBg.Get(), MyData.avatarImage, true);
        SetShown(headIcon.Get(), false);
    }
}

// Reads level, not m_Index: level 3 shows "ranking_3st", level 12 the text "12".
void RankItemButton::SetNumber()
{
    static const char* const medals[3] = {"ranking_1st", "ranking_2st", "ranking_3st"};
    ShowPosition(rankIcon.Get(), rankText.Get(), level, medals);
}

void RankItemButton::UpdateName(const std::string& name) { SetText(nameText.Get(), name); }

CountryItemButtton* CountryItemButtton::Create(Engine::Transform* parent, const CountryData& data)
{
    auto* item = Quorvane::WeppLoad::InstantiateOrCreate<CountryItemButtton>(ResourceName, parent,
                                                                             Quorvane::WeppLoad::TransStayOption::Non);
    if (item)
        item->m_CountryData = data;
    return item;
}

void CountryItemButtton::Start()
{
    GameView::Start();
    // Passes the member itself, so SetData assigns m_CountryData to itself, and CountryData's
    // assignment must allow that. The index should be set by now, or SetNumber called afterwards,
    // because an index of 0 is shown as the text "0".
    SetData(m_CountryData);
}

void CountryItemButtton::SetData(const CountryData& data)
{
    m_CountryData = data;
    SetText(m_ScoreText.Get(), std::to_string(data.score));
    RefreshCountry();
    if (m_Bg) {
        // A missing sprite leaves the current background in place.
        const auto& sprite = data.isMy ? focusSpr : commonSpr;
        if (sprite)
            m_Bg->SetSprite(sprite);
    }
    SetNumber();
}

// Unlike the leaderboard row, the position comes from m_Index, so call this after SetIndex to
// update the display.
void CountryItemButtton::SetNumber()
{
    static const char* const medals[3] = {"ico_top1", "ico_top2", "ico_top3"};
    ShowPosition(rankIcon.Get(), rankText.Get(), m_Index, medals);
}

void CountryItemButtton::RefreshCountry()
{
    SetText(m_CountryText.Get(), m_CountryData.countryName);
    // The short country name doubles as the sprite path, and the flag keeps its laid-out size
    // whatever the sprite's own.
    SetRankSprite(m_FlagImage.Get(), m_CountryData.countrySimpleName, false);
}

void RankCategoryButton::SetSelect(bool select)
{
    isSelect = select;
    const auto& sprites = select ? m_FocusSprites : m_NormalSprites;
    // Stops at the shorter list: with 3 icons and 2 sprites the third icon keeps its picture, and
    // with no sprites just the text colour changes.
    for (size_t i = 0; i < m_Icons.size() && i < sprites.size(); ++i)
        if (m_Icons[i])
            m_Icons[i]->SetSprite(sprites[i]);
    if (m_Text)
        m_Text->SetColor(select ? SelectedTextColor : Engine::Color::White());
}

// Leaves isSelect alone: the base handling runs first, then the callback receives this button and
// can call SetSelect on it and its neighbours.
void RankCategoryButton::OnClick()
{
    WeppUINormalButton::OnClick();
    if (onButtonClick)
        onButtonClick(this);
}

void DebugItem::SetData(const std::string& flagName, int score, const std::string& countryGroup)
{
    // flagName is used twice, as the flag's sprite path here and as the code text below.
    SetRankSprite(m_Flag.Get(), flagName, true);
    // Starts with a single plus sign, so a score of 30 reads "+30".
    std::string scoreText(1, '+');
    SetText(m_Score.Get(), scoreText.append(std::to_string(score)));
    SetText(m_Group.Get(), countryGroup);
    SetText(m_Code.Get(), flagName);
}

} // namespace Game
