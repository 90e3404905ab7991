#pragma once

#include <string>
#include <vector>

#include "core/pool/i_fast_pool_item.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/scene_object.h"

namespace Norvale::Core::Runtime::Pool::test {

// Writes down every pool notification it hears, and whether its object was
// active at the time, by interface or by message alike.
class PoolListener : public engine::Behaviour, public IFastPoolItem {
public:
    static void Register() {
        engine::RegisterComponent<PoolListener>("PoolListener", [](auto& type) {
            type.Operation("OnFastInstantiate", &PoolListener::OnFastInstantiate)
                .Operation("OnFastDestroy", &PoolListener::OnFastDestroy);
        });
    }

    void OnFastInstantiate() override { Record("out"); }
    void OnFastDestroy() override { Record("back"); }

    std::vector<std::string> heard;
    int heardWhileInactive = 0;

private:
    void Record(const char* what) {
        heard.emplace_back(what);
        if (!sceneObject()->activeInHierarchy()) {
            ++heardWhileInactive;
        }
    }
};

}  // namespace Norvale::Core::Runtime::Pool::test
