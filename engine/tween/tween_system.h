#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/world_system.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class Transform;
class Tweener;
class World;

// Runs every tween of a world once a frame, at the tween stage, in the order
// the tweens were made, so of several tweens on one transform the later one
// writes last. Completion callbacks run inside that pass; tweens they start
// join after it and first move in the next frame. Game code reaches it
// through Tween.
class TweenSystem final : public WorldSystem {
public:
    // Tweens that set no ease use this one. An even pace is what a player
    // reads as walking, patrolling or flying; an eased end made long walks
    // crawl for seconds before they stopped.
    static constexpr Ease kDefaultEase = Ease::Linear;

    explicit TweenSystem(World& world);
    ~TweenSystem() override;

    TweenHandle Add(std::shared_ptr<Tweener> tween);
    // Both return how many of the target's active tweens they reached.
    int Kill(const Transform& target);
    int SetPaused(const Transform& target, bool paused);

    // The ease given to tweens made from now on that choose none.
    Ease defaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

    // Tweens still running or paused.
    std::size_t tweenCount() const;

    // Advances every tween by `deltaTime`; the tween stage calls it with the
    // frame's delta time.
    void Update(float deltaTime);
    void RunStage(FrameStage stage) override;

private:
    void RemoveEnded();

    World& world_;
    std::vector<std::shared_ptr<Tweener>> tweens_;
    Ease defaultEase_ = kDefaultEase;
};

}  // namespace engine
