#pragma once

#include "engine/base/Affine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

/// What stays as it is when an object changes its parent.
enum class Keep { Local, World };

/// A node of the scene: a transform, ordered children and components. The scene owns it; hold it by `Ref`.
class GameObject final : public Entity {
public:
    /// A new active object at its parent's origin, as the last child; a root when `parent` is none.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    GameObject& AddChild(std::string name) { return Create(std::move(name), this); }
    /// Another object with this one's name and local placement: from the template that made this one, or else with
    /// clones of its components (`Component::CloneOnto`) and children.
    GameObject& Clone(GameObject* parent = nullptr) const;

    /// At once the object and its descendants stop running, drawing and colliding, and it leaves its parent's
    /// children. They stay readable, and their handles valid, until the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool IsDestroyed() const { return mDestroyed; }

    std::string pName;
    /// The physics layer of its colliders, 0 to 31.
    int pLayer = 0;

    const std::string& Tag() const;
    void SetTag(std::string tag);

    void SetActive(bool active);
    bool IsActiveSelf() const { return mActiveSelf; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }

    // Hierarchy

    /// None for a root.
    GameObject* Parent() const;
    void SetParent(GameObject* parent, Keep keep = Keep::Local);
    int ChildCount() const { return mChildCount; }
    GameObject* FirstChild() const { return mFirstChild; }
    GameObject* NextSibling() const { return mNextSibling; }
    /// A snapshot, so the children may be destroyed or moved while it is walked.
    std::vector<GameObject*> Children() const;
    /// None when there is no such child.
    GameObject* Child(int index) const;
    /// A direct child, active or not.
    GameObject* FindChild(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True for the object itself too.
    bool IsWithin(const GameObject& ancestor) const;

    /// Visits the object and its descendants, each before its children. The visitor must not move or destroy them.
    template <class Visitor>
    void Walk(Visitor&& visit) {
        visit(*this);
        for (GameObject* child = mFirstChild; child; child = child->mNextSibling)
            child->Walk(visit);
    }

    // Transform. Angles are degrees counter-clockwise and are never reduced to one turn.

    Vec2 LocalPosition() const { return mPosition; }
    float LocalRotation() const { return mRotation; }
    Vec2 LocalScale() const { return mScale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    /// In the world; under a canvas, in screen pixels.
    Vec2 Position() const { return LocalToWorld().origin; }
    float Rotation() const;
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    const Affine& LocalToWorld() const;

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        attach(std::unique_ptr<Component>(component), stepsOf<T>());
        return *component;
    }

    /// The first component that is a `T`, which may be any base class; none when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : mComponents)
            if (T* found = as<T>(*component))
                return found;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : mComponents)
            if (T* found = as<T>(*component))
                all.push_back(found);
        return all;
    }

    /// On the object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !mParent ? found : mParent->GetInParents<T>();
    }

    /// On the object or its descendants, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (const GameObject* child = mFirstChild; child && !found; child = child->mNextSibling)
            found = child->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> all;
        Walk([&all](const GameObject& object) {
            for (T* found : object.GetAll<T>())
                all.push_back(found);
        });
        return all;
    }

    /// Visits the running components; the visitor may add and destroy some.
    template <class Visitor>
    void ForEachRunning(Visitor&& visit) {
        for (std::size_t i = 0, count = mComponents.size(); i < count; ++i)
            if (mComponents[i]->IsRunning())
                visit(*mComponents[i]);
    }

private:
    friend class Component;
    friend class Scene;
    friend class Template;

    explicit GameObject(std::string name) : pName(std::move(name)) {}
    ~GameObject() override;

    template <class T>
    static T* as(Component& component) {
        if (component.mDestroyed)
            return nullptr;
        // Nothing derives from a final class, so its exact type is the only match, and a mismatch needs no search
        // of the bases.
        if constexpr (std::is_final_v<T>)
            return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }

    /// A step is inherited when naming it through `T` still names the member of `Component`.
    template <class T>
    static constexpr std::uint8_t stepsOf() {
        using Inherited = void (Component::*)();
        // clang-format off
        return (requires { { &T::Start } -> std::same_as<Inherited>; } ? 0 : Component::StartStep) |
               (requires { { &T::Update } -> std::same_as<Inherited>; } ? 0 : Component::UpdateStep) |
               (requires { { &T::LateUpdate } -> std::same_as<Inherited>; } ? 0 : Component::LateUpdateStep);
        // clang-format on
    }

    void attach(std::unique_ptr<Component> component, std::uint8_t steps);
    void link(GameObject& parent, GameObject* before);
    void unlink();
    void markDestroyed();
    void refreshActive();
    void flagActive(std::vector<Component*>& affected);
    void invalidateWorld();

    GameObject* mParent = nullptr;
    GameObject* mFirstChild = nullptr;
    GameObject* mLastChild = nullptr;
    GameObject* mPreviousSibling = nullptr;
    GameObject* mNextSibling = nullptr;
    std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>> mComponents;
    Template mTemplate;
    Vec2 mPosition;
    Vec2 mScale{1, 1};
    float mRotation = 0;
    mutable Affine mLocalToWorld;
    int mChildCount = 0;
    mutable bool mWorldStale = true;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    bool mDestroyed = false;
    bool mTagged = false;
};

} // namespace Engine
