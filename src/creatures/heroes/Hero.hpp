#pragma once

#include "creatures/Creature.hpp"

namespace Deepcall {

/// A member of the party. Its object also carries a `SortTarget`, by which the director sets its draw order.
class Hero : public Creature {
public:
    bool pFirstOnStair = false;

    std::int64_t GetEquipId(Defines::EquipLayer layer_) const;
    void SetEquipId(Defines::EquipLayer layer_, std::int64_t id_);
    void ResetEquip(Defines::EquipLayer layer_, bool force_);
    std::string GetEquipIdCSV() const;
    void RecalcStatus();
    void calcBaseStatus(int level_);
};

} // namespace Deepcall
