/*
 * Covers a fixed rectangle of the world with copies of one grass sprite, joined into a single
 * mesh, so that the whole lawn is one object to show or hide.
 */
#include "content/SceneGrass.hpp"

#include "core/Layers.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace Deepcall {
namespace {

constexpr Rect Extent{{-16, -16}, {120, 120}};

std::shared_ptr<Mesh> repeatOverExtent(const Sprite& sprite_) {
    const Vec2 patch = sprite_.Bounds().Size();
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    // A patch is laid wherever its start is still inside, so the last may reach beyond the edge:
    // patches of 10 units end at 124.
    for (float y = Extent.min.y; y < Extent.max.y; y += patch.y) {
        for (float x = Extent.min.x; x < Extent.max.x; x += patch.x) {
            // The indices go in before their four corners, while the size still names the first:
            // the second patch gets 4, 5, 6, 4, 6, 7.
            for (const int corner : {0, 1, 2, 0, 2, 3})
                indices.push_back(static_cast<int>(vertices.size()) + corner);
            for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
                // The sprite's area counts y from the top, texture coordinates from the bottom.
                const Vec2 bottomLeft{sprite_.area.min.x, sprite_.texture->Size().y - sprite_.area.max.y};
                vertices.push_back({.position = Vec2{x, y} + corner * patch,
                                    .uv = (bottomLeft + corner * sprite_.Size()) / sprite_.texture->Size()});
            }
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->Set(vertices, indices);
    return mesh;
}

} // namespace

GameObject& BuildFieldGrass() {
    GameObject& object = GameObject::Create("FieldGrass");
    object.SetActive(false);
    // Without the picture the object is still returned, but empty.
    if (const Sprite* sprite = Assets::LoadSprite("Field", "Grass")) {
        auto& renderer = object.Add<MeshRenderer>();
        renderer.pSortingLayer = SortLayer::Backdrop;
        renderer.pMesh = repeatOverExtent(*sprite);
        renderer.pMaterial = std::make_shared<Material>(Material{.mainTexture = sprite->texture});
    }
    return object;
}

} // namespace Deepcall
