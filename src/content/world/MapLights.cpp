/*
 * Creates the tile light manager and registers one template for each row of a constant table. A
 * template's path is the manager's prefix followed by the master data name of the row's type. Its
 * builder adds a light with the row's values and a tile light that points to it.
 */
#include "content/world/MapLights.hpp"

#include "core/DirectorMain.hpp"
#include "world/floor/TileLights.hpp"

namespace Deepcall {
namespace {

using enum Master::TileLight::Type;

struct Glow {
    Master::TileLight::Type type;
    Color color;
    float intensity;
    float range;
    float height;
};

// clang-format off
constexpr Glow Glows[]{
    {Priest,            Color::Hex(0xe8f0ff), 4, 3.5f, 2},
    {DungeonEnt,        Color::Hex(0xffb060), 4, 3.5f, 1.5f},
    {CaosGateCenter,    Color::Hex(0xb070ff), 5, 5,    2.5f},
    {CaosGateEye,       Color::Hex(0xff4040), 4, 2,    1},
    {GateCristal,       Color::Hex(0x80e8ff), 6, 4,    2},
    {GateCristalBroken, Color::Hex(0x6080c0), 2, 2.5f, 1.5f},
    {BarTable,          Color::Hex(0xffd890), 4, 3.5f, 2},
    {Smith,             Color::Hex(0xff7830), 4, 3,    1.5f},
};
// clang-format on

} // namespace

void BuildMapLights(DirectorMain& director_) {
    director_.pTileLights = &GameObject::Create("TileLights").Add<TileLights>();
    for (const Glow& glow : Glows) {
        const std::string path = std::string(TileLights::PrefabPrefix) += Master::TileLight::Names[glow.type];
        // The row is captured by reference, which relies on the table's static storage: a row
        // copied into the loop would be gone by the time a builder runs later.
        Templates::Register(path, [&glow](GameObject& object) {
            Light& light = object.Add<Light>();
            light.pColor = glow.color;
            light.pIntensity = glow.intensity;
            light.pRange = glow.range;
            light.pHeight = glow.height;
            object.Add<TileLight>().pLight = &light;
        });
    }
}

} // namespace Deepcall
