#pragma once

#include "masterdata/Resource.hpp"
#include "ui/kit/MenuScreen.hpp"

#include <array>

namespace Deepcall {

/// Picks the material of an enhancement: iron ore, or one of the special stones in the bags.
class CanvasStoneSelect : public MenuScreen {
public:
    using Material = Master::Resource::Type;
    using OnSelected = std::function<void(Material)>;

    struct StoneLine {
        Ref<Button> button;
        Ref<Text> name;
        Ref<Text> info;
        Ref<Image> image;
    };
    static constexpr std::size_t StoneCount = 4;

    Ref<Button> pButtonIron;
    Ref<Text> pTextNameIron;
    std::array<StoneLine, StoneCount> pLines;

    static bool HasAnyStone();

    /// The callback runs before the picker closes, and not at all without a choice.
    void Show(int need_iron_, OnSelected on_selected_);
    void Refresh();
    /// 0 is the iron; the stone lines count from 1.
    void OnPushedButton(std::size_t index_);

private:
    int mNeedIronNum = 0;
    std::array<Material, StoneCount + 1> mTypes{Material::Iron};
    OnSelected mOnSelected;
};

} // namespace Deepcall
