#pragma once

#include "engine/scene/GameObject.hpp"
#include "engine/scene/PerGame.hpp"
#include "tilemap/Fwd.hpp"

#include <functional>
#include <span>
#include <string_view>
#include <utility>

/// Every edit of a map goes through these, so that an editing tool can keep a history. The game installs no hooks.
namespace Tessary::ComponentUtility {

struct Hooks {
    using HistoryHook = std::function<void(Entity&, std::string_view action)>;

    // Used only while `inEditor` is set.
    /// Runs `add`, which puts the component on the object, and answers its result.
    std::function<Component&(GameObject&, const std::function<Component&()>& add)> editorAddComponent;
    std::function<void(Entity&)> editorDestroyObjectImmediate;
    HistoryHook editorRecordObject;
    HistoryHook editorRegisterCreatedObjectUndo;
    HistoryHook editorRegisterCompleteObjectUndo;
    std::function<void(std::span<Entity* const>, std::string_view action)> editorRegisterCompleteObjectsUndo;
    std::function<void(Entity& object, Entity& asset)> editorAddObjectToAsset;
    std::function<void(Entity&)> editorSetDirty;

    // Used whenever they are present.
    std::function<void(MeshRenderer&, bool)> editorSetSelectedWireframeHidden;
    std::function<void(Map&)> editorCopyMap;
    std::function<void(Map&)> editorPasteMapValues;
    std::function<bool()> editorValidatePasteMapValues;

    bool inEditor = false;
};

inline Hooks& hooks() {
    return PerGame<Hooks>();
}

inline bool inEditor() {
    return hooks().inEditor;
}

/// Sets `inEditor` for as long as it lives.
class InEditorScope {
public:
    InEditorScope() : mWasInEditor(std::exchange(hooks().inEditor, true)) {}
    ~InEditorScope() { hooks().inEditor = mWasInEditor; }
    InEditorScope(const InEditorScope&) = delete;
    InEditorScope& operator=(const InEditorScope&) = delete;

private:
    bool mWasInEditor;
};

/// Answers whether the hook ran.
template <class Hook, class... Args>
bool CallInEditor(Hook Hooks::*hook, Args&&... args) {
    const Hooks& installed = hooks();
    if (!installed.inEditor || !(installed.*hook)) [[likely]]
        return false;
    (installed.*hook)(std::forward<Args>(args)...);
    return true;
}

template <class T>
T& AddComponent(GameObject& object) {
    if (!inEditor() || !hooks().editorAddComponent) [[likely]]
        return object.Add<T>();
    return dynamic_cast<T&>(hooks().editorAddComponent(object, [&]() -> Component& { return object.Add<T>(); }));
}

/// The scene frees nothing before the frame ends, so `DestroyImmediate` differs only in passing the hook by.
void Destroy(GameObject& object);
void Destroy(Component& component);
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);

inline void RecordObject(Entity& object, std::string_view action) {
    CallInEditor(&Hooks::editorRecordObject, object, action);
}

inline void RegisterCreatedObjectUndo(Entity& object, std::string_view action) {
    CallInEditor(&Hooks::editorRegisterCreatedObjectUndo, object, action);
}

inline void SetDirty(Entity& object) {
    CallInEditor(&Hooks::editorSetDirty, object);
}

void RegisterCompleteObjectUndo(Entity& object, std::string_view action);
void RegisterCompleteObjectsUndo(std::span<Entity* const> objects, std::string_view action);
void AddObjectToAsset(Entity& object, Entity& asset);
void SetSelectedWireframeHidden(MeshRenderer& renderer, bool hidden);
void CopyMap(Map& map);
void PasteMapValues(Map& map);
bool ValidatePasteMapValues();

/// A component or a record that has not been destroyed.
bool IsValidObject(const Ref<Entity>& object);
/// The handle has had a target, whether or not it still has.
bool IsExistObject(const Ref<Entity>& object);
bool IsMissingObject(const Ref<Entity>& object);

/// One change of an object: records it before, and reports it modified after.
class Edit {
public:
    Edit(Entity& object, std::string_view action) : mObject(object) { RecordObject(object, action); }
    ~Edit() { SetDirty(mObject); }
    Edit(const Edit&) = delete;
    Edit& operator=(const Edit&) = delete;

private:
    Entity& mObject;
};

} // namespace Tessary::ComponentUtility
