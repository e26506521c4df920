/*
 * Helpers that put the parts shared by heroes and monsters on an object: the cells of the
 * animator, the box at the feet, and the mind.
 */
#include "content/creatures/Body.hpp"

#include "core/sprites/AtlasAnim.hpp"
#include "creatures/buffs/BuffsForCreature.hpp"
#include "creatures/path/PathAIForCreature.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/physics/Collider.hpp"

namespace Deepcall::Body {

// Appends to the list of cell names, so it expects an animator whose list is still empty. Without
// an atlas the list stays empty.
void Dress(AtlasAnim& anim_, std::string_view atlas_, std::string_view image_) {
    anim_.pAtlas = Assets::LoadAtlas(std::string("Images/") += atlas_);
    anim_.pImageName = image_;
    anim_.pInitialCellName = "D2";
    if (!anim_.pAtlas)
        return;
    // The underscore keeps an image "Orc" from taking the cells of "OrcLord". The map is sorted,
    // so matching names lie together and the loop can stop at the first other one.
    const std::string prefix = anim_.pImageName + '_';
    const SpriteAtlas::SpriteMap& sprites = anim_.pAtlas->Sprites();
    for (auto sprite = sprites.lower_bound(prefix); sprite != sprites.end() && sprite->first.starts_with(prefix);
         ++sprite)
        anim_.pCellNames.push_back(sprite->first.substr(prefix.size()));
}

// The centre is raised by half the height: a box 0.9 high is centred at 0.45.
BoxCollider* AddBox(GameObject& object_, Vec2 size_) {
    return &object_.Add<BoxCollider>(size_, Vec2{0, size_.y / 2});
}

void AddMind(Creature& creature_, BehaviourGraph graph_, float speed_unit_) {
    GameObject& object = creature_.Object();
    creature_.pBuffs = &object.Add<BuffsForCreature>();
    object.Add<BehaviourTree>().SetGraph(std::move(graph_));
    object.Add<PathAIForCreature>().pSpeedUnit = speed_unit_;
}

} // namespace Deepcall::Body
