#pragma once

#include "core/sprites/AtlasAttachImage.hpp"
#include "ui/kit/ListView.hpp"

namespace Deepcall {

class CreatureStatus;

/// A hero's tile in the party screen and the grave picker.
class HeroPanel : public Component {
public:
    Ref<Button> pButton;
    Ref<AtlasAttachImage> pHeroImage;
    Ref<Text> pHeroName;
    Ref<Text> pJobName;
    Ref<Slider> pGageHP;
    Ref<Slider> pGageMP;
    std::int64_t pHeroID = 0;
    Ref<GameObject> pLeaderBadge;
    Ref<Text> pLevel;

    void SetHero(const CreatureStatus& status_, bool leader_);
};

/// The entry of a list of `HeroPanel`s or `HeroEmployLine`s that shows that hero, or none.
template <class Entry>
Entry* FindHeroEntry(const ListView& list_, std::int64_t hero_id_) {
    for (Entry* entry : list_.Entries<Entry>()) {
        if (entry->pHeroID == hero_id_)
            return entry;
    }
    return nullptr;
}

} // namespace Deepcall
