#pragma once

#include "masterdata/Resource.hpp"

namespace Engine {
struct Sprite;
}

/// The crops of the farm.
namespace Master::Plant {

enum class Type { Wheat, Carrot, Cabbage, Lettuce, Tomato, Potato };
inline constexpr int Count = 6;

template <class T>
using PerKind = Column<Type, T, Count>;

extern const PerKind<Resource::Type> SeedResourceTypes;
extern const PerKind<Resource::Type> CompleteResourceTypes;
extern const PerKind<std::string_view> Names;
extern const PerKind<std::string_view> LocNames;
extern const PerKind<int> GrowPoints; ///< Growth steps until the harvest.

/// `Carrot` for a resource that is no seed.
Type GetPlantTypeFromSeed(Resource::Type res_type_);
/// The grown plant.
const Engine::Sprite* LoadSprite(Type type_);

} // namespace Master::Plant
