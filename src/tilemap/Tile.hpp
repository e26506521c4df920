#pragma once

#include "engine/base/Color.hpp"
#include "tilemap/Point2.hpp"
#include "tilemap/colliders/TileColliderBase.hpp"

#include <memory>
#include <vector>

namespace Tessary {

class TileComponent;

/// The sides and corners on which a tile joins its neighbour.
enum class CombinationSideFlags : unsigned {
    None = 0,
    TopLeft = 1,
    TopCenter = 2,
    TopRight = 4,
    CenterLeft = 8,
    CenterRight = 16,
    BottomLeft = 32,
    BottomCenter = 64,
    BottomRight = 128,
    All = 255,
};

constexpr CombinationSideFlags operator|(CombinationSideFlags a, CombinationSideFlags b) {
    return CombinationSideFlags{static_cast<unsigned>(a) | static_cast<unsigned>(b)};
}

constexpr bool Has(CombinationSideFlags flags, CombinationSideFlags wanted) {
    return (flags | wanted) == flags;
}

/// One kind of cell content: its picture in the sheet, how it joins, and what it collides as. Its set owns it.
class Tile : public Entity {
public:
    enum class Type {
        Normal,          ///< A pattern of `width` × `height` cells.
        AutoFloorBlock,  ///< An auto-tile 2 cells wide and 3 high.
        AutoFloorColumn, ///< An auto-tile 1 cell wide and 5 high.
    };

    /// What a tile stored in an older version brings along.
    struct Obsolete {
        bool isCollider = false;
        std::shared_ptr<const PhysicsMaterial> physicsMaterial;
        bool isTrigger = false;
    };

    static constexpr int kCurrentSerializeVersion = 210;
    static constexpr float DefaultFrameRate = 10;

    std::string name;
    Type type = Type::Normal;
    Vec2 position; ///< Of the pattern's top left corner, in pixels from the sheet's top left.
    int size = 0;  ///< Pixels along one cell.
    int width = 1;
    int height = 1;
    int animation = 1; ///< Frames, lying side by side in the sheet.
    float animationFrameRate = DefaultFrameRate;
    Color color;
    std::string combinationGroupName; ///< Tiles that share one join each other.
    CombinationSideFlags combinationSideFlags = CombinationSideFlags::All;

    int serializeVersion = 0;
    Obsolete obsolete;

    /// The tile is not listed in the set; `TileSet::AddTile` does both.
    static std::unique_ptr<Tile> Create(TileSet& tileSet);
    ~Tile() override;

    TileSet* tileSet() const { return mTileSet; }

    /// The sheet position of a quarter's top left corner. Throws `std::out_of_range` for an unknown part.
    Vec2 IndexToPos(int index, int x, int y, Point2 tilePos) const;
    /// The pixels from one animation frame to the next.
    float GetPartsWidth() const;

    bool IsCombinationTile(const Tile* tile) const {
        return tile == this ||
               (tile && !combinationGroupName.empty() && combinationGroupName == tile->combinationGroupName);
    }

    // The collider description. Cells follow a change at their next collider update.

    TileColliderBase* tileCollider() const { return mTileCollider.get(); }
    bool collider() const { return mTileCollider != nullptr; }
    bool isTrigger() const { return mTileCollider && mTileCollider->isTrigger; }
    std::shared_ptr<const PhysicsMaterial> physicsMaterial() const;

    template <std::derived_from<TileColliderBase> Kind>
    Kind& SetTileCollider() {
        setTileCollider(std::make_unique<Kind>(*this));
        return static_cast<Kind&>(*mTileCollider);
    }

    void SetTileCollider(std::nullptr_t) { setTileCollider({}); }

    // User data. An index outside the list throws `std::out_of_range`.

    int tileComponentCount() const { return static_cast<int>(mComponents.size()); }
    TileComponent* GetTileComponentFromIndex(int index) const { return mComponents.at(index).get(); }

    template <class T>
    T& AddComponent() {
        static_assert(std::derived_from<T, TileComponent> && !std::same_as<T, TileComponent>,
                      "T isn't subclass of TileComponent.");
        return static_cast<T&>(addComponent(std::make_unique<T>()));
    }

    /// Appends to `results`.
    template <class T>
    void GetComponents(std::vector<T*>& results) const {
        for (int index = 0; index < tileComponentCount(); ++index) {
            if (T* found = dynamic_cast<T*>(GetTileComponentFromIndex(index)))
                results.push_back(found);
        }
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> results;
        GetComponents(results);
        return results;
    }

    template <class T>
    T* GetComponent() const {
        const std::vector<T*> results = GetComponents<T>();
        return results.empty() ? nullptr : results.front();
    }

    /// `to` counts in the list without the moved entry.
    void MoveComponent(int from, int to);
    void RemoveComponent(TileComponent* component);
    /// Destroys the collider description and the components, whose places in the list remain, empty.
    void DestroySubComponent();

    /// To be called once the fields of a stored tile are filled in: an old one is upgraded on the next frame.
    void OnAfterDeserialize();
    void UpdateSerialize();

private:
    friend class TileSet;

    explicit Tile(TileSet& tileSet);
    void setTileCollider(std::unique_ptr<TileColliderBase> description);
    TileComponent& addComponent(std::unique_ptr<TileComponent> component);

    TileSet* mTileSet;
    int mIndex = -1;
    std::unique_ptr<TileColliderBase> mTileCollider;
    std::vector<std::unique_ptr<TileComponent>> mComponents;
};

/// The base of user data attached to a tile, through which it also reaches its siblings.
class TileComponent : public Entity {
public:
    Tile* tile() const { return mTile; }

    template <class T>
    T* AddComponent() {
        return mTile ? &mTile->AddComponent<T>() : nullptr;
    }

    template <class T>
    T* GetComponent() const {
        return mTile ? mTile->GetComponent<T>() : nullptr;
    }

    template <class T>
    std::vector<T*> GetComponets() const {
        return mTile ? mTile->GetComponents<T>() : std::vector<T*>{};
    }

private:
    friend class Tile;

    Tile* mTile = nullptr;
};

} // namespace Tessary
