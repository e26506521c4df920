#pragma once

#include "core/Manager.hpp"
#include "engine/base/Color.hpp"

namespace Engine {
class Graphic;
class Image;
class Text;
} // namespace Engine

namespace Deepcall {

/// A number or a word that jumps up from a point of the world, stays on it and fades.
class Damage : public Component {
public:
    Ref<Text> pText;
    Ref<Image> pImage; ///< Only the gems popup has one.

    void Init(Color col_, std::string dmg_, Vec2 pos_);
    void InitWithGems(Vec2 pos_);

    void LateUpdate() override { follow(); }

private:
    void launch(const std::vector<Graphic*>& parts_, Vec2 pos_);
    void follow();

    Vec2 mPos{};
};

/// The floating numbers.
class Damages : public Manager<Damage> {
public:
    /// The colour of "miss".
    static constexpr Color MissColor{0.72f, 0.72f, 0.72f};

    Template pPrefab;
    Template pPrefabCritical;
    Template pPrefabGems;

    Damage* Add(Color col_, std::string dmg_, Vec2 pos_);
    Damage* AddCritical(Color col_, std::string dmg_, Vec2 pos_);
    Damage* AddGemsGet(Vec2 pos_);

private:
    Damage& create(const Template& prefab_);
};

} // namespace Deepcall
