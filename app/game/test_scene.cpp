/*
 * Builds a demonstration scene wholly in code, with no scene file. One half is a walled room with
 * a camera, two characters, a route line, a trail, a laser and sparks; the other is a canvas with
 * a title and a button, plus lines drawn through the GUI. Free functions assemble the objects
 * once, when the scene is built, and small behaviours then move or draw things on each update.
 * Build registers the two halves as one named scene and loads it.
 */
#include "app/game/test_scene.h"

#include <cmath>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gui.h"
#include "engine/ui/gui_utility.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

// Walks its object round a circle, so a trail has something to follow.
class Orbit : public Behaviour {
public:
    Vector3 centre;
    float radius = 1.5f;
    // In radians per unit of time, so a full circle takes 2π / 1.5, about 4.2.
    float speed = 1.5f;

protected:
    void Update() override {
        // The angle comes from the total time rather than from steps added up, so the path does
        // not depend on the frame rate.
        const float a = Time::time() * speed;
        transform()->SetPosition(centre + Vector3{std::sin(a), 0.0f, std::cos(a)} * radius);
        // The heading is a quarter turn ahead of the angle. At a = 0 the object is at +z from the
        // centre and moving towards +x, which is a yaw of 90 degrees.
        transform()->SetEulerAngles({0.0f, a * Mathf::kRad2Deg + 90.0f, 0.0f});
    }
};

// Scrolls the beams' texture along them, as laser fences do.
class ScrollTexture : public Behaviour {
public:
    float speed = 2.0f;

protected:
    void Update() override {
        // Needs a LineRenderer on the same object, as BuildRoom provides for the laser.
        GetComponent<LineRenderer>()->material().SetTextureOffset("_MainTex",
                                                                  {Time::time() * speed, 0.0f});
    }
};

// Outlines the screen with GUI lines drawn by stretching one white pixel.
class GuiFrame : public Behaviour {
protected:
    void OnGUI() override {
        // Made at the first draw and kept for the later ones.
        if (!pixel_) {
            pixel_ = std::make_shared<Texture>(1, 1);
        }
        // The GUI colour is shared state, so it is put back afterwards; otherwise whatever draws
        // next would be tinted too.
        const Color saved = GUI::color();
        GUI::SetColor(Color(1.0f, 0.85f, 0.2f, 0.9f));
        const float w = 60.0f;
        DrawLine({w, w}, {w + 120.0f, w}, 6.0f);
        DrawLine({w, w}, {w, w + 120.0f}, 6.0f);
        DrawLine({w, w}, {w + 90.0f, w + 90.0f}, 3.0f);
        GUI::SetColor(saved);
    }

private:
    // Draws a 1 by 1 rectangle at `a`, stretched to the line's length and width and turned about
    // `a`. From (60, 60) to (150, 150) that is a length of about 127.3 and an angle of 45 degrees.
    void DrawLine(Vector2 a, Vector2 b, float width) {
        const Matrix4x4 saved = GUI::matrix();
        const Vector2 d = b - a;
        float angle = Vector3::Angle(Vector3(d.x, d.y, 0.0f), Vector3::Right());
        // The angle to the x axis does not tell up from down, so a line running towards smaller y
        // gets a negative one.
        if (a.y > b.y) {
            angle = -angle;
        }
        GUIUtility::ScaleAroundPivot({d.Magnitude(), width}, {a.x, a.y + 0.5f});
        GUIUtility::RotateAroundPivot(angle, a);
        GUI::DrawTexture(Rect(a.x, a.y, 1.0f, 1.0f), pixel_);
        // The stretch and the turn both change the shared GUI matrix; without this the next line
        // would start from them.
        GUI::SetMatrix(saved);
    }

    std::shared_ptr<Texture> pixel_;
};

SceneObject* Solid(const char* name, const char* primitive, Vector3 position, Vector3 scale,
                   Color color, Transform* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    if (parent != nullptr) {
        object->transform()->SetParent(parent, false);
    }
    // Position and scale are local: relative to `parent` when there is one, otherwise to the
    // world.
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalScale(scale);
    object->AddComponent<MeshFilter>()->primitive = primitive;
    object->AddComponent<MeshRenderer>()->material().SetColor(color);
    return object;
}

// A limb hangs from a pivot at its shoulder or hip, so turning the pivot
// swings it.
void Limb(const char* name, Vector3 joint, float length, float thickness, Color color,
          Transform* model) {
    SceneObject* pivot = SceneObject::Create(name);
    pivot->transform()->SetParent(model, false);
    pivot->transform()->SetLocalPosition(joint);
    // Moved down by half its length so that its top end sits at the joint. A leg 0.65 long with
    // its joint at 0.68 reaches down to 0.03, just above the floor.
    Solid("Mesh", "Box", {0.0f, -length * 0.5f, 0.0f}, {thickness, length, thickness}, color,
          pivot->transform());
}

Animator* Character(const char* name, Vector3 position, float yaw, Color body, const char* move) {
    SceneObject* root = SceneObject::Create(name);
    root->transform()->SetPosition(position);
    root->transform()->SetEulerAngles({0.0f, yaw, 0.0f});
    // The root holds the place and yaw, the Model child the body parts and the Animator. BuildRoom
    // goes from the returned animator to its parent to find the root, so this nesting has to stay.
    SceneObject* model = SceneObject::Create("Model");
    model->transform()->SetParent(root->transform(), false);
    Transform* m = model->transform();
    Solid("Body", "Capsule", {0.0f, 0.95f, 0.0f}, {0.45f, 0.3f, 0.32f}, body, m);
    Solid("Head", "Sphere", {0.0f, 1.5f, 0.0f}, {0.38f, 0.38f, 0.38f}, Color(0.96f, 0.8f, 0.65f),
          m);
    Limb("ArmL", {-0.3f, 1.25f, 0.0f}, 0.55f, 0.13f, body, m);
    Limb("ArmR", {0.3f, 1.25f, 0.0f}, 0.55f, 0.13f, body, m);
    Limb("LegL", {-0.12f, 0.68f, 0.0f}, 0.65f, 0.16f, Color(0.2f, 0.2f, 0.25f), m);
    Limb("LegR", {0.12f, 0.68f, 0.0f}, 0.65f, 0.16f, Color(0.2f, 0.2f, 0.25f), m);
    Animator* animator = model->AddComponent<Animator>();
    animator->SetTrigger(move);
    return animator;
}

// A flat fan like a guard's vision cone, in the object's local space.
std::shared_ptr<Mesh> ConeMesh(float radius, float angle, int steps) {
    // Vertex 0 is the tip and the rim follows, from -angle/2 to +angle/2 around +z. A radius of
    // 3.5, 70 degrees and 40 steps give 42 vertices and 40 triangles, 1.75 degrees each. `steps`
    // must be at least 1, since the angle is divided by it.
    std::vector<Vector3> vertices{Vector3::Zero()};
    std::vector<int> triangles;
    for (int i = 0; i <= steps; ++i) {
        const float yaw = (-angle * 0.5f + angle * static_cast<float>(i) / steps) * Mathf::kDeg2Rad;
        vertices.push_back({std::sin(yaw) * radius, 0.0f, std::cos(yaw) * radius});
        // Rim point i is vertex i + 1, so a triangle joins the tip to the previous point and this
        // one. The first point has no previous one.
        if (i > 0) {
            triangles.insert(triangles.end(), {0, i, i + 1});
        }
    }
    auto mesh = std::make_shared<Mesh>("View Mesh");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Texture> StripeTexture() {
    auto texture = std::make_shared<Texture>(8, 1);
    for (int x = 0; x < 8; ++x) {
        // The left four pixels are white and the right four red, which makes one stripe pair per
        // repeat of the texture.
        const std::uint8_t v = x < 4 ? 255 : 90;
        texture->SetPixel(x, 0, Color32(255, v, v, 255));
    }
    return texture;
}

RectTransform* UiRect(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                      Vector2 anchoredPosition, Vector2 size) {
    SceneObject* object = SceneObject::Create(name);
    object->transform()->SetParent(parent, false);
    RectTransform* rect = object->AddComponent<RectTransform>();
    // Anchors are fractions of the parent and `size` is added to the span between them: anchors
    // (0, 0) and (1, 1) with size 0 fill the parent, while two equal anchors make `size` the full
    // size.
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = anchoredPosition;
    rect->sizeDelta = size;
    return rect;
}

void BuildRoom() {
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0.0f, 13.0f, -7.5f});
    // From 13 up and 8 back from the target, the view tilts down by about 58 degrees.
    cameraObject->transform()->LookAt({0.0f, 0.0f, 0.5f});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 50.0f;
    camera->backgroundColor = Color(0.08f, 0.1f, 0.14f);

    Solid("Floor", "Plane", {0, 0, 0}, {0.7f, 1.0f, 1.0f}, Color(0.55f, 0.58f, 0.62f));
    const Color wall(0.45f, 0.32f, 0.25f);
    // The wall centres enclose 7 by 10 units, x from -3.5 to 3.5 and z from -5 to 5. A height of 1
    // centred at 0.5 stands them on the floor.
    Solid("Wall North", "Box", {0, 0.5f, 5.0f}, {7.0f, 1.0f, 0.3f}, wall);
    Solid("Wall South", "Box", {0, 0.5f, -5.0f}, {7.0f, 1.0f, 0.3f}, wall);
    Solid("Wall West", "Box", {-3.5f, 0.5f, 0}, {0.3f, 1.0f, 10.0f}, wall);
    Solid("Wall East", "Box", {3.5f, 0.5f, 0}, {0.3f, 1.0f, 10.0f}, wall);
    Solid("Pillar", "Cylinder", {1.8f, 0.5f, 1.0f}, {0.8f, 0.5f, 0.8f}, Color(0.7f, 0.7f, 0.75f));
    Solid("Button", "Disc", {-2.2f, 0.02f, 3.6f}, {0.9f, 1.0f, 0.9f}, Color(0.2f, 0.8f, 0.3f));
    Solid("Cone", "Cone", {2.5f, 0.0f, -3.8f}, {0.6f, 0.8f, 0.6f}, Color(0.9f, 0.6f, 0.1f));

    Character("Assassin", {-1.2f, 0.0f, -2.5f}, 200.0f, Color(0.15f, 0.35f, 0.85f), "Dance");
    Animator* guard =
        Character("Guard", {1.0f, 0.0f, 3.0f}, 200.0f, Color(0.8f, 0.15f, 0.15f), "Move");
    SceneObject* fov = SceneObject::Create("FieldOfView");
    // Hung from the guard's root, not the animated model, so the cone shares the guard's place and
    // yaw.
    fov->transform()->SetParent(guard->transform()->parent(), false);
    // Raised slightly, because two flat surfaces at the same height would flicker through each
    // other.
    fov->transform()->SetLocalPosition({0.0f, 0.05f, 0.0f});
    fov->AddComponent<MeshFilter>()->SetMesh(ConeMesh(3.5f, 70.0f, 40));
    MeshRenderer* cone = fov->AddComponent<MeshRenderer>();
    cone->material().SetColor(Color(1.0f, 0.9f, 0.2f, 0.45f));
    cone->material().SetLit(false);

    LineRenderer* route = SceneObject::Create("Route")->AddComponent<LineRenderer>();
    // The ends repeat the Assassin's position and the Button's, so moving either object means
    // changing the route as well.
    route->SetPositions({{-1.2f, 0.1f, -2.5f},
                         {-2.0f, 0.1f, -1.0f},
                         {-2.2f, 0.1f, 1.0f},
                         {-1.5f, 0.1f, 2.5f},
                         {-2.2f, 0.1f, 3.6f}});
    route->SetWidth(0.12f);
    route->SetColor(Color(1.0f, 1.0f, 1.0f, 0.85f));

    SceneObject* trailObject = SceneObject::Create("Trail");
    Orbit* orbit = trailObject->AddComponent<Orbit>();
    // With the default radius of 1.5 the circle covers x from -0.5 to 2.5 and z from -3 to 0,
    // inside the walls.
    orbit->centre = {1.0f, 0.15f, -1.5f};
    TrailRenderer* trail = trailObject->AddComponent<TrailRenderer>();
    trail->time = 1.2f;
    trail->startWidth = 0.25f;
    trail->startColor = Color(0.3f, 1.0f, 0.9f, 0.9f);
    // The same colour with zero alpha, so the trail fades out without changing hue.
    trail->endColor = Color(0.3f, 1.0f, 0.9f, 0.0f);

    SceneObject* laser = SceneObject::Create("Laser");
    LineRenderer* beam = laser->AddComponent<LineRenderer>();
    beam->SetPositions({{-3.3f, 0.5f, 0.2f}, {-0.4f, 0.5f, 0.2f}});
    beam->SetWidth(0.1f);
    beam->material().SetMainTexture(StripeTexture());
    beam->material().SetColor(Color(1.0f, 0.25f, 0.2f));
    laser->AddComponent<ScrollTexture>();
    SceneObject* sparks = SceneObject::Create("Sparks");
    // The same point as the beam's right end; the two must be moved together.
    sparks->transform()->SetPosition({-0.4f, 0.5f, 0.2f});
    ParticleSystem* spark = sparks->AddComponent<ParticleSystem>();
    spark->startColor = Color(1.0f, 0.8f, 0.3f);
    spark->looping = true;
    // Six particles every 0.25 makes 24 per unit of time.
    spark->repeatInterval = 0.25f;
    spark->burstCount = 6;
    spark->startSpeed = 2.0f;
    spark->startSize = 0.1f;
    spark->Play();
}

void BuildScreen() {
    SceneObject* canvasObject = SceneObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    Transform* root = canvasObject->transform();

    // Anchored along the whole top edge: the width follows the screen and the height stays 220.
    RectTransform* band = UiRect("Band", root, {0, 1}, {1, 1}, {0, -150}, {0, 220});
    band->sceneObject()->AddComponent<Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.45f);
    RectTransform* title = UiRect("Title", band->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Text* text = title->sceneObject()->AddComponent<Text>();
    text->text = "STEALTH ROUTE";
    text->fontSize = 110;
    text->color = Color(1.0f, 0.85f, 0.2f);
    Shadow* shadow = title->sceneObject()->AddComponent<Shadow>();
    shadow->effectDistance = {6.0f, -6.0f};
    shadow->effectColor = Color(0.0f, 0.0f, 0.0f, 0.8f);

    RectTransform* button = UiRect("Play", root, {0.5f, 0}, {0.5f, 0}, {0, 220}, {640, 170});
    button->sceneObject()->AddComponent<Image>()->color = Color(0.15f, 0.6f, 0.3f, 0.95f);
    Button* play = button->sceneObject()->AddComponent<Button>();
    RectTransform* label = UiRect("Label", button->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Text* labelText = label->sceneObject()->AddComponent<Text>();
    labelText->text = "TAP TO PLAY";
    labelText->fontSize = 72;
    // The label covers the whole button, so it is left out of hit tests and taps land on the
    // button's own image.
    labelText->raycastTarget = false;
    // The listener holds a plain pointer, so the label has to live as long as the button can be
    // tapped. It toggles by comparing the text shown, so the string must match the starting label
    // above: the first tap gives "GOOD LUCK", the second goes back.
    play->AddListener([labelText] {
        labelText->SetText(labelText->text == "TAP TO PLAY" ? "GOOD LUCK" : "TAP TO PLAY");
    });

    // On an object of its own outside the canvas, since it draws from OnGUI and needs no
    // rectangle.
    SceneObject::Create("GUI")->AddComponent<GuiFrame>();
}

}  // namespace

void TestScene::Build(World& world) {
    // The scene has to be added before it is loaded, and under the same name.
    world.AddScene("test", [] {
        BuildRoom();
        BuildScreen();
    });
    world.LoadScene("test");
}
