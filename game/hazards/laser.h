#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

class LaserTrap;

// The beams of a laser fence, on the object that also carries their trigger
// volume: it scrolls their texture and kills whatever character or guard
// walks into them. Switched off with its object, it neither scrolls nor
// kills.
class Laser : public engine::Behaviour {
public:
    // The owning trap; kept with the layout, nothing reads it.
    engine::Handle<LaserTrap> laserTrap;
    // One two-point line per beam.
    std::vector<engine::Handle<engine::LineRenderer>> laser;
    // Texture widths per second.
    float speed = 0.0f;
    // Heard as the beams strike someone; optional. The fence's hum is a
    // looping source that plays on the beams' object while it is switched on.
    engine::Handle<engine::AudioSource> killSound;

    // Lays beam i from start[i] to end[i] while a level is laid out. Beams
    // beyond the shorter of the two lists are left as they are, with an
    // error.
    void OnEditor(const std::vector<engine::Vector3>& start,
                  const std::vector<engine::Vector3>& end);

    void OnTriggerEnter(engine::Collider& other) override;

    static void Register();

protected:
    // Beams whose material brings no texture get the banded one, so the
    // scroll shows.
    void Awake() override;
    // The offset comes from the clock, not from adding up frames, so every
    // fence of one speed scrolls in step and a fence switched back on is
    // where the others are.
    void Update() override;
};
