#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Component;
class SceneObject;
class Transform;
struct LifeBlock;
template <class T>
class Handle;

// The base of every engine thing with an identity: scene objects, their
// components, and assets that want liveness-checked references. It carries a
// name, an instance identifier unique for the run, and the life block that
// handles watch. The static operations are the engine services game code
// reaches from anywhere: destruction, instantiation, the scene search and the
// survive-scene-loads mark. They act on the current world.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // Marks the object dead at once (handles read empty from now on) and
    // frees it at the end of the frame. A scene object takes its children and
    // components with it. Null or already destroyed objects are ignored.
    static void Destroy(Object* object);
    // Like Destroy, and also takes the object out of its parent and the scene
    // now. Memory is freed now too, unless engine callbacks are on the stack
    // (then at the end of the frame), so code running on the object never
    // finds itself freed.
    static void DestroyImmediate(Object* object);
    template <class T>
    static void Destroy(const Handle<T>& object) {
        Destroy(object.Get());
    }
    template <class T>
    static void DestroyImmediate(const Handle<T>& object) {
        DestroyImmediate(object.Get());
    }

    // Copies `original` and its children, with their components, into the
    // active scene. References inside the copy that pointed inside the
    // original now point at the matching part of the copy. Without a parent
    // the copy takes the original's world pose; under a parent it keeps the
    // original's local pose. The copy's components wake before this returns,
    // or when the open SpawnScope closes. Copying goes through each
    // component class's copy constructor; classes that cannot be copied are
    // left out with an error.
    static SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr);
    // The copy is placed at a world position and rotation, under `parent`
    // if one is given.
    static SceneObject* Instantiate(const SceneObject* original, Vector3 position,
                                    Quaternion rotation, Transform* parent = nullptr);
    // Copies the object of `original` and returns the matching component of
    // the copy.
    template <class T>
    requires(!std::is_same_v<T, SceneObject>) static T* Instantiate(const T* original,
                                                                    Transform* parent = nullptr) {
        return static_cast<T*>(InstantiateComponent(original, parent, nullptr, nullptr));
    }
    template <class T>
    requires(!std::is_same_v<T, SceneObject>) static T* Instantiate(const T* original,
                                                                    Vector3 position,
                                                                    Quaternion rotation,
                                                                    Transform* parent = nullptr) {
        return static_cast<T*>(InstantiateComponent(original, parent, &position, &rotation));
    }

    // Every component of type T (or derived from it) on an active scene
    // object, in the order the objects were created, then in the order of the
    // components on each object. Templates are never found.
    template <class T>
    static std::vector<T*> FindObjectsOfType();
    template <class T>
    static T* FindObjectOfType();

    // Keeps a root scene object (and its children) when another scene is
    // loaded. For a component, its scene object is meant.
    static void DontDestroyOnLoad(Object* object);

protected:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: it gets its own identifier and life block.
    Object(const Object& other);

    // Destruction requested through Destroy or DestroyImmediate. Plain
    // objects just die; scene objects and components override this.
    virtual void RequestDestroy(bool immediate);
    // From now on every handle to this object reads as empty.
    void MarkDead();
    bool IsMarkedDead() const;

private:
    template <class T>
    friend class Handle;

    static LifeBlock* BlockOf(const Object& object) { return object.block_; }
    static Component* InstantiateComponent(const Component* original, Transform* parent,
                                           const Vector3* position, const Quaternion* rotation);
    // The current world's active components of a type, searched once per
    // change to its objects (World::ActiveComponentsOf).
    static const std::vector<Component*>& ActiveComponentsOf(const std::type_info& type,
                                                             bool (*matches)(Component*));
    static const std::type_info& DynamicTypeOf(const Component* component);
    // Whether `component` is a T. A failed dynamic_cast walks the class tree
    // comparing type names, and a search meets the same few dozen types
    // thousands of times a frame, so the answer is kept per dynamic type.
    template <class T>
    static bool IsA(Component* component);

    LifeBlock* block_;
    int instanceId_;
    std::string name_;
};

template <class T>
bool Object::IsA(Component* component) {
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &DynamicTypeOf(component);
    if (const auto entry = known.find(type); entry != known.end()) {
        return entry->second;
    }
    const bool matches = dynamic_cast<T*>(component) != nullptr;
    known.emplace(type, matches);
    return matches;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType() {
    const std::vector<Component*>& matching =
        ActiveComponentsOf(typeid(T), [](Component* component) { return IsA<T>(component); });
    std::vector<T*> found;
    found.reserve(matching.size());
    for (Component* component : matching) {
        found.push_back(dynamic_cast<T*>(component));
    }
    return found;
}

template <class T>
T* Object::FindObjectOfType() {
    const std::vector<Component*>& matching =
        ActiveComponentsOf(typeid(T), [](Component* component) { return IsA<T>(component); });
    return matching.empty() ? nullptr : dynamic_cast<T*>(matching.front());
}

}  // namespace engine
