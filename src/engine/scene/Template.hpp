#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

/// A recipe for an object: a function that furnishes an empty one. Cheap to copy; may be none.
class Template {
public:
    using Builder = std::function<void(GameObject&)>;

    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return mRecipe != nullptr; }
    bool operator==(const Template&) const = default;

    /// Builds a new object under `parent`. Its components wake when the builder has finished.
    GameObject& Instantiate(GameObject* parent = nullptr) const;

private:
    struct Recipe {
        std::string name;
        Builder builder;
    };

    std::shared_ptr<const Recipe> mRecipe;
};

/// The running game's templates by resource path.
namespace Templates {

/// Objects made from it are named after the last part of the path.
Template Register(std::string path, Template::Builder builder);
/// None when nothing is registered under the path.
Template Find(std::string_view path);
/// As `Find`, but a missing template is logged.
Template Load(std::string_view path);
std::vector<std::string> Paths();

} // namespace Templates
} // namespace Engine
