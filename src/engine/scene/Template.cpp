/*
 * Keeps the running game's object recipes in a library keyed by path and builds objects from them.
 * Instantiating creates the named object first, then runs the recipe's builder on it inside a
 * scene build.
 */
#include "engine/scene/Template.hpp"

#include "engine/base/Debug.hpp"
#include "engine/scene/Scene.hpp"

#include <map>

namespace Engine {
namespace {

struct Library {
    std::map<std::string, Template, std::less<>> byPath;
};

} // namespace

Template::Template(std::string name, Builder builder)
    : mRecipe(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(builder)})) {}

GameObject& Template::Instantiate(GameObject* parent) const {
    Check(mRecipe != nullptr, "instantiated a template that is none");
    GameObject& object = GameObject::Create(mRecipe->name, parent);
    object.mTemplate = *this;
    Scene::Build([&] { mRecipe->builder(object); });
    return object;
}

Template Templates::Register(std::string path, Template::Builder builder) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path becomes the
    // name. "ui/Button" gives "Button".
    Template made(path.substr(path.rfind('/') + 1), std::move(builder));
    // A path registered again gets the new recipe; templates handed out earlier still share the
    // old one.
    PerGame<Library>().byPath.insert_or_assign(std::move(path), made);
    return made;
}

Template Templates::Find(std::string_view path) {
    const auto& byPath = PerGame<Library>().byPath;
    const auto found = byPath.find(path);
    return found == byPath.end() ? Template() : found->second;
}

Template Templates::Load(std::string_view path) {
    Template found = Find(path);
    if (!found)
        Debug::Error("**** error **** not found prefab : {}", path);
    return found;
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : PerGame<Library>().byPath)
        paths.push_back(path);
    return paths;
}

} // namespace Engine
