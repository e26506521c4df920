#include "combat/ExecResource.hpp"

#include "combat/items/ItemRules.hpp"
#include "core/DirectorMain.hpp"
#include "core/services/Logs.hpp"
#include "core/state/GameData.hpp"
#include "core/state/GameItem.hpp"
#include "creatures/heroes/Party.hpp"
#include "masterdata/Resource.hpp"

namespace Deepcall {

bool ExecResource::Use(GameItemPtr item_, Creature* /*creature_*/) {
    Hero* leader = DirectorMain::Instance().pParty->GetLeader();
    if (!leader || !item_ || item_->pCategory != Master::Item::Category::Resource)
        return true;
    if (!Master::Resource::Usables[Master::Resource::Type{item_->pModel}]) {
        Feed("そのアイテムは使えません");
        return true;
    }
    // With every hero fallen the defeat is about to take the party home, and nobody is left for the item to work on.
    if (DirectorMain::Instance().pParty->IsAllDead())
        return true;
    return !ApplyResource(*item_, *leader) || removeStack(item_, 1);
}

bool ExecResource::removeStack(const GameItemPtr& item_, int num_) {
    item_->pStack -= num_;
    if (item_->pStack > 0)
        return true;
    GameData::Instance().RemoveItem(item_);
    return false;
}

} // namespace Deepcall
