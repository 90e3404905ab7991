/*
 * Gives objects their identity and passes instantiation and component searches on to the current
 * world. Each constructor makes a life block and takes an identifier from whichever world is
 * current. Death and freeing are separate steps: MarkDead clears the block's target, which empties
 * the handles, while the destructor also drops the object's own hold on the block.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/detail/life_block.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

int NextInstanceId() {
    return World::Current().NextInstanceId();
}

LifeBlock* NewBlock(Object* target) {
    // The count starts at one for the object itself; its destructor releases that one.
    return new LifeBlock{target, 1};
}

}  // namespace

Object::Object() : block_(NewBlock(this)), instanceId_(NextInstanceId()) {}

Object::Object(std::string name)
    : block_(NewBlock(this)), instanceId_(NextInstanceId()), name_(std::move(name)) {}

Object::Object(const Object& other)
    : block_(NewBlock(this)), instanceId_(NextInstanceId()), name_(other.name_) {}

Object::~Object() {
    // Cleared before the release, because handles may keep the block alive after the object is
    // gone.
    block_->target = nullptr;
    block_->Release();
}

void Object::Destroy(Object* object) {
    if (object && !object->IsMarkedDead()) {
        object->RequestDestroy(false);
    }
}

void Object::DestroyImmediate(Object* object) {
    // No check for the dead mark here, so an object already given to Destroy still gets the
    // immediate request.
    if (object) {
        object->RequestDestroy(true);
    }
}

SceneObject* Object::Instantiate(const SceneObject* original, Transform* parent) {
    return World::Current().Instantiate(original, parent, nullptr, nullptr);
}

SceneObject* Object::Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation,
                                 Transform* parent) {
    return World::Current().Instantiate(original, parent, &position, &rotation);
}

Component* Object::InstantiateComponent(const Component* original, Transform* parent,
                                        const Vector3* position, const Quaternion* rotation) {
    if (!original) {
        World::Current().Instantiate(nullptr, parent, position, rotation);
        return nullptr;
    }
    const SceneObject& source = *original->sceneObject();
    // components() returns a new vector each time, so one is kept: the search and the subtraction
    // need iterators of the same list.
    const std::vector<Component*> sourceComponents = source.components();
    const auto index = std::find(sourceComponents.begin(), sourceComponents.end(), original) -
                       sourceComponents.begin();
    SceneObject* copy = World::Current().Instantiate(&source, parent, position, rotation);
    if (!copy) {
        return nullptr;
    }
    const std::vector<Component*> copyComponents = copy->components();
    return static_cast<std::size_t>(index) < copyComponents.size()
               ? copyComponents[static_cast<std::size_t>(index)]
               : nullptr;
}

const std::vector<Component*>& Object::ActiveComponentsOf(const std::type_info& type,
                                                          bool (*matches)(Component*)) {
    return World::Current().ActiveComponentsOf(type, matches);
}

const std::type_info& Object::DynamicTypeOf(const Component* component) {
    // Needs the complete Component type, which object.h only declares.
    return typeid(*component);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (auto* component = dynamic_cast<Component*>(object)) {
        object = component->sceneObject();
    }
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        sceneObject->world().DontDestroyOnLoad(*sceneObject);
    }
}

void Object::RequestDestroy(bool) {
    // Frees nothing, whatever the flag says; handles just read empty.
    MarkDead();
}

void Object::MarkDead() {
    // The block itself stays held, so IsMarkedDead can still read it.
    block_->target = nullptr;
}

bool Object::IsMarkedDead() const {
    return block_->target == nullptr;
}

}  // namespace engine
