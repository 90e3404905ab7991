#pragma once

#include "engine/math/color.h"
#include "engine/render/detail/particle_simulation.h"
#include "engine/render/renderer_component.h"

namespace engine {

// Bursts of coloured quads from its object's position. Play, Stop, Clear and
// IsAlive act on the particle systems of child objects too unless told not to.
class ParticleSystem : public RendererComponent {
public:
    static void Register();

    int burstCount = 20;
    float startLifetime = 0.6f;
    float startSpeed = 3.0f;
    float startSize = 0.15f;
    Color startColor = Color::White();
    float gravity = 6.0f;
    float duration = 1.0f;
    float repeatInterval = 0.0f;
    bool looping = false;
    bool playOnAwake = false;
    // Positions, speeds and sizes are screen pixels and the particles are
    // drawn over the UI: for effects on a screen-space overlay canvas, whose
    // world units are screen pixels.
    bool screenSpace = false;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return simulation_.isPlaying(); }
    int particleCount() const { return static_cast<int>(simulation_.particles().size()); }

    void Advance(float deltaTime) override;
    void Collect(RenderFrame& frame) const override;
    void CollectScreenSpace(std::vector<GeometryBatch>& overlay) const override;

protected:
    void Awake() override;

private:
    void SyncSettings();
    template <class Action>
    void ForEach(bool withChildren, Action action);

    ParticleSimulation simulation_;
};

}  // namespace engine
