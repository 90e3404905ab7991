// The fountain played headless: loads the scene, runs five seconds of game
// time at the fixed step and prints what happened. The exit code says whether
// the sparks flew as they should: 0 when every spark thrown long enough ago
// has landed and the pool kept the number of spark objects down, 1 otherwise,
// 2 when the scene could not be loaded.
//
//   fountain [ASSETS_DIR]

#include <cstdio>
#include <optional>
#include <string>

#include "core/events/event_manager.h"
#include "core/pool/pool_types.h"
#include "core/tick/tick_types.h"
#include "engine/data/directory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/systems/standard_systems.h"
#include "fountain.h"
#include "spark_landed.h"

using Norvale::Core::Runtime::EventManager::EventManager;

namespace {

constexpr int kFrames = 300;

int CountSparkObjects(const engine::World& world) {
    int count = 0;
    for (const engine::SceneObject* object : world.RootObjects()) {
        if (object->name().starts_with("Spark")) {
            ++count;
        }
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    Norvale::Core::Runtime::Pool::RegisterPoolTypes();
    Norvale::Core::Runtime::TickManager::RegisterTickTypes();
    Fountain::Register();

    engine::World world;
    engine::InstallStandardSystems(world);

    int landed = 0;
    int lastLanded = 0;
    bool inOrder = true;
    auto count = [&](const SparkLanded& e) {
        ++landed;
        inOrder = inOrder && e.flightNumber == lastLanded + 1;
        lastLanded = e.flightNumber;
    };
    const auto listener = EventManager::EventDelegate<SparkLanded>::Of(count);
    EventManager::Instance().AddListener(listener);

    const engine::DirectoryAssetSource assets(argc > 1 ? argv[1] : FOUNTAIN_ASSETS_DIR);
    const std::optional<engine::LoadedScene> scene =
        engine::SceneLoader(assets).Load("scenes/fountain.json");
    if (!scene) {
        return 2;
    }
    const Fountain* fountain = scene->Find("fountain")->GetComponent<Fountain>();
    world.StepFrames(kFrames);
    EventManager::Instance().RemoveListener(listener);

    const int thrown = fountain->thrown();
    const int inFlight = static_cast<int>(fountain->flightTime / fountain->interval) + 1;
    const int sparkObjects = CountSparkObjects(world);
    std::printf("fountain: %d sparks thrown, %d landed, %d spark objects in the scene\n", thrown,
                landed, sparkObjects);
    const bool flew = thrown > 0 && landed >= thrown - inFlight && landed <= thrown && inOrder;
    const bool pooled = sparkObjects <= inFlight + 1;
    return flew && pooled ? 0 : 1;
}
