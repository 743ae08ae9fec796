#pragma once

// One button of the cupid's dress panel on the map. With a gift it is a cupid dress item: its
// icon, a worn mark, a new mark and the item's lock label; a tap puts it on or takes it off (the
// map scene does that through OnClickItemAction), or, for an item just handed a gift, plays the
// open-item sequence. The level-reached panel uses the same button for its gifts. Without a gift
// it is a rewarded-video gift box of one slot: a tap draws an item of the cupid's video pool and
// asks for the video; the box label tells the map UI when the video was watched.

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/model/cupid/CupidTypes.h"
#include "game/scenes/map/GameMapSignals.h"
#include "studio/ui/WeppUINormalButton.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Image;
class Transform;
} // namespace Engine

namespace Quorvane {
class WeppDressStateModel;
}

namespace Game {

class CupidLevelControl;
class GameBoxLockState;
class GameButtonStateControl;

class GameCupidDuItem : public Quorvane::WeppUINormalButton {
public:
    static constexpr const char* TemplatePath = "CupidDuItem";
    static constexpr const char* BoxSprite = "UI/Map/gift_red";

    // A dress item for the gift: a copy of the template (or of `original`) under the parent. Null
    // when the template is missing or has no item.
    static GameCupidDuItem* Create(const std::string& templatePath, CupidGiftPtr gift, Engine::Transform* parent);
    static GameCupidDuItem* Create(Engine::SceneObject* original, CupidGiftPtr gift, Engine::Transform* parent);
    // A gift box of slot `index`, made the first child of the parent.
    static GameCupidDuItem* Create(const std::string& templatePath, Engine::Transform* parent, int index);
    static GameCupidDuItem* Create(Engine::SceneObject* original, Engine::Transform* parent, int index);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnButtonPress(bool press) override;
    void OnClick() override;

    // Nothing without a gift; else the item shows the gift.
    void InitInfo(CupidGiftPtr gift);
    // The box look of slot `index`: no gift, the box sprite, no marks.
    void InitInfo(int index);
    // The dress lock label of the gift; the box label shows only without a gift.
    void InitStateControl();
    void InitBoxStateControl(int index);
    void Init();
    // Hands the item a new gift, shown by the next FreshHolder.
    void SetHolder(CupidGiftPtr gift);
    void FreshHolder();
    void ChangeStatus();
    void FreshNewFlag();
    void HideNewFlag();
    void PlayEffect();
    void SetParticleActive(bool active);
    void HideBoxStateControl();
    // The open sequences' shake: a wobble about z and a squeeze to 0.86 in 0.7 s.
    void Shake();
    // Ends the shake: the item stands straight and pops to `scale` in `seconds`.
    void EndShake(float scale, float seconds);

    const CupidGiftPtr& GiftData() const { return m_giftData; }
    bool IsGiftBox() const { return !m_giftData && m_boxLockState; }
    std::string ItemId() const { return m_giftData ? m_giftData->GetID() : std::string(); }

    // The cupid level control the panel asks: the game's one unless a test sets its own.
    static CupidLevelControl& CupidControl();
    static inline CupidLevelControl* s_cupidControl = nullptr;

    // Set by the map scene: whether the cupid wears an item; a tap on an owned item (worn, id);
    // a tap on an item just handed a gift.
    static inline DCheckItemDressed OnCheckItemDressed;
    static inline std::function<void(bool dressed, const std::string& id)> OnClickItemAction;
    static inline std::function<void(GameCupidDuItem* item)> OnRandomGetHolder;

    Engine::Ref<Engine::Image> m_icon;
    Engine::Ref<Engine::SceneObject> m_select;
    Engine::Ref<Engine::SceneObject> m_particle;
    Engine::Ref<Engine::SceneObject> m_newFlag;
    Engine::Ref<GameButtonStateControl> m_buttonStateControl;
    Engine::Ref<GameBoxLockState> m_boxLockState;
    Engine::Ref<Engine::SceneObject> m_explosion;
    CupidGiftPtr m_giftData;
    bool m_playOpenAnim = false;
    bool m_enableClick = false;
    bool m_rvButtonClick = false;
    int m_index = 0;
    bool m_isClick = false;

    std::shared_ptr<GameCupidDuDressSignal> dressupItemBtnClickSignal;
    std::shared_ptr<CupidDuItemClickSignal> cupidDuItemClickSignal;
    std::shared_ptr<Quorvane::WeppDressStateModel> dressStateModel;

private:
    static GameCupidDuItem* ItemOf(Engine::SceneObject* go);
    std::shared_ptr<Quorvane::WeppDressStateModel> DressStateModel() const;
    void OnClickGiftBox();

    Platform::Ioc::Connection m_dressConnection;
};

} // namespace Game
