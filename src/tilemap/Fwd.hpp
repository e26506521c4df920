#pragma once

namespace Engine {
class Collider;
class GameObject;
class MeshRenderer;
class PolygonCollider;
class Texture;
struct Material;
struct MaterialPropertyBlock;
struct PhysicsMaterial;
} // namespace Engine

/// Grid maps of tiles: auto-tiled, drawn as chunked meshes, with colliders and editing tools.
namespace Tessary {

using namespace Engine;

class Async;
class Cell;
class CellObject;
class Chunk;
class ChunkGraphic;
class Map;
class MapCollider;
class PutTileAsync;
class RefreshAsync;
class RemoveTileAsync;
class Tile;
class TileColliderBase;
class TileSet;
struct Stamp; // NOLINT(bugprone-forward-declaration-namespace): the map baker has a Stamp of its own.

} // namespace Tessary
