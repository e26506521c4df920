#pragma once

#include "core/Prelude.hpp"
#include "core/state/Records.hpp"
#include "engine/assets/Sprite.hpp"
#include "masterdata/Enemy.hpp"
#include "masterdata/EquipProperty.hpp"
#include "masterdata/Item.hpp"
#include "masterdata/Resource.hpp"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace Deepcall {

/// One stack of something the player owns or that lies on the ground. Its kind is the pair of category and model.
class GameItem {
public:
    using Category = Master::Item::Category;
    using Attr = Master::EquipProperty::Attr;

    enum class EnhanceResult { Success, MaterialShort, GoldShort, Destroyed, DestroyedSoulsReturned };

    static constexpr std::string_view AtlasName = "Item";
    static constexpr int MaxSlotNum = 4;
    /// The `pSlotNum` of a transfer stone that leads to the chaos gate.
    static constexpr int ChaosGateSlot = -1;

    std::int64_t id = 0; ///< 0 means no item.
    std::int64_t pContainerId = 0;
    Category pCategory{};
    int pModel = 0;
    std::int64_t pStack = 0; ///< Of gold: the amount.
    std::string pUniqueName;
    glm::vec3 pLocation{}; ///< On the house floor: the cell.
    std::vector<Attr> pAttrKeys;
    std::vector<std::int64_t> pAttrVals;
    int pEnhanceLevel = 0;
    int pBackEnhanceLevel = 0;
    std::vector<Attr> pEnhanceAttrKeys; ///< The share of the attributes that enhancement added.
    std::vector<std::int64_t> pEnhanceAttrVals;
    int pSlotNum = 0; ///< Of equipment: its soul slots. Of a transfer stone: the floor it leads to.
    std::vector<Master::Enemy::Type> pSouls;
    bool pLock = false;

    // Creating

    /// Tops up stacks, then opens new ones while there is room. What fitted stays; answers the units that did not.
    static std::int64_t CreateWithResource(ItemModel model_, std::int64_t stack_, const GameContainerList& containers_,
                                           int slot_ = 0);
    /// Likewise, but a chest is always made, once, in the first container.
    static std::int64_t CreateWithAddon(ItemModel model_, std::int64_t stack_, const GameContainerList& containers_);
    /// These five never merge and do not ask whether the container has room.
    static GameItemPtr CreateWithResourceNoStack(ItemModel model_, std::int64_t stack_,
                                                 const GameContainerPtr& container_);
    static GameItemPtr CreateWithAddonNoStack(ItemModel model_, std::int64_t stack_,
                                              const GameContainerPtr& container_);
    static GameItemPtr CreateWithEquip(Category category_, ItemModel model_, const GameContainerPtr& container_);
    static GameItemPtr CreateWithGold(std::int64_t gold_, const GameContainerPtr& container_);
    static GameItemPtr CreateWithSoul(ItemModel model_, const GameContainerPtr& container_);

    // The kind

    bool Is(Category category_, ItemModel model_) const { return pCategory == category_ && pModel == model_; }
    bool IsEquipment() const { return pCategory >= Category::Weapon && pCategory <= Category::Acc; }
    /// Whether the category's table has such a row. Ask before indexing a table with a kind that came from outside.
    static bool IsKnownKind(Category category_, ItemModel model_);
    static bool IsStackable(Category category_, ItemModel model_);
    /// Of a stackable kind.
    static std::int64_t GetStackSize(Category category_, ItemModel model_);
    /// How many more units this stack, of a stackable kind, can take.
    std::int64_t GetStackRoom() const;

    static std::string GetNameStatic(Category category_, ItemModel model_, bool with_num_ = false,
                                     std::int64_t stack_ = 1);
    std::string GetName(bool with_num_ = false) const;
    static std::string GetDetailStatic(Category category_, ItemModel model_);
    std::string GetDetail() const { return GetDetailStatic(pCategory, pModel); }
    std::int64_t GetUnitPrice() const;
    /// Whether this item comes before the other in a sorted grid.
    bool IsLower(const GameItem& item_) const;

    /// None for gold.
    static const Sprite* LoadSpriteStatic(Category category_, ItemModel model_);
    static const Sprite* LoadWallSpriteStatic(ItemModel model_, std::string_view name_);
    static const Sprite* LoadCeilSpriteStatic(ItemModel model_, std::string_view name_);
    const Sprite* LoadSprite() const { return LoadSpriteStatic(pCategory, pModel); }
    const Sprite* LoadWallSprite(std::string_view name_) const { return LoadWallSpriteStatic(pModel, name_); }
    const Sprite* LoadCeilSprite(std::string_view name_) const { return LoadCeilSpriteStatic(pModel, name_); }

    // Attributes and enhancement

    GameItem& SetAndAddAttr(Attr attr_, std::int64_t val_);
    GameItem& SetAndAddEnhanceAttr(Attr attr_, std::int64_t val_);
    /// Rolls the attributes and soul slots of new equipment.
    void Reroll();
    void BackEnhance();
    /// Uses up a `SoulSlot` from the bags.
    void AddSlot();

    int GetIronNumForEnhance() const;
    std::int64_t GetGoldForEnhance() const;
    /// The price of an attempt that cannot fail; the caller takes it.
    std::int64_t GetGemsForEnhance() const;
    /// `Success` when the attempt can be paid for, else what is short.
    EnhanceResult CanEnhance(Master::Resource::Type enh_res_) const;
    /// One attempt. A success is described at the end of `success_msg_`; a failure deletes the item, worn or not.
    /// `force_` neither pays nor fails, `success100_` pays and cannot fail.
    EnhanceResult Enhance(Master::Resource::Type enh_res_, std::string& success_msg_, bool force_, bool success100_);

    void Fields(auto& field) {
        field("id", id);
        field("pContainerId", pContainerId);
        field("pCategory", pCategory);
        field("pModel", pModel);
        field("pStack", pStack);
        field("pUniqueName", pUniqueName);
        field("pLocation", pLocation);
        field("pAttrKeys", pAttrKeys);
        field("pAttrVals", pAttrVals);
        field("pEnhanceLevel", pEnhanceLevel);
        field("pBackEnhanceLevel", pBackEnhanceLevel);
        field("pEnhanceAttrKeys", pEnhanceAttrKeys);
        field("pEnhanceAttrVals", pEnhanceAttrVals);
        field("pSlotNum", pSlotNum);
        field("pSouls", pSouls);
        field("pLock", pLock);
    }

private:
    void enhanceCore(std::vector<Attr>& enh_attrs_, std::vector<std::int64_t>& enh_vals_);
    int getMaterialNum(Master::Resource::Type enh_res_) const;
    EnhanceResult shatter();
};

} // namespace Deepcall
