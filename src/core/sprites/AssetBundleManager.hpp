#pragma once

#include "core/Prelude.hpp"
#include "engine/assets/Assets.hpp"

namespace Deepcall::AssetBundleManager {

/// Opened on first use and kept for the rest of the game. None, with a line in the log, when it is missing.
AssetBundle* GetAssetBundle(std::string_view bundle_name_);

} // namespace Deepcall::AssetBundleManager
