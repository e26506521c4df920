#pragma once

#include "core/sprites/AtlasAttachImage.hpp"
#include "ui/kit/Controls.hpp"

namespace Deepcall {

/// One slot of the shortcut bar: a consumable in the bags or a hero's skill, with its cool-down.
class ButtonShortcut : public Component {
public:
    enum class Type { None, HeroSkill, BagItem };

    static constexpr std::string_view Path = "Prefabs/UI/ButtonShortcut";

    bool pPushing = false;
    Type pType = Type::None;
    std::int64_t pShortcutId = -1;
    std::int64_t pShortcutHeroId = -1;

    Ref<AtlasAttachImage> pImageIcon;
    Ref<Image> pImageGage;
    Ref<Text> pTextNum;
    Ref<GameObject> pBalloonRoot;
    Ref<GameObject> pBalloonHero;
    Ref<GameObject> pBalloonBag;
    Ref<AtlasAttachImage> pImageHero;
    Ref<Image> pImageDeny;

    /// A new cleared button.
    static ButtonShortcut& Create(GameObject& parent_);
    /// Shows what the game state holds in that slot.
    void ShowSlot(int index_);

    void OnButtonDown() { pPushing = true; }
    void OnButtonUp() { pPushing = false; }
    void Clear();
    void ChangeType(Type type_);
    /// After `ChangeType`.
    void SetIcon(std::int64_t id_);
    void SetHeroFace(std::int64_t hero_id_);

    void Update() override;

private:
    void updateBagItem();
    void updateHeroSkill();
    void showCoolTime(float share_);
};

} // namespace Deepcall
