/*
 * Plants trees and fells them. Lumberjacking takes the tree off the list at once, so it can no
 * longer be found or felled a second time, while its object lives on for the length of the fall.
 * When the tween ends, finishFelling throws the logs, informs the listener and destroys the
 * object.
 */
#include "world/objects/FieldTrees.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "core/services/Sounds.hpp"
#include "creatures/CreatureStatus.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/tween/Tweens.hpp"
#include "world/objects/Drops.hpp"

namespace Deepcall {
namespace {

constexpr float FallSeconds = 1.5f;
constexpr float FallDegrees = -90;

void finishFelling(FieldTree& tree_, Vec2 feller_pos_) {
    const DirectorMain& director = DirectorMain::Instance();
    director.pDrops->AddResource(tree_.Object().Position(), Master::Resource::Type::Log);
    // The extra log starts from where the leader stood when the felling began, not where the
    // leader is now.
    if (const Hero* leader = director.pParty->GetLeader(); leader && leader->pStatus->pIsDoubleLog)
        director.pDrops->AddResource(feller_pos_, Master::Resource::Type::Log);
    CallOnce(tree_.pOnLumberjackDelegate, tree_);
    // Last, since the position and the callback above still need the tree.
    tree_.Object().Destroy();
}

} // namespace

FieldTree* FieldTrees::Add(int x_, int y_) {
    // The tree is two cells wide around its position: Add(4, 7) puts it at x = 5, so it covers x
    // from 4 to 6.
    FieldTree& tree = place(pPrefab, DirectorMain::Instance().ReverseYPos(Vec2(x_ + 1, y_)));
    tree.Init(nextId());
    return &enlist(tree);
}

void FieldTrees::Lumberjacking(std::int64_t id_) {
    FieldTree* tree = find(id_);
    // An id that is unknown or already felled is ignored.
    if (!tree)
        return;
    unlist(*tree);

    const DirectorMain& director = DirectorMain::Instance();
    GameObject& object = tree->Object();
    // A toppling collider would sweep over whoever stands beside the tree.
    for (Collider* trunk : object.GetAll<Collider>())
        trunk->SetEnabled(false);
    // Turn and fade run side by side, and the callback follows after 1.5 seconds. The leader's
    // position is captured now, when the sequence is set up.
    Tweens::Sequence(*tree)
        .Append(Tweens::RotateBy(object, FallDegrees, FallSeconds).SetEase(Ease::InExpo))
        .Join(Tweens::Fade(*object.Get<SpriteRenderer>(), 0, FallSeconds).SetEase(Ease::InExpo))
        .AppendCallback([tree, feller = director.pParty->GetLeaderPosition()] { finishFelling(*tree, feller); });
    director.pEffects->Appear(Master::Effect::Type::Lumberjack, object.Position() + Vec2{0, 1});
    Sounds::Play(Master::Sound::Type::OtherLumberjack);
}

} // namespace Deepcall
