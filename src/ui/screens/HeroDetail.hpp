#pragma once

#include "core/sprites/AtlasAttachImage.hpp"
#include "ui/kit/ListView.hpp"

namespace Deepcall {

class CreatureStatus;

/// A row of a hero's status.
struct PropertyLine : Component {
    Ref<Text> pKey;
    Ref<Text> pValue;
};

/// The pane with a hero's figure, hold star and full status, in the party screen and the tavern.
class HeroDetail : public Component {
public:
    /// Toggles a hero's hold mark and answers true, or says in the feed that no more can be held.
    static bool ToggleHold(std::int64_t hero_id_);
    static void ShowStar(AtlasAttachImage& star_, bool on_);

    Ref<GameObject> pPleaseSelect;
    /// All but the hint.
    Ref<GameObject> pDetailScrollView;
    Ref<ListView> pProperties;
    Ref<AtlasAttachImage> pDetailStandImage;
    Ref<Text> pDetailTextLevel;
    Ref<Button> pDetailButtonHold;
    Ref<AtlasAttachImage> pDetailButtonHoldImage;

    void Clear();
    /// The wages and the experience are those of `base_`.
    void RedrawDetail(const CreatureStatus& current_, const CreatureStatus& base_);
    void RedrawHold();

private:
    void addProperties(const CreatureStatus& current_, const CreatureStatus& base_);
    void addLine(std::string_view key_, std::string value_);

    std::int64_t mHeroId = 0;
};

} // namespace Deepcall
