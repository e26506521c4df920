/*
 * Holds the three names that pick a sprite, looks them up through the shared loader and leaves it
 * to the derived class to put the result on its target. Fields set directly take effect at the
 * next Redraw or on waking.
 */
#pragma once

#include "core/sprites/AtlasLoader.hpp"

namespace Deepcall {

/// Shows a sprite that is given by name.
class AtlasAttachment : public Component {
public:
    std::string pAtlasName;
    std::string pImageName;
    std::string pCellName;

    // Leaving out the cell clears the previous one.
    void Change(std::string_view image_name_, std::string_view cell_name_ = {}) {
        pImageName = image_name_;
        pCellName = cell_name_;
        Redraw();
    }

    void ChangeWithAtlas(std::string_view atlas_name_, std::string_view image_name_, std::string_view cell_name_ = {}) {
        // The atlas must be set first, because Change redraws at once.
        pAtlasName = atlas_name_;
        Change(image_name_, cell_name_);
    }

    void Redraw() { show(AtlasLoader::Get(pAtlasName, pImageName, pCellName)); }

    void Awake() override { Redraw(); }

private:
    virtual void show(const Sprite* sprite_) = 0;
};

} // namespace Deepcall
