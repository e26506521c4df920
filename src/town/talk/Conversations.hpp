#pragma once

namespace Deepcall {

class Npc;

// What each kind of NPC says and does. A switch value without a conversation is answered with silence.

// The building of the town
void TalkToShopkeeper(Npc& npc_);
void TalkToCarpenter(Npc& npc_);
void TalkToBartender(Npc& npc_);
/// The merchant wants to see iron ore and slime in the bags before he builds his shop. He takes neither.
bool HasShopMaterials();

// Services
void TalkToTransmage(Npc& npc_);
void TalkToBuyer(Npc& npc_);
void TalkToAlchemist(Npc& npc_);
void TalkToBlacksmith(Npc& npc_);
void TalkToPriest(Npc& npc_);
void TalkToOldfighter(Npc& npc_);
void TalkToBagSeller(Npc& npc_);

// The dungeon's gates
void ThrowSwitch(Npc& npc_);
void TalkToTreasureGate(Npc& npc_);
void TalkToCaosGate(Npc& npc_);
void TalkToBrokenCristal(Npc& npc_);
void TalkToCristal(Npc& npc_);

// A dragon camp
void TalkToChatterDragon(Npc& npc_);
void TalkToPowerDragon(Npc& npc_);
void TalkToShopDragon(Npc& npc_);
void TalkToBed(Npc& npc_);

} // namespace Deepcall
