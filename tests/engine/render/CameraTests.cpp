/*
 * Checks a camera from end to end: what it draws into a texture or a screenshot, how it converts
 * between world, screen and viewport points, and how cameras are ordered, found and copied. The
 * drawing tests build a small scene with a camera and sprites or quads, advance it with Step and
 * compare single pixels, so their numbers rest on an orthographic view two units high. The
 * conversion tests draw nothing and compare the camera's answers with a round trip or with
 * matrices worked out separately. Scene objects and the screen size are shared state, so tests
 * that loop over rigs or cameras clean up between cases.
 */
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

// Expected pixels are bytes while the scene is coloured with float Color values, so a full channel
// of 1.0 has to read back as exactly 255.
const Color32 Red(255, 0, 0, 255);
const Color32 Green(0, 255, 0, 255);
const Color32 White(255, 255, 255, 255);
const Color32 Blue(0, 0, 255, 255);

class CameraTest : public Testing::RenderTest {};

TEST_F(CameraTest, RendersTheSpriteWhereItIsAndTheClearColourElsewhere)
{
    auto target = std::make_shared<RenderTexture>(40, 40, 24);
    AddCamera(target, Color::Green());
    AddSprite(Color::Red(), {0, 0, 0}); // 1 x 1 unit: the middle half of the view
    Step();

    // Two units over 40 pixels make 20 pixels a unit, so the sprite covers columns and rows 10 to
    // 29. The checks sit on both sides of that edge: 10 and 29 are inside, 9 and 30 outside, so a
    // shift of one pixel fails.
    EXPECT_EQ(PixelAt(*target, 20, 20), Red);
    EXPECT_EQ(PixelAt(*target, 10, 10), Red);
    EXPECT_EQ(PixelAt(*target, 29, 29), Red);
    EXPECT_EQ(PixelAt(*target, 9, 20), Green);
    EXPECT_EQ(PixelAt(*target, 30, 20), Green);
    EXPECT_EQ(PixelAt(*target, 2, 37), Green);
}

TEST_F(CameraTest, CamerasDrawInDepthOrder)
{
    // The centre pixel is the only one that depends on the order of the two cameras; the other two
    // checks hold for both cases.
    struct Case {
        float overlayDepth;
        Color32 centre;
    } cases[] = {
        {1, Green}, // after the base camera: its sprite lands on the base image
        {-1, Red},  // before it: the base camera clears and draws over it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overlayDepth);
        auto target = std::make_shared<RenderTexture>(20, 20, 24);
        Camera* base = AddCamera(target, Color::Blue(), 0, "Base");
        base->SetCullingMask(1u << 0);
        Camera* overlay = AddCamera(target, Color::Clear(), c.overlayDepth, "Overlay");
        // Clearing depth alone keeps the colours already in the target. A full clear would wipe
        // the base image when the overlay draws second, and the red and blue checks would fail.
        overlay->SetClearFlags(CameraClearFlags::Depth);
        // The masks share no layer, so each sprite is drawn by one camera only: layer 0 by the
        // base, layer 8 by the overlay.
        overlay->SetCullingMask(1u << 8);
        AddSprite(Color::Red(), {0, 0, 0}, 1.5f, 0);
        AddSprite(Color::Green(), {0, 0, 0}, 0.5f, 8);
        Step();
        EXPECT_EQ(PixelAt(*target, 10, 10), c.centre);
        // At 10 pixels a unit the red sprite spans about 2.5 to 17.5 and the green one 7.5 to
        // 12.5. Pixel 4 therefore meets red alone, and pixel 1 lies outside both and shows the
        // base camera's clear colour.
        EXPECT_EQ(PixelAt(*target, 4, 10), Red);
        EXPECT_EQ(PixelAt(*target, 1, 1), Blue);
        // The next case adds its own cameras and sprites to the same scene, so this case's must be
        // gone first.
        for (SceneObject* o : SceneObject::AllObjects())
            Object::DestroyImmediate(o);
    }
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip)
{
    Screen::SetResolution(1080, 1920);
    SceneObject* o = SceneObject::Create("Cam");
    o->GetTransform().SetPosition({1, 2, -5});
    o->GetTransform().SetEulerAngles({10, 20, 0});
    auto* camera = o->AddComponent<Camera>();
    // One camera serves both projections, so the second pass also shows that switching the mode
    // takes effect after conversions were already made in the other.
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho);
        camera->SetOrthographic(ortho);
        const Vector3 worlds[] = {{0, 0, 0}, {3, -1, 4}, {-2, 5, 10}};
        for (Vector3 w : worlds) {
            Vector3 s = camera->WorldToScreenPoint(w);
            Vector3 back = camera->ScreenToWorldPoint(s);
            EXPECT_NEAR(back.x, w.x, 1e-3f);
            EXPECT_NEAR(back.y, w.y, 1e-3f);
            EXPECT_NEAR(back.z, w.z, 1e-3f);
        }
        // A screen point's z is its distance ahead of the camera in world units, not a pixel
        // value. The points are the middle and two opposite corners of the 1080 by 1920 screen.
        const Vector3 screens[] = {{540, 960, 7}, {0, 0, 1}, {1080, 1920, 20}};
        for (Vector3 s : screens) {
            Vector3 w = camera->ScreenToWorldPoint(s);
            Vector3 back = camera->WorldToScreenPoint(w);
            // Pixels run up to 1920, where float error is larger than in the distances, hence the
            // wider tolerance for x and y than for z.
            EXPECT_NEAR(back.x, s.x, 1e-2f);
            EXPECT_NEAR(back.y, s.y, 1e-2f);
            EXPECT_NEAR(back.z, s.z, 1e-3f);
        }
        // The middle of the screen looks straight ahead; its ray starts on the near plane.
        Ray ray = camera->ScreenPointToRay({540, 960, 0});
        Vector3 forward = o->GetTransform().Forward();
        EXPECT_NEAR(Vector3::Dot(ray.direction, forward), 1.0f, 1e-4f);
        EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin).z, camera->NearClipPlane(), 1e-3f);
        // A point three units straight ahead must land in the middle of the viewport, (0.5, 0.5),
        // with its distance, 3, as z.
        Vector3 vp = camera->WorldToViewportPoint(o->GetTransform().Position() + forward * 3);
        EXPECT_NEAR(vp.x, 0.5f, 1e-4f);
        EXPECT_NEAR(vp.y, 0.5f, 1e-4f);
        EXPECT_NEAR(vp.z, 3.0f, 1e-4f);
    }
}

// A camera's matrices are kept between calls: a change of its placement, of anything above it or
// of a setting they are made from must show in the next conversion. Each case fills what is
// kept, changes one thing and compares with the arithmetic done from the settings and the local
// values up the parent chain.
TEST_F(CameraTest, ConversionsFollowEveryChangeOfPlacementAndSettings)
{
    // An empty value means the matrix has to follow from the camera's settings and placement; a
    // set one is a custom matrix that must be used as given.
    struct Expected {
        std::optional<Matrix4x4> view, projection;
    };
    // The camera sits below rig, which sits below grand, so a change at any of the three levels
    // moves it. The other transform is a separate root, used as a new parent and as the place for
    // a second camera.
    struct Rig {
        Transform *grand, *rig, *other;
        Camera* camera;
        Expected expected;
    };
    // View space looks down negative z, so the scale flips z after the translation. Here the
    // camera stands at (-0.5, 0, -4) without rotation: the world origin goes to (0.5, 0, 4), then
    // to (0.5, 0, -4), four units ahead.
    Matrix4x4 customView = Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Translate({0.5f, 0, 4});
    Matrix4x4 customProjection = Matrix4x4::Perspective(40, 0.75f, 0.5f, 50);
    // A change that leaves a custom matrix in force must also record it in the rig's expected
    // values, or the comparison falls back to the settings.
    struct Case {
        const char* what;
        std::function<void(Rig&)> change;
    } cases[] = {
        {"move the rig",
         [](Rig& r) {
             r.rig->SetLocalPosition({1, -2, -3});
         }},
        {"turn the grandparent",
         [](Rig& r) {
             r.grand->Rotate({0, 1, 0}, 25);
         }},
        {"turn the camera",
         [](Rig& r) {
             r.camera->GetTransform().SetLocalEulerAngles({-10, 15, 5});
         }},
        {"reparent the camera", [](Rig& r) { r.camera->GetTransform().SetParent(r.other, false); }},
        {"field of view", [](Rig& r) { r.camera->SetFieldOfView(35); }},
        {"orthographic", [](Rig& r) { r.camera->SetOrthographic(true); }},
        {"orthographic size",
         [](Rig& r) {
             r.camera->SetOrthographic(true);
             // Converting both ways between the two setters fills the kept values for the
             // orthographic mode. Otherwise the size would change while they were still out of
             // date from the mode switch, and a size setter that forgot to refresh them would go
             // unnoticed.
             r.camera->WorldToScreenPoint({});
             r.camera->ScreenToWorldPoint({1, 1, 1});
             r.camera->SetOrthographicSize(2.5f);
         }},
        {"near and far planes",
         [](Rig& r) {
             r.camera->SetNearClipPlane(1);
             r.camera->SetFarClipPlane(40);
         }},
        {"viewport rect",
         [](Rig& r) {
             r.camera->SetRect({0.25f, 0.1f, 0.5f, 0.6f});
         }},
        {"screen size", [](Rig&) { Screen::SetResolution(1920, 1080); }},
        {"aspect set and reset",
         [](Rig& r) {
             // The set aspect is used by two conversions before it is reset, so a projection kept
             // from aspect 2 would show. The pixel rect set afterwards changes the shape of the
             // view once more.
             r.camera->SetAspect(2);
             r.camera->WorldToScreenPoint({});
             r.camera->ScreenToWorldPoint({1, 1, 1});
             r.camera->ResetAspect();
             r.camera->SetPixelRect({0, 0, 300, 900});
         }},
        {"target texture", [](Rig& r) { r.camera->SetTargetTexture(std::make_shared<RenderTexture>(64, 32, 24)); }},
        {"custom view, another, then reset",
         [&](Rig& r) {
             // The second custom matrix replaces one whose inverse has already been used by
             // ScreenToWorldPoint, so a kept inverse of the first would be caught. After the reset
             // the rig moves, which must count again because the placement decides the view once
             // more.
             r.camera->SetWorldToCameraMatrix(customView);
             r.camera->ScreenToWorldPoint({1, 1, 1});
             r.camera->SetWorldToCameraMatrix(Matrix4x4::Translate({0, 1, 0}) * customView);
             r.expected.view = Matrix4x4::Translate({0, 1, 0}) * customView;
             r.camera->ScreenToWorldPoint({1, 1, 1});
             r.camera->ResetWorldToCameraMatrix();
             r.expected.view.reset();
             r.rig->SetLocalPosition({0, 0, -2});
         }},
        {"custom view", [&](Rig& r) { r.camera->SetWorldToCameraMatrix(customView), r.expected.view = customView; }},
        {"custom projection, another, then reset",
         [&](Rig& r) {
             r.camera->SetProjectionMatrix(customProjection);
             r.camera->ScreenToWorldPoint({1, 1, 1});
             // Scaling x by 2 after the projection doubles clip x and leaves w alone, so the
             // result clearly differs from the first custom matrix.
             r.camera->SetProjectionMatrix(Matrix4x4::Scale({2, 1, 1}) * customProjection);
             r.expected.projection = Matrix4x4::Scale({2, 1, 1}) * customProjection;
             r.camera->ScreenToWorldPoint({1, 1, 1});
             r.camera->ResetProjectionMatrix();
             r.expected.projection.reset();
             // The field of view has no say while a custom projection is set; changing it after
             // the reset shows that the settings are back in charge.
             r.camera->SetFieldOfView(90);
         }},
        {"custom projection",
         [&](Rig& r) { r.camera->SetProjectionMatrix(customProjection), r.expected.projection = customProjection; }},
        {"copy from another camera",
         [&](Rig& r) {
             // The camera starts with custom matrices of its own, already used in a conversion, so
             // the copy has to replace both them and whatever was derived from them.
             r.camera->SetWorldToCameraMatrix(customView);
             r.camera->SetProjectionMatrix(customProjection);
             r.camera->ScreenToWorldPoint({1, 1, 1});
             auto* source = r.other->GetSceneObject().AddComponent<Camera>();
             source->SetWorldToCameraMatrix(Matrix4x4::Translate({0, 1, 0}) * customView);
             source->SetProjectionMatrix(Matrix4x4::Scale({2, 1, 1}) * customProjection);
             r.camera->CopyFrom(*source);
             r.expected.view = Matrix4x4::Translate({0, 1, 0}) * customView;
             r.expected.projection = Matrix4x4::Scale({2, 1, 1}) * customProjection;
         }},
    };
    // Works out world position and rotation from local values alone, without the transform's own
    // world values, which may be what is stale. Parents multiply from the left because a child's
    // values are applied first. Rotation is gathered separately, so a parent's scale can move the
    // camera but never enters its rotation.
    auto walkedWorld = [](const Transform& t) {
        Matrix4x4 m = Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
        Quaternion q = t.LocalRotation();
        for (const Transform* p = t.Parent(); p; p = p->Parent()) {
            m = Matrix4x4::TRS(p->LocalPosition(), p->LocalRotation(), p->LocalScale()) * m;
            q = p->LocalRotation() * q;
        }
        return std::pair(m.MultiplyPoint3x4({}), q);
    };
    auto expectMatrix = [](const Matrix4x4& a, const Matrix4x4& b) {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_NEAR(a(r, c), b(r, c), 1e-4f) << r << "," << c;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The screen size outlives a case, and one of them turns it to 1920 by 1080, so it is set
        // again before each rig is built.
        Screen::SetResolution(1080, 1920);
        auto make = [](const char* name, Transform* parent, Vector3 p, Vector3 euler) {
            Transform& t = SceneObject::Create(name)->GetTransform();
            t.SetParent(parent, false);
            t.SetLocalPosition(p);
            t.SetLocalEulerAngles(euler);
            return &t;
        };
        Rig r{};
        r.grand = make("Grand", nullptr, {0, 1, 0}, {0, 10, 0});
        r.rig = make("Rig", r.grand, {2, 0, -8}, {5, 0, 0});
        r.other = make("Other", nullptr, {-1, 3, -6}, {0, -20, 0});
        Transform* eye = make("Eye", r.rig, {0, 0.5f, 0}, {0, 0, 3});
        r.camera = eye->GetSceneObject().AddComponent<Camera>();
        const Vector3 worlds[] = {{0, 0, 0}, {1.5f, -1, 3}, {-2, 2, 6}};
        // Uses conversions in both directions and a ray before the change. On a camera that had
        // never been asked anything, there would be no old values to go stale and the case would
        // prove nothing.
        for (Vector3 w : worlds) {
            r.camera->ScreenToWorldPoint(r.camera->WorldToScreenPoint(w));
            r.camera->ScreenPointToRay({10, 20, 0});
        }
        c.change(r);

        const Camera& camera = *r.camera;
        const auto [position, rotation] = walkedWorld(camera.GetTransform());
        // The view is the inverse of the camera's placement with z flipped. The scale is fixed at
        // one, so scaled parents do not stretch the image.
        const Matrix4x4 view = r.expected.view.value_or(Matrix4x4::Scale({1, 1, -1}) *
                                                        Matrix4x4::TRS(position, rotation, Vector3::One()).Inverse());
        const float aspect = camera.Aspect(), size = camera.OrthographicSize();
        // Aspect, size and planes are read after the change, so the projection is compared with
        // the settings as the camera now reports them.
        const Matrix4x4 projection = r.expected.projection.value_or(
            camera.Orthographic()
                ? Matrix4x4::Ortho(-size * aspect, size * aspect, -size, size, camera.NearClipPlane(),
                                   camera.FarClipPlane())
                : Matrix4x4::Perspective(camera.FieldOfView(), aspect, camera.NearClipPlane(), camera.FarClipPlane()));
        expectMatrix(camera.WorldToCameraMatrix(), view);
        expectMatrix(camera.CameraToWorldMatrix(), view.Inverse());
        expectMatrix(camera.ProjectionMatrix(), projection);
        const Rect pixels = camera.PixelRect();
        for (Vector3 w : worlds) {
            const Vector3 v = view.MultiplyPoint3x4(w);
            const Vector4 clip = projection * Vector4(v, 1);
            // Dividing by w gives -1 to 1 across the viewport, which is then mapped onto its pixel
            // rect. With the viewport rect case, x starts at 270 and is 540 wide, so a centred
            // point lands at 270 + (0 + 1) * 0.5 * 540 = 540. The depth is -v.z because points
            // ahead have negative view z.
            const Vector3 screen{pixels.x + (clip.x / clip.w + 1) * 0.5f * pixels.width,
                                 pixels.y + (clip.y / clip.w + 1) * 0.5f * pixels.height, -v.z};
            const Vector3 ours = camera.WorldToScreenPoint(w);
            EXPECT_NEAR(ours.x, screen.x, 1e-2f);
            EXPECT_NEAR(ours.y, screen.y, 1e-2f);
            EXPECT_NEAR(ours.z, screen.z, 1e-4f);
            // Starts from the point computed here rather than from the camera's own answer, so
            // errors in the two directions cannot cancel out.
            const Vector3 back = camera.ScreenToWorldPoint(screen);
            EXPECT_NEAR(back.x, w.x, 2e-3f);
            EXPECT_NEAR(back.y, w.y, 2e-3f);
            EXPECT_NEAR(back.z, w.z, 2e-3f);
        }
        // The roots are gathered first: destroying one destroys its children, later in the list.
        std::vector<SceneObject*> roots;
        for (SceneObject* o : SceneObject::AllObjects())
            if (!o->GetTransform().Parent())
                roots.push_back(o);
        for (SceneObject* root : roots)
            Object::DestroyImmediate(root);
    }
}

TEST_F(CameraTest, ViewportRectLimitsDrawingAndConversions)
{
    auto target = std::make_shared<RenderTexture>(40, 20, 24);
    Camera* camera = AddCamera(target, Color::Green());
    camera->SetRect({0.5f, 0, 0.5f, 1});
    AddSprite(Color::Red(), {0, 0, 0}, 3);
    // The target is painted blue before the render, so pixels the camera leaves alone can be told
    // from those it clears to green or covers with the sprite.
    target->Create();
    target->MutablePixels().Fill(Color::Blue());
    Step();
    EXPECT_EQ(PixelAt(*target, 5, 10), Blue); // left half untouched
    EXPECT_EQ(PixelAt(*target, 30, 10), Red);
    // The right half of a 40 by 20 target is a 20 by 20 square starting at x = 20. Hence the
    // aspect of 1, and the world origin in the middle of the view at 20 + 10 = 30.
    EXPECT_EQ(camera->PixelRect(), Rect(20, 0, 20, 20));
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).x, 30.0f, 1e-4f);
}

TEST_F(CameraTest, MainCameraAndAllCameras)
{
    auto* a = AddCamera(nullptr, Color::Black(), 5, "A");
    auto* b = AddCamera(nullptr, Color::Black(), -1, "B");
    auto* c = AddCamera(nullptr, Color::Black(), 2, "C");
    // Enabled cameras are not enough: without the tag there is no main camera.
    EXPECT_EQ(Camera::Main(), nullptr);
    c->GetSceneObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), c);
    // The list runs by rising depth, -1, 2, 5, and not by the order in which the cameras were
    // added.
    EXPECT_THAT(Camera::AllCameras(), ::testing::ElementsAre(b, c, a));
    // A disabled camera drops out of the list and stops being the main one, though it keeps its
    // tag.
    c->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_THAT(Camera::AllCameras(), ::testing::ElementsAre(b, a));
}

TEST_F(CameraTest, CopyFromTakesSettingsButNotPlacement)
{
    auto target = std::make_shared<RenderTexture>(8, 8, 24);
    Camera* source = AddCamera(target, Color::Red(), 3);
    source->SetCullingMask(0x30);
    source->SetFieldOfView(33);
    SceneObject* o = SceneObject::Create("Copy");
    auto* copy = o->AddComponent<Camera>();
    copy->CopyFrom(*source);
    EXPECT_TRUE(copy->Orthographic());
    EXPECT_EQ(copy->CullingMask(), 0x30u);
    EXPECT_EQ(copy->BackgroundColor(), Color::Red());
    EXPECT_EQ(copy->TargetTexture(), target);
    // The field of view is copied too, although the source is orthographic and does not use it.
    EXPECT_FLOAT_EQ(copy->FieldOfView(), 33);
    EXPECT_EQ(o->GetTransform().Position(), Vector3());
}

class Inverter : public Component {
public:
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override
    {
        // Being static, the shader is defined on the first call and shared by later ones; only the
        // material is made anew for each pass. The function returns one pixel from the source at
        // the same place, with alpha forced to 1.
        static auto shader = Shader::Define("Test/Invert", {2000, {}, [](const BlitContext& c) {
                                                                Color s = c.source->Sample(c.uv.x, c.uv.y);
                                                                return Color(1 - s.r, 1 - s.g, 1 - s.b, 1);
                                                            }});
        Material material(shader);
        Graphics::Blit(source, destination, material);
    }
};

// Counts its calls and never writes to the destination, which is the case where the image has to
// pass through unchanged.
class Watcher : public Component {
public:
    int seen = 0;
    void OnRenderImage(RenderTexture*, RenderTexture*) override { ++seen; }
};

TEST_F(CameraTest, PostPassesReceiveTheImageAndAPassThatWritesNothingLeavesIt)
{
    auto target = std::make_shared<RenderTexture>(10, 10, 24);
    Camera* camera = AddCamera(target, Color::Red());
    auto* watcher = camera->GetSceneObject()->AddComponent<Watcher>();
    Step();
    EXPECT_EQ(watcher->seen, 1);
    EXPECT_EQ(PixelAt(*target, 5, 5), Red);

    camera->GetSceneObject()->AddComponent<Inverter>();
    Step();
    // Red (1, 0, 0) inverts to (0, 1, 1). The watcher is still attached, so this also shows that a
    // pass that writes nothing does not disturb the one that does, and its count goes up to 2.
    EXPECT_EQ(PixelAt(*target, 5, 5), Color32(0, 255, 255, 255));
    EXPECT_EQ(watcher->seen, 2);
}

TEST_F(CameraTest, MeshesUseTheDepthTestWhateverTheirOrder)
{
    auto target = std::make_shared<RenderTexture>(20, 20, 24);
    AddCamera(target, Color::Black());
    auto addQuad = [](Color color, float z) {
        SceneObject* o = SceneObject::Create("Quad");
        o->GetTransform().SetPosition({0, 0, z});
        o->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateQuad(1, 1));
        auto material = std::make_shared<Material>("Unlit/Color");
        material->SetColor(color);
        o->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        return o;
    };
    // Drawn simply in the order added, the far quad would cover this one, so green in the middle
    // shows that depth decides.
    SceneObject* near = addQuad(Color::Green(), 0); // near, added first
    SceneObject* far = addQuad(Color::Red(), 2);
    // At 10 pixels a unit the near quad spans 5 to 15 and the widened far one about 2.5 to 17.5,
    // which leaves pixel 3 to the far quad alone.
    far->GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    Step();
    EXPECT_EQ(PixelAt(*target, 10, 10), Green);
    EXPECT_EQ(PixelAt(*target, 3, 10), Red); // only the far quad reaches here
    EXPECT_EQ(PixelAt(*target, 1, 1), Color32(0, 0, 0, 255));

    // The next render starts from far depth: without the near quad the far one shows in the middle.
    near->SetActive(false);
    Step();
    EXPECT_EQ(PixelAt(*target, 10, 10), Red);
}

// A face's painted layers show over its skin where they are painted and leave it elsewhere; the
// spa's first detail layer is weakened by its factor, and a layer the material lacks draws nothing.
TEST_F(CameraTest, AFacesPaintedLayersAreDrawnOverItsMainTexture)
{
    auto target = std::make_shared<RenderTexture>(20, 20, 24);
    AddCamera(target, Color::Black());
    auto solid = [](Color color) {
        auto texture = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32, false);
        texture->Fill(color);
        // Point filtering keeps the border between painted and unpainted texels sharp; blending
        // would mix the two colours near it.
        texture->SetFilterMode(FilterMode::Point);
        return texture;
    };
    // The first layer is painted on its right half only.
    auto painted = solid(Color(0, 0, 0, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x)
            painted->SetPixel(x, y, Color::Red());
    painted->Apply();
    auto material = std::make_shared<Material>("Unlit/Texture");
    material->SetTexture("_MainTex", solid(Color::White()));
    material->SetTexture("_LayerTex1", painted);
    SceneObject* face = SceneObject::Create("Face");
    // A quad of two units fills the view, so texture columns 0 and 1 cover pixels 0 to 9 and
    // columns 2 and 3 the rest. Pixel 5 is unpainted and pixel 15 painted.
    face->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateQuad(2, 2));
    face->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    Step();
    EXPECT_EQ(PixelAt(*target, 5, 10), White) << "unpainted: the skin";
    EXPECT_EQ(PixelAt(*target, 15, 10), Red) << "painted: the layer over it";

    auto spa = std::make_shared<Material>("CUSTOM/Surface/Rim Wrapped Light Detail (3 Layer) SPA");
    spa->SetTexture("_MainTex", solid(Color::White()));
    spa->SetTexture("_DetailTex1", painted);
    spa->SetFloat("_DetailTex1Factor", 0.5f);
    face->GetComponent<MeshRenderer>()->SetSharedMaterial(spa);
    Step();
    const Color32 half = PixelAt(*target, 15, 10);
    EXPECT_EQ(half.r, 255);
    // Red at factor 0.5 over white gives green 1 * 0.5 + 0 * 0.5 = 0.5, about 128, while red stays
    // at 255 because both colours are full in it.
    EXPECT_NEAR(half.g, 128, 2) << "half strength: half the skin shows through";
    EXPECT_EQ(PixelAt(*target, 5, 10), White);
}

// A hair material's colour takes the hue of its "_Hue" colour by that colour's alpha, its
// saturation and value fixed past their thresholds; without "_Hue" it keeps its own colour.
TEST_F(CameraTest, AHairMaterialIsDrawnInTheHueItIsGiven)
{
    auto target = std::make_shared<RenderTexture>(20, 20, 24);
    AddCamera(target, Color::Black());
    auto material = std::make_shared<Material>("Unlit/Color");
    material->SetColor(Color(0.8f, 0.4f, 0.4f));
    SceneObject* hair = SceneObject::Create("Hair");
    hair->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateQuad(2, 2));
    hair->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    // Saturation below saturMin, and value above lightMax, are multiplied by their ratio and then
    // raised by their add. The natural colour has saturation 0.5 and value 0.8, so limits of 0 and
    // 2 touch neither. In the last case saturation becomes 0.5 * 0 + 1 = 1 and value 0.8 * 0.5 +
    // 0.1 = 0.5, a pure green of 127. The half alpha case mixes the two finished colours: (0.8 +
    // 0.4) / 2 = 0.6, or 153, in red and blue.
    struct Case {
        Color hue;
        float saturMin, saturRatio, saturAdd, lightMax, lightRatio, lightAdd;
        Color32 drawn;
    };
    const Case cases[] = {
        {Color::Clear(), 0, 1, 0, 2, 1, 0, Color32(204, 102, 102, 255)},            // no hue: its own colour
        {Color(0, 0, 1, 0), 0, 1, 0, 2, 1, 0, Color32(204, 102, 102, 255)},         // alpha 0: the natural colour
        {Color(0, 0, 1, 1), 0, 1, 0, 2, 1, 0, Color32(102, 102, 204, 255)},         // blue, as saturated and light
        {Color(0, 0, 1, 0.5f), 0, 1, 0, 2, 1, 0, Color32(153, 102, 153, 255)},      // half way there
        {Color(0, 1, 0, 1), 0.6f, 0, 1, 0.5f, 0.5f, 0.1f, Color32(0, 127, 0, 255)}, // saturated, darkened
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.drawn));
        // Only the first case fails this test and leaves "_Hue" unset. It has to stay first, since
        // the material is shared and nothing takes the property away again. The second case passes
        // through its blue, so it covers a hue that is set but has alpha 0.
        if (c.hue.a > 0 || c.hue.b > 0)
            material->SetColor("_Hue", c.hue);
        material->SetFloat("_SaturMin", c.saturMin);
        material->SetFloat("_SaturRatio", c.saturRatio);
        material->SetFloat("_SaturAdd", c.saturAdd);
        material->SetFloat("_LightMax", c.lightMax);
        material->SetFloat("_LightRatio", c.lightRatio);
        material->SetFloat("_LightAdd", c.lightAdd);
        Step();
        const Color32 drawn = PixelAt(*target, 10, 10);
        EXPECT_NEAR(drawn.r, c.drawn.r, 2);
        EXPECT_NEAR(drawn.g, c.drawn.g, 2);
        EXPECT_NEAR(drawn.b, c.drawn.b, 2);
    }
}

TEST_F(CameraTest, ScreenCaptureIsTheScreensSizeWithEveryScreenCamera)
{
    Screen::SetResolution(32, 48);
    AddCamera(nullptr, Color::Blue());
    AddSprite(Color::Red(), {0, 0, 0});
    Testing::TempFolder folder;
    auto path = folder.Path() / "shot.png";
    // No Step comes before this, so the capture has to render the screen's cameras itself.
    ASSERT_TRUE(ScreenCapture::CaptureToPng(path));
    auto bytes = Files::ReadAllBytes(path);
    ASSERT_TRUE(bytes);
    auto image = ImageCodec::Decode(*bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 32);
    EXPECT_EQ(image->height, 48);
    // Pixels are stored row by row, so 24 * 32 + 16 is row 24, column 16, the middle of the 32 by
    // 48 image. Index 0 is a corner, outside the sprite.
    EXPECT_EQ(image->pixels[24 * 32 + 16], Red);
    EXPECT_EQ(image->pixels[0], Blue);
}

TEST_F(CameraTest, ScreenResolutionIsASettingThatEndsWithTheRuntime)
{
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    Screen::SetResolution(300, 200);
    // A value the restart must replace: the later check for a dpi above zero would fail if this
    // one survived.
    Screen::SetDpi(0);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 300, 200));
    Restart();
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_GT(Screen::Dpi(), 0.0f);
    // A size with a zero side is refused with a logged error, and the resolution in force stays as
    // it was.
    Screen::SetResolution(0, 10);
    EXPECT_TRUE(Log().Contains(LogType::Error, "refused"));
    EXPECT_EQ(Screen::Width(), 1080);
}

// Records which camera was rendering each time its object was about to be drawn.
class RenderWitness : public Component {
public:
    // Gets one entry for each camera that draws the object, in drawing order. The pointers are not
    // owned and serve only for comparison.
    std::vector<Camera*> seen;
    void OnWillRenderObject() override { seen.push_back(Camera::Current()); }
};

TEST_F(CameraTest, TheCurrentCameraIsTheOneRenderingAndNoneOutsideARender)
{
    Camera* first = AddCamera(std::make_shared<RenderTexture>(8, 8, 24), Color::Green());
    Camera* second = AddCamera(std::make_shared<RenderTexture>(8, 8, 24), Color::Blue());
    // A higher depth makes this camera render second, which fixes the order of the two recorded
    // entries.
    second->SetDepth(1);
    auto* witness = AddSprite(Color::Red(), {0, 0, 0})->GetSceneObject()->AddComponent<RenderWitness>();
    Step();
    EXPECT_THAT(witness->seen, ::testing::ElementsAre(first, second));
    EXPECT_EQ(Camera::Current(), nullptr);
}

} // namespace
