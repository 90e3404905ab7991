#pragma once

#include "core/pool/fast_pool.h"
#include "core/process/process_manager.h"
#include "core/tick/tickable_behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

// Throws a spark every `interval` seconds. Sparks come from the spark
// template's fast pool, so after the first few every throw reuses one that
// has landed; each flies by a SparkFlight run on the fountain's own process
// manager. The fountain is ticked by the tick manager, not by an every-frame
// callback of its own.
class Fountain : public Norvale::Core::Runtime::TickManager::TickableBehaviour {
public:
    static void Register();

    void OnTickableUpdated(float dt) override;

    int thrown() const { return thrown_; }

    engine::Handle<engine::SceneObject> spark;
    float interval = 0.25f;
    float flightTime = 0.8f;
    float height = 2.5f;

protected:
    void Start() override;

private:
    void Throw();

    // Found once the pool manager has built the designers' pools on waking.
    Norvale::Core::Runtime::Pool::FastPool* pool_ = nullptr;
    Norvale::Core::Runtime::Process::ProcessManager processes_;
    float sinceThrow_ = 0.0f;
    int thrown_ = 0;
};
