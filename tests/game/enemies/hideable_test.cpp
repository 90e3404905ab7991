#include "game/enemies/hideable.h"

#include <gtest/gtest.h>

#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "tests/game/enemies/cone_fixture.h"

namespace {

class HideableTest : public ConeFixture {};

// The renderer follows the latest search: shown while seen, hidden once a
// wall comes between, and left as it was once the target is out of range.
TEST_F(HideableTest, TheRendererIsShownWhileSeenAndHiddenWhenNot) {
    engine::SceneObject* target = engine::SceneObject::Create("Target");
    target->SetLayer(kCharacterLayer);
    target->transform()->SetPosition({0, 0, 5});
    target->AddComponent<engine::SphereCollider>();
    auto* renderer = target->AddComponent<engine::MeshRenderer>();
    renderer->SetEnabled(false);
    target->AddComponent<Hideable>();
    Cone({}, 0.0f, [](FieldOfView& fov) {
        fov.viewRadius = 10.0f;
        fov.targetMask = 1 << kCharacterLayer;
    });
    EXPECT_TRUE(renderer->enabled());

    engine::SceneObject* wall = Wall({0, 0, 2}, {2, 2, 0.2f});
    StepSeconds(0.3f);
    EXPECT_FALSE(renderer->enabled());

    wall->transform()->SetPosition({0, 0, 30});
    StepSeconds(0.3f);
    EXPECT_TRUE(renderer->enabled());
    target->transform()->SetPosition({0, 0, 20});
    wall->transform()->SetPosition({0, 0, 2});
    StepSeconds(0.3f);
    EXPECT_TRUE(renderer->enabled());
}

}  // namespace
