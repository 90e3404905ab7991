/*
 * Drives the render components in a small world: a test creates scene objects, sets up their
 * components and steps frames, and the render stage gathers the result into a RenderFrame. What
 * would be drawn is read from RenderSystem's lastFrame(), so no GL context is made here. Trails,
 * animators and particle systems are mostly checked through their own state instead. Tests that
 * expect scene content in the frame add a main camera first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/support/world_fixture.h"

namespace engine::test {
namespace {

class RenderComponents : public WorldFixture {
protected:
    // Places the camera ten units up and pitches it by 90 degrees so that it looks straight down,
    // which puts objects near the origin in front of it.
    Camera* AddCamera(const char* name, const char* tag) {
        SceneObject* object = SceneObject::Create(name);
        object->SetTag(tag);
        object->transform()->SetPosition({0, 10, 0});
        object->transform()->SetEulerAngles({90, 0, 0});
        return object->AddComponent<Camera>();
    }
};

TEST_F(RenderComponents, MainCameraPrefersTheTaggedOneAndSkipsDisabledCameras) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = AddCamera("Plain", "Untagged");
    EXPECT_EQ(Camera::main(), plain) << "any enabled camera will do when none is tagged";
    Camera* tagged = AddCamera("Main", "MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), plain);
    // The tagged camera was ruled out by disabling the component, this one by deactivating its
    // object; either is enough to exclude a camera.
    plain->sceneObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderComponents, CameraComponentFollowsItsTransformAndTheScreen) {
    Screen::SetSize(400, 800);
    Camera* camera = AddCamera("Main", "MainCamera");
    // (200, 400) is the middle of the 400 by 800 screen, so the ray follows the view direction,
    // straight down.
    const Ray ray = camera->ScreenPointToRay({200, 400, 0});
    EXPECT_NEAR(ray.direction.y, -1.0f, 1e-5f);
    // The camera now stands right above (3, 0, 0), so that point has to project to the middle of
    // the screen again. A view kept from before the move would put it off centre.
    camera->transform()->SetPosition({3, 10, 0});
    const Vector3 screen = camera->WorldToScreenPoint({3, 0, 0});
    EXPECT_NEAR(screen.x, 200.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 400.0f, 1e-3f);
    // 100 / 400 and 200 / 800 both give 0.25.
    EXPECT_EQ(camera->ScreenToViewportPoint({100, 200, 0}), Vector3(0.25f, 0.25f, 0.0f));
}

TEST_F(RenderComponents, TheRenderStageGathersWhatTheMainCameraSees) {
    Camera* camera = AddCamera("Main", "MainCamera");
    camera->backgroundColor = Color::Green();
    SceneObject* cube = SceneObject::Create("Cube");
    cube->AddComponent<MeshFilter>()->primitive = "Box";
    MeshRenderer* renderer = cube->AddComponent<MeshRenderer>();
    renderer->material().SetColor(Color::Red());
    SceneObject* hidden = SceneObject::Create("Hidden");
    hidden->AddComponent<MeshFilter>()->primitive = "Sphere";
    // The sphere's shape name is valid, so the disabled renderer is the one thing that keeps it
    // out of the frame.
    hidden->AddComponent<MeshRenderer>()->SetEnabled(false);

    StepFrames(1);
    const RenderFrame& frame = world.System<RenderSystem>().lastFrame();
    EXPECT_EQ(frame.background, Color::Green());
    ASSERT_EQ(frame.meshes.size(), 1u);
    EXPECT_EQ(frame.meshes[0].color, Color::Red());
    // The shape is chosen as "Box" but its mesh is called "Cube". The two names are not
    // interchangeable: a MeshFilter that asks for "Cube" finds no shape.
    EXPECT_EQ(frame.meshes[0].mesh->name(), "Cube");
}

TEST_F(RenderComponents, AMisspeltPrimitiveDrawsNothingAndIsReportedOnce) {
    AddCamera("Main", "MainCamera");
    SceneObject* wall = SceneObject::Create("Wall");
    MeshFilter* filter = wall->AddComponent<MeshFilter>();
    filter->primitive = "Cube";
    wall->AddComponent<MeshRenderer>();
    // The wrong name is met on three frames and must still leave a single error, so the report has
    // to be remembered from one frame to the next.
    StepFrames(3);
    EXPECT_TRUE(world.System<RenderSystem>().lastFrame().meshes.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "MeshFilter on \"Wall\" names no built-in shape \"Cube\" (Box, "
                             "Sphere, Capsule, Cylinder, Plane, Cone, Disc)"));
    // Correcting the name at run time must show on the next frame; a failed lookup may not be kept
    // once the name has changed.
    filter->primitive = "Box";
    StepFrames(1);
    EXPECT_EQ(world.System<RenderSystem>().lastFrame().meshes.size(), 1u);
}

// The projection is made every frame; a lens that cannot project draws no
// scene and is told once, and again only after it was mended and broke anew.
TEST_F(RenderComponents, ACameraThatCannotProjectIsReportedOnce) {
    Camera* camera = AddCamera("Main", "MainCamera");
    camera->fieldOfView = 0.0f;
    StepFrames(3);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    // rfind with position 0 matches only at the start of the message, so this compares the prefix
    // and leaves the rest of the text free.
    EXPECT_EQ(log.Entries().back().message.rfind("Camera \"Main\": cannot project (field of view "
                                                 "0.000000",
                                                 0),
              0u)
        << log.Entries().back().message;
    EXPECT_FALSE(world.System<RenderSystem>().lastFrame().drawsScene);

    camera->fieldOfView = 60.0f;
    StepFrames(2);
    EXPECT_TRUE(world.System<RenderSystem>().lastFrame().drawsScene);
    // The lens breaks in a different way this time, through an orthographic size of zero. The good
    // frames before it have armed the report again, so two more bad frames raise the count from 1
    // to 2, not to 3.
    camera->orthographic = true;
    camera->orthographicSize = 0.0f;
    StepFrames(2);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(RenderComponents, AMaterialSetByCodeBeforeTheSceneWakesIsKept) {
    world.AddScene("room", [] {
        SceneObject* cube = SceneObject::Create("Cube");
        cube->AddComponent<MeshFilter>()->primitive = "Box";
        // This cube is coloured through its material, the next one through the renderer's color
        // field. When the scene wakes, the field may only fill a material that code has not
        // touched, or the blue would be lost.
        cube->AddComponent<MeshRenderer>()->material().SetColor(Color::Blue());
        SceneObject* plain = SceneObject::Create("Plain");
        plain->AddComponent<MeshFilter>()->primitive = "Box";
        plain->AddComponent<MeshRenderer>()->color = Color::Green();
    });
    world.LoadScene("room");
    AddCamera("Main", "MainCamera");
    StepFrames(1);
    const RenderFrame& frame = world.System<RenderSystem>().lastFrame();
    ASSERT_EQ(frame.meshes.size(), 2u);
    EXPECT_EQ(frame.meshes[0].color, Color::Blue());
    EXPECT_EQ(frame.meshes[1].color, Color::Green()) << "scene values seed untouched materials";
}

TEST_F(RenderComponents, MaterialCopiesAreOwnedPerRendererOnFirstChange) {
    auto shared = std::make_shared<Material>();
    LineRenderer* a = SceneObject::Create("A")->AddComponent<LineRenderer>();
    LineRenderer* b = SceneObject::Create("B")->AddComponent<LineRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    a->material().SetTextureOffset("_MainTex", {0.5f, 0.0f});
    EXPECT_EQ(a->material().GetTextureOffset("_MainTex"), Vector2(0.5f, 0.0f));
    // Both renderers were given the same material, so the zero offset seen here shows that the
    // write through a's material() went to a copy belonging to a. Writing into the shared one
    // would move the texture of b as well.
    EXPECT_EQ(b->sharedMaterial()->GetTextureOffset("_MainTex"), Vector2(0.0f, 0.0f));
    EXPECT_EQ(a->material().GetTextureScale("_MainTex"), Vector2(1.0f, 1.0f));
}

TEST_F(RenderComponents, LineRendererKeepsItsPointsAndRejectsOutOfRangeWrites) {
    AddCamera("Main", "MainCamera");
    LineRenderer* line = SceneObject::Create("Route")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPositions({{0, 0.1f, 0}, {0, 0.1f, 2}, {2, 0.1f, 2}});
    line->SetWidth(0.3f);
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(2), Vector3(2, 0.1f, 2));
    line->SetPosition(5, {9, 9, 9});
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "LineRenderer.SetPosition: index 5 is out of bounds (3 positions)"));
    line->SetPositionCount(1);
    EXPECT_EQ(line->positionCount(), 1);
    // Index 1 held (0, 0.1, 2) before the line was cut to one point. Growing it again must give a
    // zero point there, not bring the old one back.
    line->SetPositionCount(2);
    EXPECT_EQ(line->GetPosition(1), Vector3::Zero());

    StepFrames(1);
    // An enabled line adds one batch to the frame's world geometry; once disabled it adds none.
    EXPECT_EQ(world.System<RenderSystem>().lastFrame().world.size(), 1u);
    line->SetEnabled(false);
    StepFrames(1);
    EXPECT_TRUE(world.System<RenderSystem>().lastFrame().world.empty());
}

TEST_F(RenderComponents, TrailFollowsItsTransformWhileEmittingAndForgetsOldPoints) {
    SceneObject* object = SceneObject::Create("Trail");
    TrailRenderer* trail = object->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    // Clearing and then adding the origin by hand gives the trail a known first point, from which
    // the distances below are measured.
    trail->Clear();
    trail->AddPosition({0, 0, 0});
    // The head moves to z = 0.05, 0.10, 0.15, 0.20 and 0.25. The last step is only 0.05 past the
    // point at 0.2, so it adds nothing.
    for (int i = 1; i <= 5; ++i) {
        object->transform()->SetPosition({0, 0, 0.05f * static_cast<float>(i)});
        StepFrames(1);
    }
    // Only moves of at least 0.1 from the last point add one: 0.1, 0.2.
    EXPECT_EQ(trail->positionCount(), 3);
    EXPECT_EQ(trail->GetPosition(2), Vector3(0, 0, 0.2f));

    trail->emitting = false;
    // This jump is far longer than minVertexDistance, so only the cleared emitting flag keeps it
    // from adding a point.
    object->transform()->SetPosition({5, 0, 5});
    StepFrames(1);
    EXPECT_EQ(trail->positionCount(), 3) << "not emitting: the head moves alone";

    StepSeconds(0.6f);
    EXPECT_EQ(trail->positionCount(), 0) << "points older than the lifetime vanish";
    // Emitting is still off: the flag stops points that come from movement, not those added by
    // hand.
    trail->AddPosition({1, 2, 3});
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderComponents, AnimatorTriggerIdsAreStablePerNameAndRemembered) {
    const int move = Animator::StringToHash("Move");
    // The second string is put together at run time, so equal ids must come from the characters
    // and not from the address of a literal.
    EXPECT_EQ(move, Animator::StringToHash(std::string("Mo") + "ve"));
    EXPECT_NE(move, Animator::StringToHash("Idle"));
    EXPECT_NE(Animator::StringToHash("Dance"), Animator::StringToHash("Die"));

    Animator* animator = SceneObject::Create("Model")->AddComponent<Animator>();
    animator->SetTrigger(move);
    animator->SetTrigger("Attack");
    // A raw number that was not made from a name here is still recorded, in order of arrival,
    // though it leaves the pose at Attack.
    animator->SetTrigger(12345);
    EXPECT_EQ(animator->receivedTriggers(),
              (std::vector<int>{move, Animator::StringToHash("Attack"), 12345}));
    EXPECT_EQ(animator->state(), PoseState::Attack) << "unknown ids change no pose";
    EXPECT_TRUE(animator->HasReceived(move));
    EXPECT_FALSE(animator->HasReceived(Animator::StringToHash("Dance")));
}

TEST_F(RenderComponents, AnimatorPosesItsModelAndStaysDownAfterDeath) {
    SceneObject* model = SceneObject::Create("Model");
    // The arm is never handed to the animator, which has to reach it through the model's
    // hierarchy.
    SceneObject* arm = SceneObject::Create("ArmL");
    arm->transform()->SetParent(model->transform(), false);
    Animator* animator = model->AddComponent<Animator>();

    animator->SetTrigger("Move");
    StepSeconds(0.125f);
    EXPECT_GT(Quaternion::Angle(arm->transform()->localRotation(), Quaternion::Identity()), 10.0f)
        << "walking swings the arms";

    animator->SetTrigger("Die");
    StepSeconds(1.0f);
    EXPECT_NEAR(Quaternion::Angle(model->transform()->localRotation(), Quaternion::Identity()),
                90.0f, 1.0f);
    // Death is final for the pose but not for the record: the later trigger is remembered while
    // the state stays Die.
    animator->SetTrigger("Dance");
    EXPECT_EQ(animator->state(), PoseState::Die);
    EXPECT_TRUE(animator->HasReceived(Animator::StringToHash("Dance")));
}

// One blow per attack: a character held in its attack for two seconds does
// not swing again and again.
TEST_F(RenderComponents, AnAttackStrikesOnceThenHoldsTheRestPose) {
    SceneObject* model = SceneObject::Create("Model");
    Animator* animator = model->AddComponent<Animator>();
    animator->SetTrigger("Attack");

    float strongest = 0.0f;
    // The blow may peak on any of these 48 frames, so the largest angle is kept. It must be over
    // by their end, because each of the 72 frames that follow has to stay within half a degree of
    // rest, which a second blow would break.
    for (int frame = 0; frame < 48; ++frame) {
        StepFrames(1);
        strongest = std::max(strongest, Quaternion::Angle(model->transform()->localRotation(),
                                                          Quaternion::Identity()));
    }
    EXPECT_GT(strongest, 10.0f) << "the blow leans the body forward";
    for (int frame = 0; frame < 72; ++frame) {
        StepFrames(1);
        EXPECT_LT(Quaternion::Angle(model->transform()->localRotation(), Quaternion::Identity()),
                  0.5f)
            << "frame " << 48 + frame;
    }
}

TEST_F(RenderComponents, ParticleSystemsPlayStopAndClearWithTheirChildren) {
    SceneObject* parent = SceneObject::Create("Blood");
    SceneObject* child = SceneObject::Create("Drops");
    child->transform()->SetParent(parent->transform(), false);
    ParticleSystem* burst = parent->AddComponent<ParticleSystem>();
    ParticleSystem* drops = child->AddComponent<ParticleSystem>();
    burst->startLifetime = 0.3f;
    drops->startLifetime = 0.3f;
    EXPECT_FALSE(burst->IsAlive());

    burst->Play();
    EXPECT_TRUE(drops->isPlaying()) << "children play too";
    EXPECT_GT(drops->particleCount(), 0);
    // Passing false limits the clearing to this system, so the child keeps its particles.
    burst->Clear(false);
    EXPECT_EQ(burst->particleCount(), 0);
    EXPECT_GT(drops->particleCount(), 0);

    // Stopping leaves existing particles in flight. The parent's own were cleared above, so those
    // that keep it alive are the child's: IsAlive takes the children into account. After 0.5
    // seconds all have outlived their 0.3 second lifetime.
    burst->Stop();
    EXPECT_TRUE(burst->IsAlive()) << "particles in flight keep the system alive";
    StepSeconds(0.5f);
    EXPECT_FALSE(burst->IsAlive());
}

// A burst on an overlay canvas: drawn as flat squares in screen pixels, over
// everything the overlay sources add, and not in the camera's world.
TEST_F(RenderComponents, ScreenSpaceParticlesDrawOverTheOverlayInPixels) {
    AddCamera("Camera", "MainCamera");
    world.System<RenderSystem>().AddOverlaySource([](RenderFrame& frame) {
        GeometryBatch ui;
        ui.AddTriangle(RenderVertex{}, RenderVertex{}, RenderVertex{});
        frame.overlay.push_back(std::move(ui));
    });
    SceneObject* object = SceneObject::Create("Click");
    object->transform()->SetPosition({300, 400, 0});
    ParticleSystem* click = object->AddComponent<ParticleSystem>();
    click->screenSpace = true;
    click->burstCount = 3;
    // Without speed or gravity the particles stay at the object's position, so a corner's distance
    // from (300, 400) depends on the particle's size alone.
    click->startSpeed = 0.0f;
    click->gravity = 0.0f;
    click->startSize = 20.0f;
    click->Play();
    StepFrames(1);

    const RenderFrame& frame = world.System<RenderSystem>().lastFrame();
    EXPECT_TRUE(frame.world.empty());
    ASSERT_EQ(frame.overlay.size(), 2u);
    // The last batch is drawn over the earlier ones, so the particles must come after the batch
    // from the overlay source.
    const GeometryBatch& burst = frame.overlay.back();
    // Three particles with four corners each make 12 vertices.
    ASSERT_EQ(burst.vertices.size(), 12u);
    // Sizes vary between 0.6 and 1 of the start size.
    for (const RenderVertex& v : burst.vertices) {
        const float halfWidth = std::abs(v.position.x - 300.0f);
        EXPECT_FLOAT_EQ(std::abs(v.position.y - 400.0f), halfWidth);
        // Half of 20 * 0.6 is 6 and half of 20 * 1 is 10. Equal distances in x and y make each
        // particle a square along the screen's axes.
        EXPECT_GE(halfWidth, 6.0f);
        EXPECT_LE(halfWidth, 10.0f);
        EXPECT_EQ(v.position.z, 0.0f);
    }
}

}  // namespace
}  // namespace engine::test
