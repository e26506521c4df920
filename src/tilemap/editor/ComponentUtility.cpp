/*
 * Passes changes to objects on to the editor's hooks. Destruction falls back to the engine's own
 * call if no hook takes it, whereas undo and asset requests are then simply dropped. The last
 * three functions tell whether a reference is valid, set at all, or set but without a valid
 * object.
 */
#include "tilemap/editor/ComponentUtility.hpp"

#include "engine/base/Callback.hpp"

namespace Tessary::ComponentUtility {

void Destroy(GameObject& object) {
    if (!CallInEditor(&Hooks::editorDestroyObjectImmediate, object))
        object.Destroy();
}

void Destroy(Component& component) {
    if (!CallInEditor(&Hooks::editorDestroyObjectImmediate, component))
        component.DestroyComponent();
}

void DestroyImmediate(GameObject& object) {
    // Bypasses the editor hook even where `Destroy` would use it.
    object.Destroy();
}

void DestroyImmediate(Component& component) {
    component.DestroyComponent();
}

void RegisterCompleteObjectUndo(Entity& object, std::string_view action) {
    CallInEditor(&Hooks::editorRegisterCompleteObjectUndo, object, action);
}

void RegisterCompleteObjectsUndo(std::span<Entity* const> objects, std::string_view action) {
    CallInEditor(&Hooks::editorRegisterCompleteObjectsUndo, objects, action);
}

void AddObjectToAsset(Entity& object, Entity& asset) {
    CallInEditor(&Hooks::editorAddObjectToAsset, object, asset);
}

void SetSelectedWireframeHidden(MeshRenderer& renderer, bool hidden) {
    Call(hooks().editorSetSelectedWireframeHidden, renderer, hidden);
}

void CopyMap(Map& map) {
    Call(hooks().editorCopyMap, map);
}

void PasteMapValues(Map& map) {
    Call(hooks().editorPasteMapValues, map);
}

bool ValidatePasteMapValues() {
    // Without a hook the answer is no.
    return hooks().editorValidatePasteMapValues && hooks().editorValidatePasteMapValues();
}

bool IsValidObject(const Ref<Entity>& object) {
    // A component is judged by its destroyed flag alone. Of the rest, a game object never counts
    // as valid, and another entity does if the handle is not empty.
    if (const auto* component = dynamic_cast<const Component*>(object.Get()))
        return !component->IsDestroyed();
    return object && !dynamic_cast<const GameObject*>(object.Get());
}

bool IsExistObject(const Ref<Entity>& object) {
    // Asks for the id and not the object, which lets `IsMissingObject` tell a lost object from a
    // reference with none.
    return object.InstanceId() != 0;
}

bool IsMissingObject(const Ref<Entity>& object) {
    return IsExistObject(object) && !IsValidObject(object);
}

} // namespace Tessary::ComponentUtility
