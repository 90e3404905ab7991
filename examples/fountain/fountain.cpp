/*
 * Each tick adds to a timer that triggers throws, then advances the flights under way; a throw
 * takes a pooled spark and hands it to a new flight.
 */
#include "fountain.h"

#include <memory>

#include "core/pool/fast_pool_manager.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/transform.h"
#include "spark_flight.h"

using Norvale::Core::Runtime::Pool::FastPoolManager;

void Fountain::Register() {
    engine::RegisterComponent<Fountain>("Fountain", [](auto& type) {
        type.Field("spark", &Fountain::spark)
            .Required()
            .Field("interval", &Fountain::interval, 0.25f)
            .Field("flightTime", &Fountain::flightTime, 0.8f)
            .Field("height", &Fountain::height, 2.5f);
    });
}

void Fountain::Start() {
    pool_ = FastPoolManager::GetPool(spark.Get());
}

void Fountain::OnTickableUpdated(float dt) {
    sinceThrow_ += dt;
    if (sinceThrow_ >= interval) {
        // Subtracting keeps the remainder, so the average rate holds: 0.26 against 0.25 carries
        // 0.01 over. At most one spark is thrown per tick.
        sinceThrow_ -= interval;
        Throw();
    }
    processes_.UpdateProcesses(dt);
}

void Fountain::Throw() {
    if (pool_ == nullptr) {
        return;
    }
    const engine::Vector3 from = transform()->position();
    engine::SceneObject* taken = pool_->FastInstantiate(from, engine::Quaternion::Identity());
    if (taken == nullptr) {
        return;
    }
    // Counted only once a spark is obtained, so flight numbers have no gaps.
    ++thrown_;
    processes_.LaunchProcess(
        std::make_shared<SparkFlight>(*pool_, taken, from, height, flightTime, thrown_));
}
