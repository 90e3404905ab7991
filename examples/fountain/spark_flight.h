#pragma once

#include "core/pool/fast_pool.h"
#include "core/process/timed_process.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

// One spark's arc from the fountain and back down, as a timed process: each
// update lifts the spark along a parabola, and the end puts it back in its
// pool and tells the event bus it landed.
class SparkFlight : public Norvale::Core::Runtime::Process::TimedProcess {
public:
    // The pool must outlive the flight: fast pools live as long as their
    // manager.
    SparkFlight(Norvale::Core::Runtime::Pool::FastPool& pool, engine::SceneObject* spark,
                engine::Vector3 from, float height, float flightTime, int flightNumber);

    void TimeUpdated() override;
    void OnTerminate() override;

private:
    Norvale::Core::Runtime::Pool::FastPool& pool_;
    engine::Handle<engine::SceneObject> spark_;
    engine::Vector3 from_;
    float height_;
    int flightNumber_;
};
