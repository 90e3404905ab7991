#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/singleton/singleton_attribute.h"
#include "engine/platform/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_name.h"
#include "engine/scene/world.h"

namespace Norvale::Core::Runtime::Singleton {

// Base of a scene manager of which one copy should exist. Each manager names
// itself (`class GameController : public Singleton<GameController>`), so every
// manager class has its own registration, kept in the world: each world (each
// run) has its own copy of every manager. The copy registers itself when it
// wakes and its Init runs once; other code reaches it through Instance(),
// which answers for the current world.
//
// A copy counts when it is enabled on an active scene object. A subclass that
// needs Awake of its own calls Singleton<T>::Awake() from it.
template <class T>
class Singleton : public engine::Behaviour {
public:
    // A second copy destroys its own scene object on waking, so a scene file
    // holding two is refused as it is read.
    static constexpr bool kOnePerScene = true;

    // The registered copy of the current world, or null. It never searches
    // and never creates a copy, so it costs nothing in per-frame code; a
    // destroyed copy reads null.
    static T* Instance() {
        engine::World* world = engine::World::TryCurrent();
        return world != nullptr ? world->State<Registration>().instance.Get() : nullptr;
    }

    // The manager's one-time initialisation, run on the registered copy.
    virtual void Init() = 0;

protected:
    Singleton() = default;
    // Copies the manager's fields; the copy registers itself when it wakes.
    Singleton(const Singleton& other) = default;

    // Registers this copy as the Instance, or destroys it when another copy
    // already is one, and runs Init on the one registered.
    void Awake() override;

private:
    // The manager class's registration in one world.
    struct Registration {
        engine::Handle<T> instance;
        // Set while the lookup copies the template, so the copy's own wake
        // knows it is the manager being made rather than a rival.
        bool instantiatingTemplate = false;
    };

    static Registration& Registered() { return engine::World::Current().State<Registration>(); }

    // Asked only from member bodies, where the manager class is complete.
    static constexpr bool HasAttribute() {
        return requires {
            T::singletonAttribute;
        };
    }

    static void GetInstance(T& waking);
    static std::vector<T*> FindCopies(T& waking);
    static bool InstantiateTemplate(std::string_view templateName, const std::string& typeName);
    static void DestroySurplus(T& copy, const T& keeper, bool immediate);
};

template <class T>
void Singleton<T>::Awake() {
    static_assert(std::is_base_of_v<Singleton<T>, T>,
                  "A manager names itself: class Manager : public Singleton<Manager>");
    T& self = static_cast<T&>(*this);
    Registration& registered = Registered();
    if (registered.instantiatingTemplate) {
        // The lookup registers this copy once the copy is made; registering it
        // now lets its Init reach Instance().
        registered.instance = &self;
        Init();
        return;
    }
    if (FindCopies(self).size() > 1 && registered.instance && registered.instance != &self) {
        // A live manager is registered already, typically one kept across a
        // scene load: this copy is surplus and leaves at the end of the frame.
        DestroySurplus(self, *registered.instance, false);
        return;
    }
    GetInstance(self);
    if (registered.instance == &self) {
        Init();
    }
}

template <class T>
void Singleton<T>::GetInstance(T& waking) {
    engine::Handle<T>& instance = Registered().instance;
    if (instance) {
        return;
    }
    const std::string typeName = engine::TypeName(typeid(T));
    const std::vector<T*> copies = FindCopies(waking);
    if (!copies.empty()) {
        T& keeper = *copies.front();
        instance = &keeper;
        if (copies.size() > 1) {
            engine::Log::Warning("There is more than one instance of Singleton of type \"" +
                                 typeName + "\". Keeping the first. Destroying the others.");
            for (std::size_t i = 1; i < copies.size(); ++i) {
                DestroySurplus(*copies[i], keeper, true);
            }
        }
        if constexpr (HasAttribute()) {
            if (T::singletonAttribute.IsDontDestroy()) {
                engine::Object::DontDestroyOnLoad(keeper.sceneObject());
            }
        }
        return;
    }
    if constexpr (!HasAttribute()) {
        engine::Log::Error(typeName +
                           "class does not have SingletonAttribute ! Please add "
                           "SingletonAttribute for " +
                           typeName);
    } else if (T::singletonAttribute.Name().empty()) {
        engine::Log::Error("Cannot find prefab of " + typeName);
    } else if (InstantiateTemplate(T::singletonAttribute.Name(), typeName)) {
        return;
    } else {
        engine::Log::Error("Cannot find prefab of " + typeName + "! Put prefab of" + typeName +
                           " into Resources folder");
    }
    instance = nullptr;
}

// The waking copy is listed first. When a fresh scene brings several copies,
// the one waking is then the one kept, so no copy is destroyed while it wakes
// and the survivor is one that has woken.
template <class T>
std::vector<T*> Singleton<T>::FindCopies(T& waking) {
    std::vector<T*> copies = engine::Object::FindObjectsOfType<T>();
    std::erase_if(copies, [](const T* copy) { return !copy->isActiveAndEnabled(); });
    const auto self = std::find(copies.begin(), copies.end(), &waking);
    if (self != copies.end()) {
        std::rotate(copies.begin(), self, self + 1);
    }
    return copies;
}

template <class T>
bool Singleton<T>::InstantiateTemplate(std::string_view templateName, const std::string& typeName) {
    const engine::SceneObject* original = engine::Resources::Load(templateName);
    if (original == nullptr || original->GetComponent<T>() == nullptr) {
        return false;
    }
    Registration& registered = Registered();
    registered.instantiatingTemplate = true;
    engine::SceneObject* copy = engine::Object::Instantiate(original);
    registered.instantiatingTemplate = false;
    registered.instance = copy != nullptr ? copy->GetComponent<T>() : nullptr;
    if (!registered.instance) {
        return false;
    }
    copy->SetName(typeName);
    return true;
}

// Takes the copy's whole scene object, unless that object is, or holds, the
// copy being kept: then only the surplus component goes.
template <class T>
void Singleton<T>::DestroySurplus(T& copy, const T& keeper, bool immediate) {
    engine::Object* doomed = copy.sceneObject();
    for (const engine::Transform* t = keeper.transform(); t != nullptr; t = t->parent()) {
        if (t->sceneObject() == copy.sceneObject()) {
            doomed = &copy;
            break;
        }
    }
    if (immediate) {
        engine::Object::DestroyImmediate(doomed);
    } else {
        engine::Object::Destroy(doomed);
    }
}

}  // namespace Norvale::Core::Runtime::Singleton
