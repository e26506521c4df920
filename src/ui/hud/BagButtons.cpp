/*
 * Writes the item counts on the bag buttons and the number of received quests on the quest button,
 * which is hidden while there are none.
 */
#include "ui/hud/BagButtons.hpp"

#include "core/state/GameData.hpp"

namespace Deepcall {

void BagButtons::Redraw() {
    const GameData& data = GameData::Instance();
    const GameContainerList bags = data.GetBagContainers();
    for (std::size_t i = 0; i < std::min(bags.size(), pButtonBag.size()); ++i) {
        SetShown(pButtonBag[i], true);
        pBagCounter[i]->pText = std::to_string(bags[i]->pItemIds.size());
    }
    SetShown(pButtonQuest, !data.pQuestReceivedList.empty());
    pQuestCounter->pText = std::to_string(data.pQuestReceivedList.size());
}

} // namespace Deepcall
