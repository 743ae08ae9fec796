/*
 * Exercises materials from three sides: a Material used directly, the instances a MeshRenderer
 * hands out, and materials, textures and sprites built from files. The last two tests load meshes
 * the same way and check what is kept and what is dropped from a faulty file. Each loading test
 * writes its assets under a temporary folder's Resources directory, then points Application at
 * that folder before its first Resources::Load. Names passed to Load are relative to Resources and
 * carry no extension. Messages from loading are read through the fixture's Log().
 */
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(Material, PropertiesByNameAndId)
{
    Material m("Standard");
    EXPECT_EQ(m.RenderQueue(), 2000);
    EXPECT_TRUE(m.HasProperty("_Glossiness")); // declared by the shader
    EXPECT_FALSE(m.HasProperty("_Hue"));
    EXPECT_EQ(m.GetColor(), Color::White());
    m.SetColor("_Hue", Color(0.1f, 0.2f, 0.3f, 1));
    // Written by numeric id here and read back by name below, so both forms must reach the same
    // value.
    m.SetFloat(Shader::PropertyToID("_SaturMin"), 0.25f);
    m.SetInt("_Steps", 3);
    m.SetVector("_Offset", {1, 2, 3, 4});
    auto tex = std::make_shared<Texture2D>(2, 2);
    m.SetTexture("_LayerTex1", tex);
    EXPECT_TRUE(m.HasProperty("_Hue"));
    EXPECT_EQ(m.GetColor("_Hue"), Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_FLOAT_EQ(m.GetFloat("_SaturMin"), 0.25f);
    EXPECT_EQ(m.GetInt("_Steps"), 3);
    // An int property can also be read as a float: the 3 stored above comes back as 3.0.
    EXPECT_FLOAT_EQ(m.GetFloat("_Steps"), 3.0f);
    EXPECT_EQ(m.GetVector("_Offset"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.GetTexture("_LayerTex1"), tex);
    // Asking for a texture that was never set gives null and does not fail.
    EXPECT_EQ(m.GetTexture("_Missing"), nullptr);
    m.SetRenderQueue(3100);
    EXPECT_EQ(m.RenderQueue(), 3100);
    // No tag is set in this test; this value is expected once the queue stands at 3100.
    EXPECT_EQ(m.GetTag("RenderType"), "Transparent");
    m.EnableKeyword("_EMISSION");
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    m.DisableKeyword("_EMISSION");
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
}

TEST(Material, CopiesAreIndependentAndUnknownShadersFallBack)
{
    auto original = std::make_shared<Material>("Unlit/Color");
    original->SetFloat("_Now", 1);
    // The copy has its own property values but points at the same shader object, which the last
    // check of this block compares by pointer.
    auto copy = Material::Copy(*original);
    copy->SetFloat("_Now", 2);
    EXPECT_FLOAT_EQ(original->GetFloat("_Now"), 1);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Now"), 2);
    EXPECT_EQ(copy->GetShader(), original->GetShader());

    // The capture has to exist before the lookups below, because the error they log is checked
    // afterwards.
    LogCapture log;
    EXPECT_EQ(Shader::Find("CUSTOM/Nothing"), nullptr);
    // Find answers null for an unknown name, while a Material made with that name still gets a
    // usable shader, so its GetShader() can be followed here.
    Material fallback("CUSTOM/Nothing");
    EXPECT_EQ(fallback.GetShader()->Name(), "Hidden/Internal-Colored");
    EXPECT_TRUE(log.Contains(LogType::Error, "CUSTOM/Nothing"));
    auto defined = Shader::Define("CUSTOM/Toon/Transparent", {3000, {"_MainTex"}, {}});
    EXPECT_EQ(Shader::Find("CUSTOM/Toon/Transparent"), defined);
}

// Adds nothing of its own; set-up and Log() come from the base fixture.
class RendererMaterialTest : public Testing::RenderTest {};

TEST_F(RendererMaterialTest, InstanceMaterialsLeaveTheSharedOneAlone)
{
    auto shared = std::make_shared<Material>("Standard");
    shared->SetName("color_002");
    auto* a = SceneObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = SceneObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first GetMaterial call gives this renderer its own material in place of the shared one
    // and adds " (Instance)" to the name. Later calls must return that same pointer, or changes
    // made through an earlier one would be lost.
    auto own = a->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->Name(), "color_002 (Instance)");
    EXPECT_EQ(a->GetMaterial(), own); // made once
    own->SetColor(Color::Red());
    EXPECT_EQ(shared->GetColor(), Color::White());
    // Only SharedMaterial() is asked of b here, which makes no instance, so b still holds the
    // original pointer.
    EXPECT_EQ(b->SharedMaterial(), shared);
    // Instances are made per slot, not per material: the same shared pointer in two slots gives
    // two different instances, and an empty slot stays null.
    b->SetSharedMaterials({shared, shared, nullptr});
    auto all = b->GetMaterials();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NE(all[0], all[1]);
    EXPECT_EQ(all[2], nullptr);
}

TEST_F(RendererMaterialTest, TexturesSpritesAndMaterialsLoadFromResourcesAndSceneFiles)
{
    Testing::TempFolder assets;
    auto root = assets.Path() / "Resources";
    ASSERT_TRUE(Files::CreateDirectories(root / "icons"));
    // Width and height differ so that swapping them would show. In a 4 by 2 image, pixel (3, 1)
    // checked below is the last column of the last row.
    Texture2D star(4, 2);
    star.Fill(Color::Red());
    ASSERT_TRUE(Files::WriteAllBytes(root / "icons" / "star.png", star.EncodeToPNG()));
    // The material names its texture by the same resource path the test loads, so its
    // MainTexture() can be compared by pointer with the texture loaded below.
    ASSERT_TRUE(Files::WriteAllText(root / "glow.mat",
                                    R"({"shader": "Unlit/Transparent", "textures": {"_MainTex": "icons/star"},
                                        "floats": {"_Now": 0.5}, "colors": {"_Color": [0, 1, 0, 1]}})"));
    Application::SetAssetsPath(assets.Path().string());

    auto texture = Resources::Load<Texture2D>("icons/star");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->ResourcePath(), "icons/star");
    EXPECT_EQ(texture->GetPixel(3, 1), Color::Red());
    auto sprite = Resources::Load<Sprite>("icons/star");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture(), texture); // the same shared texture
    // With nothing but the image to go by, the sprite covers the whole texture: 4 by 2 from the
    // origin.
    EXPECT_EQ(sprite->GetRect(), Rect(0, 0, 4, 2));
    auto material = Resources::Load<Material>("glow");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetShader()->Name(), "Unlit/Transparent");
    EXPECT_EQ(material->MainTexture(), texture);
    EXPECT_FLOAT_EQ(material->GetFloat("_Now"), 0.5f);

    SceneObject* o =
        SceneFile::BuildObject(nlohmann::json::parse(R"({"name": "Star", "components": [{"type": "SpriteRenderer",
            "fields": {"sprite": "icons/star", "color": [1, 1, 1, 0.5], "sortingOrder": 4}}]})"),
                               nullptr, "test");
    ASSERT_TRUE(o);
    auto* renderer = o->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(renderer);
    // Pointer equality again: the scene file's "sprite" path leads to the sprite already loaded
    // above, not to a second one.
    EXPECT_EQ(renderer->GetSprite(), sprite);
    EXPECT_EQ(renderer->SortingOrder(), 4);
    // Writing the object gives back the resource path it was built from, so a scene survives being
    // read and written.
    EXPECT_EQ(SceneFile::Write(*o)["components"][0]["fields"]["sprite"], "icons/star");
}

TEST_F(RendererMaterialTest, MeshFilesCarryTheirBlendShapesAndRefuseMismatchedOnes)
{
    Testing::TempFolder assets;
    ASSERT_TRUE(Files::CreateDirectories(assets.Path() / "Resources"));
    // With three vertices a shape needs three deltas. "smile" and "wide" have them; "short" has
    // one and is refused with an error; "none" has no deltas and is passed over with a warning.
    ASSERT_TRUE(Files::WriteAllText(assets.Path() / "Resources" / "face.mesh",
                                    R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2],
                                        "blendShapes": [{"name": "smile", "deltas": [[0, 1, 0], [0, 1, 0], [0, 1, 0]]},
                                                        {"name": "short", "deltas": [[0, 1, 0]]},
                                                        {"name": "none"},
                                                        {"name": "wide", "weight": 50,
                                                         "deltas": [[-1, 0, 0], [1, 0, 0], [0, 0, 0]]}]})"));
    Application::SetAssetsPath(assets.Path().string());

    auto mesh = Resources::Load<Mesh>("face");
    ASSERT_TRUE(mesh);
    // Dropped shapes leave no gap in the numbering: "wide" is fourth in the file but has index 1
    // in the mesh.
    ASSERT_EQ(mesh->BlendShapeCount(), 2);
    EXPECT_EQ(mesh->GetBlendShapeName(0), "smile");
    EXPECT_EQ(mesh->GetBlendShapeIndex("wide"), 1);
    // The deltas are stored as written: the weight of 50 does not scale the 1 down.
    EXPECT_EQ(mesh->GetBlendShapeDeltas(1)[1], Vector3(1, 0, 0));
    EXPECT_TRUE(Log().Contains(LogType::Error, "blend shape 'short' has 1 offsets for 3 vertices"));
    EXPECT_TRUE(Log().Contains(LogType::Warning, "a blend shape without offsets is skipped"));
}

TEST_F(RendererMaterialTest, AMeshMemberOfTheWrongKindIsToldAndLeftOut)
{
    Testing::TempFolder assets;
    ASSERT_TRUE(Files::CreateDirectories(assets.Path() / "Resources"));
    // "uv" is an array with one bad entry, a string where a number belongs, and "colors" is not an
    // array at all.
    ASSERT_TRUE(Files::WriteAllText(assets.Path() / "Resources" / "hand.mesh",
                                    R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2],
                                        "uv": [["x", 0], [1, 0], [0, 1]], "colors": "red"})"));
    Application::SetAssetsPath(assets.Path().string());

    auto mesh = Resources::Load<Mesh>("hand");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->VertexCount(), 3);
    // One bad entry drops the whole member, including its two good pairs, while the vertices still
    // load.
    EXPECT_TRUE(mesh->Uv().empty());
    // Exactly one warning for each bad member, so the bad uv entry is not reported more than once.
    EXPECT_EQ(Log().Count(LogType::Warning), 2u);
    EXPECT_TRUE(Log().Contains(LogType::Warning, "hand.mesh: \"uv\" does not hold what a mesh's uv hold"));
    EXPECT_TRUE(Log().Contains(LogType::Warning, "hand.mesh: \"colors\" does not hold what a mesh's colors hold"));
}

} // namespace
