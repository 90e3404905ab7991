#pragma once

namespace engine {

class World;

// While one is open, components added to scene objects of the current world
// do not wake; they all wake when the outermost scope closes, in execution
// order and then creation order. Scene loading and instantiation use it so a
// whole tree exists, with its references set, before any of it wakes.
class SpawnScope {
public:
    SpawnScope();
    ~SpawnScope();
    SpawnScope(const SpawnScope&) = delete;
    SpawnScope& operator=(const SpawnScope&) = delete;

private:
    World& world_;
};

}  // namespace engine
