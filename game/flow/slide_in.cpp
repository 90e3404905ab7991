/*
 * Drops the panel below its resting place on each enable, then brings it up over the following
 * frames.
 */
#include "game/flow/slide_in.h"

#include "engine/math/mathf.h"
#include "engine/platform/log.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

void SlideIn::Register() {
    engine::RegisterComponent<SlideIn>("SlideIn", [](auto& type) {
        type.Field("distance", &SlideIn::distance, 500.0f)
            .Field("seconds", &SlideIn::seconds, 0.35f)
            .Range(0.01, 10.0);
    });
}

void SlideIn::OnEnable() {
    engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        engine::Log::Error("SlideIn '" + name() + "' needs a RectTransform on its object");
        // Update uses the RectTransform without a check, so the component switches itself off when
        // there is none.
        SetEnabled(false);
        return;
    }
    // Later enables reuse the first position, since a panel hidden halfway would otherwise rest
    // too low.
    if (!restKnown_) {
        rest_ = rect->anchoredPosition;
        restKnown_ = true;
    }
    elapsed_ = 0.0f;
    rect->SetAnchoredPosition({rest_.x, rest_.y - distance});
}

void SlideIn::Update() {
    if (elapsed_ >= seconds) {
        return;
    }
    elapsed_ += engine::Time::deltaTime();
    // The share of time left, from 1 down to 0. Cubed, it is 0.125 at half time, so a distance of
    // 500 leaves 62.5 units to go.
    const float left = 1.0f - engine::Mathf::Clamp01(elapsed_ / seconds);
    // Eases out: most of the way at once, the last of it slowly.
    const float offset = distance * left * left * left;
    GetComponent<engine::RectTransform>()->SetAnchoredPosition({rest_.x, rest_.y - offset});
}
