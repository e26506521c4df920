/*
 * Spawns the monsters, lists them and answers questions about the list. `Add` initialises a
 * monster before it enters the list, and additions and removals renumber the drawing order. An
 * empty list passes both checks for a cleared floor.
 */
#include "creatures/enemies/Enemies.hpp"

#include "core/DirectorMain.hpp"
#include "creatures/enemies/Enemy.hpp"

namespace Deepcall {
namespace {

bool holdsTheFloor(const Enemy* enemy_) {
    return enemy_->IsAlive() && !enemy_->IsSummon();
}

} // namespace

Enemy* Enemies::Add(Master::Enemy::Type type_, Vec2 pos_, int level_, bool has_key_, bool is_rare_, bool is_special_) {
    const std::string_view name = Master::Enemy::Names[type_];
    const Template& prefab = LoadOnce(mPrefabs[static_cast<std::size_t>(type_)], "Prefabs/Enemy/Enemy", name);
    if (!prefab)
        return nullptr;
    GameObject& object = prefab.Instantiate(&Object());
    object.SetPosition(is_rare_ || is_special_ ? pos_ : DirectorMain::Instance().ReverseYPos(pos_));
    Enemy* enemy = object.Get<Enemy>();
    enemy->Init(nextId(), type_, level_, has_key_, is_rare_, is_special_);
    mControllers.emplace_back(enemy);
    // Needs the type that `Init` has set, since a `FreshWall` ignores the number it is given.
    RecalcViewOrders();
    return enemy;
}

void Enemies::Remove(Enemy* enemy_) {
    // The entry goes before the object, so that the renumbering below does not touch a monster
    // being destroyed.
    if (std::erase(mControllers, enemy_) == 0)
        return;
    enemy_->Object().Destroy();
    RecalcViewOrders();
}

bool Enemies::IsAlive(std::int64_t id_) const {
    return std::ranges::any_of(mControllers,
                               [id_](const Enemy* enemy) { return enemy->id == id_ && enemy->IsAlive(); });
}

bool Enemies::IsAllDead() const {
    return std::ranges::none_of(mControllers, holdsTheFloor);
}

bool Enemies::IsAllKeyDead() const {
    // True as well when no monster carries a key; a key on a summoned one is ignored.
    return std::ranges::none_of(mControllers,
                                [](const Enemy* enemy) { return enemy->HasKey() && holdsTheFloor(enemy); });
}

int Enemies::CountAround(Vec2 point_, float distance_, bool with_dead_) const {
    return static_cast<int>(std::ranges::count_if(mControllers, [&](const Enemy* enemy) {
        // The limit is inclusive: a centre exactly `distance_` away counts.
        return (with_dead_ || enemy->IsAlive()) && Distance(enemy->GetCenterPos(), point_) <= distance_;
    }));
}

void Enemies::RecalcViewOrders() {
    // Three monsters get 3, 2 and 1, so a newcomer at the end of the list has the lowest number.
    auto order = static_cast<int>(mControllers.size());
    for (Enemy* enemy : mControllers)
        enemy->SetViewOrder(order--);
}

} // namespace Deepcall
