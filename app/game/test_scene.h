#pragma once

namespace engine {
class World;
}

// A small room built in code that shows every kind of thing the engine can
// draw: lit meshes, a dancing and a walking character, a vision cone, a
// route line, a trail, a scrolling laser with sparks, a UI screen with a
// shadowed title and a button, and GUI lines. The window shows it until the
// game's own scene files exist.
class TestScene {
public:
    static void Build(engine::World& world);
};
