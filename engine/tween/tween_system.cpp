#include "engine/tween/tween_system.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"
#include "engine/tween/tweener.h"

namespace engine {

TweenSystem::TweenSystem(World& world) : world_(world) {
    world.SubscribeStage(FrameStage::Tweens, *this);
}

TweenSystem::~TweenSystem() = default;

TweenHandle TweenSystem::Add(std::shared_ptr<Tweener> tween) {
    TweenHandle handle(tween);
    tweens_.push_back(std::move(tween));
    return handle;
}

int TweenSystem::Kill(const Transform& target) {
    int count = 0;
    for (const auto& tween : tweens_) {
        if (tween->IsActive() && tween->Targets(target)) {
            tween->Kill();
            ++count;
        }
    }
    return count;
}

int TweenSystem::SetPaused(const Transform& target, bool paused) {
    int count = 0;
    for (const auto& tween : tweens_) {
        if (tween->IsActive() && tween->Targets(target)) {
            tween->SetPaused(paused);
            ++count;
        }
    }
    return count;
}

std::size_t TweenSystem::tweenCount() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& tween) { return tween->IsActive(); }));
}

void TweenSystem::Update(float deltaTime) {
    // Callbacks may add tweens, which grows the list; those wait for the next
    // frame, and indexing keeps the walk valid when the list moves. Ended
    // tweens stay listed until the walk is over.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        tweens_[i]->Advance(deltaTime);
    }
    RemoveEnded();
}

void TweenSystem::RunStage(FrameStage stage) {
    if (stage == FrameStage::Tweens) {
        Update(world_.deltaTime());
    }
}

void TweenSystem::RemoveEnded() {
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsActive(); });
}

}  // namespace engine
