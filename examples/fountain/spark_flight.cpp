#include "spark_flight.h"

#include "core/events/event_manager.h"
#include "engine/scene/transform.h"
#include "spark_landed.h"

using Norvale::Core::Runtime::EventManager::EventManager;
using Norvale::Core::Runtime::Pool::FastPool;

SparkFlight::SparkFlight(FastPool& pool, engine::SceneObject* spark, engine::Vector3 from,
                         float height, float flightTime, int flightNumber)
    : TimedProcess(flightTime),
      pool_(pool),
      spark_(spark),
      from_(from),
      height_(height),
      flightNumber_(flightNumber) {}

void SparkFlight::TimeUpdated() {
    // The handle reads empty if the spark was destroyed mid-flight, say by a
    // scene unload; the flight then just runs out.
    if (!spark_) {
        return;
    }
    const float portion = TimePortion();
    const float rise = 4.0f * height_ * portion * (1.0f - portion);
    spark_->transform()->SetPosition(from_ + engine::Vector3(0.0f, rise, 0.0f));
}

void SparkFlight::OnTerminate() {
    TimedProcess::OnTerminate();
    if (!spark_) {
        return;
    }
    pool_.FastDestroy(spark_.Get());
    EventManager::Instance().Raise(SparkLanded(flightNumber_));
}
