/*
 * Starts what belongs to a kind when the player talks to it: a conversation, a screen or, for a
 * switch, its effect. Sleepers other than the seller do not respond.
 */
#include "core/DirectorMain.hpp"
#include "masterdata/SW.hpp"
#include "online/screens/CanvasAdBoard.hpp"
#include "online/screens/CanvasSeller.hpp"
#include "town/npc/Npc.hpp"
#include "town/talk/Conversations.hpp"
#include "ui/quests/CanvasQuestBoardMenu.hpp"

namespace Deepcall {

void Npc::Talk() {
    using enum Type;
    // Another player's stall is open day and night.
    if (mIsSleeping && GetType() != Seller)
        return;

    const DirectorMain& director = DirectorMain::Instance();
    // There is no default label, so a compiler can warn when a new kind is not handled here.
    switch (GetType()) {
    case Shopkeeper: return TalkToShopkeeper(*this);
    case Carpenter: return TalkToCarpenter(*this);
    case Bartender: return TalkToBartender(*this);
    case Transmage: return TalkToTransmage(*this);
    case Buyer: return TalkToBuyer(*this);
    case Alchemist: return TalkToAlchemist(*this);
    case Blacksmith: return TalkToBlacksmith(*this);
    case Priest: return TalkToPriest(*this);
    case Oldfighter: return TalkToOldfighter(*this);
    case BagSeller: return TalkToBagSeller(*this);
    case TreasureGate: return TalkToTreasureGate(*this);
    case CaosGate: return TalkToCaosGate(*this);
    case GateCristalBroken: return TalkToBrokenCristal(*this);
    case GateCristal: return TalkToCristal(*this);
    case EarthDragon1: return TalkToChatterDragon(*this);
    case EarthDragon2: return TalkToPowerDragon(*this);
    case EarthDragon3: return TalkToShopDragon(*this);
    case Bed: return TalkToBed(*this);
    case Seller: return director.pCanvasSeller->Show();
    case QuestBoard: return director.pCanvasQuestBoardMenu->Show();
    // Until the shop has been built, talking to the board does nothing.
    case Adboard:
        if (SW::Get(SW::Index::ShopkeeperStatus) >= SW::Shopkeeper::BuildedShop)
            director.pCanvasAdBoard->Show();
        return;
    case Switch:
        // The flag is set before the call and is not reset here, so the switch works once for this
        // object; later talks find it true and do nothing.
        if (!std::exchange(mBoolParam1, true))
            ThrowSwitch(*this);
        return;
    // These kinds have nothing to say.
    case Verusitu:
    case Lamp:
    case Hole: return;
    }
}

} // namespace Deepcall
