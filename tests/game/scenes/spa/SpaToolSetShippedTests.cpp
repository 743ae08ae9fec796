// The spa tool sets the game ships: every step's set with tools builds from its template with the
// generated placeholder art, and each tool has what it reads (picture, marked point, drag layer,
// shadow, masks, bar and outlet).

#include "game/scenes/spa/GameSpaNozzleItemView.h"
#include "game/scenes/spa/SpaDragTools.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/model/spa/SpaCategory.h"
#include "studio/core/WeppLoad.h"
#include "tests/studio/characters/ShippedRoleSupport.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Game;

namespace {

using SpaToolSetShippedTest = Testing::ShippedRoleTest;

// Builds the tool set of each listed step from its shipped template, lets it start for one frame,
// and checks that the references its tools read are filled in. The tools are found through their
// common base, SpaDragButton, and then sorted by dynamic cast, so each kind gets the checks for
// its own fields. What the face tools have in common, two masks and a shadow, is checked in one
// template function that needs only those member names. Each set is destroyed before the next is
// built, and the log is searched for missing resources once at the end.
template <class Tool> void ExpectFaceTool(const Tool& tool, const std::string& set)
{
    EXPECT_NE(tool.brushMask, nullptr) << set;
    EXPECT_NE(tool.canvasMask, nullptr) << set;
    EXPECT_NE(tool.m_Shadow.Get(), nullptr) << set;
}

TEST_F(SpaToolSetShippedTest, EveryToolSetBuildsWithItsToolsAndTheirArt)
{
    // One row per step: the step, which also gives the template's name, and the number of drag
    // tools its set must hold.
    struct Expected {
        SpaCategory step;
        int tools;
    };
    // The nose strip's set is checked with its step.
    const std::vector<Expected> sets = {
        {SpaCategory::Cleanser, 1}, {SpaCategory::Mask, 1},      {SpaCategory::Pimple, 2}, {SpaCategory::Steam, 1},
        {SpaCategory::Pouch, 1},    {SpaCategory::Concealer, 1}, {SpaCategory::Perfume, 1}};
    for (const Expected& expected : sets) {
        // The path comes from the step through the same lookup for each row, so a wrong name shows
        // up here as a set that does not build.
        const std::string name = SpaCategoryExtensions::GetPlantName(expected.step);
        Engine::SceneObject* set = Quorvane::WeppLoad::Instantiate(Quorvane::WeppLoad::LoadTemplate(name), nullptr,
                                                                   Quorvane::WeppLoad::TransStayOption::Non);
        ASSERT_NE(set, nullptr) << name;
        Step(); // the tools start
        const auto tools = set->GetComponentsInChildren<SpaDragButton>(true);
        // An exact count, so an extra tool fails as well as a lost one. It is compared before the
        // loop because a set with no tools would pass the loop without one check.
        ASSERT_EQ(static_cast<int>(tools.size()), expected.tools) << name;
        for (SpaDragButton* tool : tools) {
            // This one is an assertion because the picture is reached through the icon just below;
            // the two checks after it can fail without stopping the test.
            ASSERT_NE(tool->m_Icon.Get(), nullptr) << name;
            EXPECT_NE(tool->m_IconPos.Get(), nullptr) << name;
            EXPECT_NE(tool->m_DragRoot.Get(), nullptr) << name;
            const auto* picture = tool->m_Icon->GetSceneObject().GetComponent<Engine::Image>();
            ASSERT_NE(picture, nullptr) << name;
            EXPECT_NE(picture->GetSprite(), nullptr) << name << ": the picture's sprite ships";
            // The kinds are tried one after another and the first match takes the tool. A kind
            // that matches none of them gets only the common checks above.
            if (auto* cleanser = dynamic_cast<SpaCleanserButton*>(tool)) {
                ExpectFaceTool(*cleanser, name);
                // One class serves two sets, so the category stored in the template is what tells
                // the foam tool from the mask tool.
                EXPECT_EQ(cleanser->m_category, expected.step) << "the cleanser's tool also spreads the mask";
                // Only the mask's set carries a mask control; the cleanser's set is not asked for
                // one.
                if (expected.step == SpaCategory::Mask) {
                    EXPECT_TRUE(static_cast<bool>(cleanser->m_MaskControl)) << "the mask control hears its releases";
                }
            } else if (auto* pimple = dynamic_cast<SpaPimpleButton*>(tool)) {
                ExpectFaceTool(*pimple, name);
                EXPECT_NE(pimple->singleEffectParticle.Get(), nullptr) << "the burst under the set";
            } else if (auto* concealer = dynamic_cast<SpaConcealerButton*>(tool)) {
                ExpectFaceTool(*concealer, name);
                EXPECT_NE(concealer->m_Particle.Get(), nullptr);
            } else if (auto* pouch = dynamic_cast<SpaPouchButton*>(tool)) {
                ExpectFaceTool(*pouch, name);
            } else if (auto* steam = dynamic_cast<SpaSteamButton*>(tool)) {
                EXPECT_NE(steam->m_Progress.Get(), nullptr);
                EXPECT_NE(steam->m_ParticlePos.Get(), nullptr);
                // The steamer needs two pictures, one for when it is held and one for when it
                // rests.
                EXPECT_NE(steam->m_Spirte_Drag, nullptr);
                EXPECT_NE(steam->m_Spirte_Normal, nullptr);
            } else if (auto* perfume = dynamic_cast<SpaPerfumeButton*>(tool)) {
                EXPECT_NE(perfume->m_Progress.Get(), nullptr);
                EXPECT_NE(perfume->m_ParticlePos.Get(), nullptr);
            }
        }
        // Gathers the categories of the pimple tools alone. For the other steps the list is empty
        // and goes unused.
        const auto tags = [&] {
            std::vector<SpaCategory> out;
            for (SpaDragButton* tool : tools)
                if (auto* pimple = dynamic_cast<SpaPimpleButton*>(tool))
                    out.push_back(pimple->m_category);
            return out;
        }();
        if (expected.step == SpaCategory::Pimple) {
            // Needle and swab share one class and differ by category, so two needles would pass
            // the count above but not this. Their order in the hierarchy does not matter.
            EXPECT_THAT(tags, testing::UnorderedElementsAre(SpaCategory::Pimple, SpaCategory::PimpleSwab));
        }
        Engine::Object::Destroy(set);
        // The frame lets the destruction take effect, so the next set is built without the old one
        // beside it.
        Step();
    }
    // A missing resource is noted in the log and does not stop the build, so one search after the
    // loop covers the whole run of sets.
    EXPECT_FALSE(Log().ContainsAny("no resource")) << "every path the sets name ships";
    // These two are asked for directly by path and not through a set's fields.
    EXPECT_NE(Quorvane::WeppLoad::LoadAsset<Engine::Texture2D>("spa_tools/water_erase"), nullptr);
    EXPECT_NE(Quorvane::WeppLoad::LoadAsset<Engine::Material>(GameSpaNozzleItemView::WaterMaterial), nullptr)
        << "the nozzle's wet look ships";
}

} // namespace
