/*
 * Looks bundles up by name in a map held per game, which owns them; callers get a plain pointer
 * and must not delete it.
 */
#include "core/sprites/AssetBundleManager.hpp"

#include "engine/base/Debug.hpp"
#include "engine/scene/PerGame.hpp"

#include <map>

namespace Deepcall::AssetBundleManager {
namespace {

struct OpenBundles : std::map<std::string, std::shared_ptr<AssetBundle>> {};

} // namespace

AssetBundle* GetAssetBundle(std::string_view bundle_name_) {
    // Indexing adds an empty entry for a new name, and a failed opening leaves it empty, so the
    // next call tries again.
    std::shared_ptr<AssetBundle>& bundle = PerGame<OpenBundles>()[std::string(bundle_name_)];
    if (!bundle)
        bundle = Assets::OpenBundle(bundle_name_);
    if (!bundle)
        Debug::Error("failed to load asset bundle : {}", bundle_name_);
    return bundle.get();
}

} // namespace Deepcall::AssetBundleManager
