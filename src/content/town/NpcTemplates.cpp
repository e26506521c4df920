/*
 * Registers one template for each row of the NPC table, under the prefab prefix and the row's
 * name. When a template is used, buildNpc looks up the type's traits in buildOf, adds the sprite
 * and its animation cells, then the Npc and its collider, and lastly runs the type's own
 * furnishing. That order matters, because the furnishing functions fetch and change components
 * that the earlier steps have added.
 */
#include "content/town/NpcTemplates.hpp"

#include "core/Layers.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "creatures/path/PathAIForCreature.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "town/npc/Npcs.hpp"
#include "world/floor/CaosGate.hpp"
#include "world/floor/TreasureGate.hpp"
#include "world/home/SortTarget.hpp"

namespace Deepcall {
namespace {

using Type = Npc::Type;

constexpr Vec2 PersonBody{0.8f, 0.9f};
constexpr float MerchantSpeed = 4;
constexpr Vec2 GateStoneOffset{1.0625f, 2};

/// The sorting orders within a gate.
enum GatePart { Frame, Center, Door, Stone };

const Sprite* art(std::string_view name_) {
    return Assets::LoadSprite("Npc", name_);
}

// The position is relative to the gate, as the part is its child. The sprite may be null for a
// part whose image is chosen later.
SpriteRenderer& addPart(GameObject& gate_, const Sprite* sprite_, Vec2 position_, GatePart part_) {
    GameObject& object = gate_.AddChild("Part");
    object.SetLocalPosition(position_);
    auto& renderer = object.Add<SpriteRenderer>(sprite_);
    renderer.pSortingOrder = part_;
    return renderer;
}

template <class T>
T& addGate(GameObject& object_, const std::string& image_) {
    // addLooks must have run, since the SortTarget is used without a check. A gate is made of
    // several sprites, so the target is switched from the single renderer to a group, and the
    // parts are sorted against the world as one.
    auto& sorted = *object_.Get<SortTarget>();
    sorted.pSpriteRenderer = nullptr;
    sorted.pSortingGroup = &object_.Add<SortingGroup>();

    T& gate = object_.Add<T>();
    const Gate::Doors doors = T::DoorLayout;
    // The doors mirror each other about the gate's middle: a closedX of 1 would put them at -1 and
    // 1.
    gate.pDoorLeftImage = &addPart(object_, art(image_ + "_DoorLeft"), {-doors.closedX, doors.y}, Door);
    gate.pDoorRightImage = &addPart(object_, art(image_ + "_DoorRight"), {doors.closedX, doors.y}, Door);
    return gate;
}

void furnishCaosGate(GameObject& object_) {
    auto& gate = addGate<CaosGate>(object_, "CaosGate");
    gate.pCenterImage1 = art("CaosGate_Center1");
    gate.pCenterImage2 = art("CaosGate_Center2");
    gate.pCenterImage3 = art("CaosGate_Center3");
    // Starts with the first image; the gate holds the other two ready to swap in.
    gate.pCenterImage = &addPart(object_, gate.pCenterImage1, {}, Center);
}

void furnishTreasureGate(GameObject& object_) {
    auto& gate = addGate<TreasureGate>(object_, "TreasureGate");
    // Multiplying by -1 and 1 flips just the x, which gives -1.0625 and 1.0625 at the same height
    // of 2. The stones have no sprite yet, and the gate is given the three colours to choose from.
    gate.pStoneLeft = &addPart(object_, nullptr, GateStoneOffset * Vec2{-1, 1}, Stone);
    gate.pStoneRight = &addPart(object_, nullptr, GateStoneOffset, Stone);
    gate.pSpriteStoneRed = art("TreasureGate_StoneRed");
    gate.pSpriteStoneBlue = art("TreasureGate_StoneBlue");
    gate.pSpriteStoneGold = art("TreasureGate_StoneGold");
}

void furnishWalker(GameObject& object_) {
    object_.Add<DestinationFollower>();
    object_.Add<PathAIForCreature>().pSpeed = MerchantSpeed;
}

/// Its standing cell would show it half thrown.
void furnishSwitch(GameObject& object_) {
    // Both settings override what buildNpc has set up, such as the first cell D2 from addLooks.
    object_.Get<Npc>()->pPlayOnAwake = false;
    object_.Get<AtlasAnim>()->pInitialCellName = "D1";
}

// What sets one type apart from another. With the defaults an NPC has the single cell D2 and needs
// no furnishing, but the body has no default here, so each case must name it.
struct Build {
    /// Each of the facings' letters has a cell for each of the frames' digits.
    std::string_view facings = "D";
    std::string_view frames = "2";
    /// What stops the leader, in world units from the feet up.
    Vec2 body;
    void (*furnish)(GameObject&) = nullptr;
};

Build buildOf(Type type_) {
    switch (type_) {
    case Type::Shopkeeper: return {"DLRU", "123", PersonBody, furnishWalker};
    case Type::Switch: return {"D", "1234", {0.9f, 0.9f}, furnishSwitch};
    case Type::CaosGate: return {.body = {6, 5}, .furnish = furnishCaosGate};
    case Type::TreasureGate: return {.body = {3, 3}, .furnish = furnishTreasureGate};
    case Type::GateCristal: return {.body = {1.2f, 1.4f}};
    case Type::GateCristalBroken: return {.body = {1.2f, 1}};
    case Type::Adboard:
    case Type::QuestBoard:
    case Type::Bed: return {.body = {1, 1}};
    case Type::Lamp: return {.body = {0.5f, 1}};
    case Type::Hole: return {.body = {1, 0.45f}};
    // A type without a case of its own counts as a person that stands still: one frame for each of
    // the four facings.
    default: return {"DLRU", "2", PersonBody};
    }
}

void addLooks(GameObject& object_, Type type_, const Build& build_) {
    object_.Add<SortTarget>().pSpriteRenderer = &object_.Add<SpriteRenderer>();
    auto& anim = object_.Add<AtlasAnim>();
    anim.pAtlas = Assets::LoadAtlas("Images/Npc");
    anim.pImageName = Master::Npc::Names[type_];
    anim.pInitialCellName = "D2";
    // A facing and a frame together make a two-letter cell name. The shopkeeper's DLRU and 123
    // give 4 * 3 = 12 cells: D1, D2, D3, L1 and so on to U3.
    for (const char facing : build_.facings) {
        for (const char frame : build_.frames)
            anim.pCellNames.push_back({facing, frame});
    }
}

void buildNpc(GameObject& object_, Type type_) {
    const Build build = buildOf(type_);
    object_.pLayer = Layer::Solid;
    addLooks(object_, type_, build);
    auto& npc = object_.Add<Npc>();
    // With nothing but D cells there is no picture for the other directions, so the front one has
    // to serve for them.
    npc.pUseDownImageForAll = build.facings == "D";
    // The collider is centred half its height above the origin, so that its bottom rests at the
    // feet: a body 3 high has its centre at 1.5 and reaches from 0 to 3.
    npc.pMoveCollider = &object_.Add<BoxCollider>(build.body, Vec2{0, build.body.y / 2});
    if (build.furnish)
        build.furnish(object_);
}

} // namespace

void RegisterNpcTemplates() {
    for (int row = 0; row < Master::Npc::Count; ++row) {
        // The type is copied into the function, which runs long after the loop's row has changed.
        Templates::Register(std::string(Npcs::PrefabPrefix).append(Master::Npc::Names[row]),
                            [type = Type{row}](GameObject& object) { buildNpc(object, type); });
    }
}

} // namespace Deepcall
