/*
 * Lays out the strip in which a service's keeper speaks: a panel cut off the caller's body, with
 * the NPC's front picture on the left and the advice in the rest.
 */
#include "content/layouts/town/TownScreens.hpp"
#include "engine/assets/Assets.hpp"

namespace Deepcall::Layout {
namespace {

constexpr float CounterHeight = 96;
constexpr float KeeperWidth = 84;

} // namespace

const Sprite* NpcFigure(Master::Npc::Type type_) {
    return Assets::LoadSprite("Npc", std::string(Master::Npc::Names[type_]) + "_D2");
}

// Returns the text so that a screen can keep it, as BuildTeleport does in pTextInfo.
Text& Keeper(Box& body_, Master::Npc::Type type_, std::string advice_) {
    Box counter = Panel(body_.CutTop(CounterHeight));
    Icon(counter.CutLeft(KeeperWidth), NpcFigure(type_));
    return Paragraph(counter, std::move(advice_), Theme::Small, Theme::Plain, Anchor::Left);
}

} // namespace Deepcall::Layout
