/*
 * Checks the list components that clone an item template for each data value, without starting an
 * application. Item keeps its string as both value and id, so the content and order of a list can
 * be read back from its views. The same item type is then used in a list whose items carry
 * GoToggle and in one whose items carry Engine::Toggle under a ToggleGroup, to see which toggles
 * are on and which selection events are raised.
 */
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventData.h"
#include "framework/scenes/GenericViewList.h"
#include "tests/framework/core/FrameworkTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;

namespace {

class Item : public Engine::Component, public IGenericListData<std::string>, public IIdentifiable<std::string> {
public:
    void SetData(std::string data) override { value = std::move(data); }
    std::string GetId() const override { return value; }
    // Equal data means equal id, so a list holding "x" twice has two views that answer to "x", and
    // a lookup returns the first match.
    bool Identify(const std::string& other) const override { return value == other; }
    std::string value;
};
// An item view that cannot be found by id.
class PlainItem : public Item {
public:
    bool Identify(const std::string&) const override { return false; }
};
const Engine::TypeRegistrar<Item, Engine::Component> s_item("TestListItem");
const Engine::TypeRegistrar<PlainItem, Engine::Component> s_plain("TestListPlainItem");

using List = GenericViewList<Item, std::string>;
using ToggleList = GoToggleViewList<Item, std::string>;

class GenericViewListTest : public Testing::FrameworkTest {
protected:
    // The list parameter is there so that L can be deduced and callers name just the item
    // component. A ToggleList needs a GoToggle on its items, so its template gets one. The
    // template stays inactive because it is a pattern to clone, not an item of the list.
    template <class Component, class L> Engine::SceneObject* Template(const std::string& name, L& list)
    {
        Engine::SceneObject* templ = Engine::SceneObject::Create(name);
        templ->AddComponent<Component>();
        if (std::is_same_v<L, ToggleList>)
            templ->AddComponent<GoToggle>();
        templ->SetActive(false);
        (void)list;
        return templ;
    }
    static std::vector<std::string> Names(const List& list)
    {
        std::vector<std::string> names;
        for (Item* item : list.ItemList())
            names.push_back(item->GetSceneObject()->Name() + "=" + item->value);
        return names;
    }
};

TEST_F(GenericViewListTest, TheFirstItemComesFromItsOwnTemplateAndSetItemsReplacesTheRest)
{
    auto* list = Engine::SceneObject::Create("List")->AddComponent<List>();
    list->templateDataFirst.itemTemplate = Template<PlainItem>("First", *list);
    list->templateData.itemTemplate = Template<Item>("Regular", *list);
    list->AddItems({"a", "b", "c", "d", "e"});
    // Five items shrink to three. The first slot keeps its own template, and "x" is passed twice
    // so that the lookup by id has two candidates.
    list->SetItems({"x", "y", "x"});
    EXPECT_THAT(Names(*list), testing::ElementsAre("First(Clone)=x", "Regular(Clone)=y", "Regular(Clone)=x"));
    // The first view answers to no id, so the first match is the third item.
    EXPECT_EQ(list->GetItemIndexById("x"), 2);
    EXPECT_EQ(list->GetItemById("nobody"), nullptr);
    // With three items the valid indexes are 0 to 2, so -1 and 3 lie just outside both ends. Both
    // calls must leave the list unchanged.
    list->RemoveItemAt(-1);
    list->RemoveItemAt(3);
    EXPECT_EQ(list->ItemList().size(), 3u);
    list->RemoveItemById("y");
    EXPECT_THAT(Names(*list), testing::ElementsAre("First(Clone)=x", "Regular(Clone)=x"));
}

TEST_F(GenericViewListTest, WithoutTheApplicationPlacedItemsAreNotAdopted)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("List");
    // The object stays inactive until the callback and the placed items are set, so that
    // activating it is the moment at which the list could adopt them.
    object->SetActive(false);
    auto* list = object->AddComponent<List>();
    std::vector<std::string> added;
    list->ItemAddedAction = [&](Item* item) { added.push_back(item->GetSceneObject()->Name()); };
    for (const char* name : {"P1", "P2"}) {
        Engine::SceneObject* placed = Engine::SceneObject::Create(name);
        placed->AddComponent<Item>();
        list->itemObjects.emplace_back(placed);
    }
    // Adopting asks the application's asset service; a bare list without one adopts nothing.
    object->SetActive(true);
    EXPECT_TRUE(added.empty());
}

TEST_F(GenericViewListTest, AGoToggleListKeepsOneItemOnAndReportsWhenAsked)
{
    auto* list = Engine::SceneObject::Create("List")->AddComponent<ToggleList>();
    list->templateData.itemTemplate = Template<Item>("Regular", *list);
    list->AddItems({"a", "b", "c"});
    int selected = 0;
    list->ToggleSelectedEvent.Subscribe([&](Item*) { ++selected; });
    // Reads the toggles on the item objects themselves, so the checks cover what the items show
    // and not just the index the list remembers.
    auto on = [&] {
        std::vector<bool> states;
        for (auto& object : list->itemObjects)
            states.push_back(object->GetComponent<GoToggle>()->IsOn());
        return states;
    };
    // The second argument decides whether the event is raised. Selecting 2 and then 0 counts twice
    // and must switch item 2 off again; the later call with false moves the selection but leaves
    // the count at 2.
    list->SelectItemByIndex(2, true);
    list->SelectItemByIndex(0, true);
    EXPECT_THAT(on(), testing::ElementsAre(true, false, false));
    EXPECT_EQ(selected, 2);
    list->SelectItemByIndex(1, false);
    EXPECT_EQ(selected, 2);
    // A tap flips the tapped toggle and selects its item.
    list->itemObjects[2]->GetComponent<GoToggle>()->DoOnClick();
    EXPECT_THAT(on(), testing::ElementsAre(false, false, true));
    EXPECT_EQ(list->SelectedItem()->value, "c");
    // Clears the selection altogether: the index goes to -1 and, unlike after a selection, no
    // toggle stays on.
    list->ResetSelected();
    EXPECT_EQ(list->SelectedIndex(), -1);
    EXPECT_THAT(on(), testing::ElementsAre(false, false, false));
}

} // namespace

namespace {

using GroupList = Vostrel::ToggleViewList<Item, std::string>;

TEST_F(GenericViewListTest, AToggleGroupListReportsSelectionAndUnselectionByItsGroupRule)
{
    for (bool allowOff : {false, true}) {
        Engine::SceneObject* object = Engine::SceneObject::Create("List");
        object->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(allowOff);
        auto* list = object->AddComponent<GroupList>();
        Engine::SceneObject* templ = Engine::SceneObject::Create("Regular");
        templ->AddComponent<Item>();
        templ->AddComponent<Engine::Toggle>();
        templ->SetActive(false);
        list->templateData.itemTemplate = templ;
        list->AddItems({"a", "b"});
        std::vector<std::string> events;
        list->ToggleSelectedEvent.Subscribe([&](Item* item) { events.push_back("selected " + item->value); });
        list->ToggleUnSelectedEvent.Subscribe([&](Item* item) { events.push_back("unselected " + item->value); });
        auto tap = [&](int index) {
            Engine::PointerEventData data;
            list->itemObjects[static_cast<size_t>(index)]->GetComponent<Engine::Toggle>()->OnPointerClick(data);
        };
        // Selects a silently, so that the events below come from the taps alone. The first tap
        // moves the selection from a to b; the second hits b while it is already on.
        list->SelectItemByIndex(0, false);
        EXPECT_TRUE(events.empty());
        tap(1);
        tap(1);
        if (allowOff) {
            // Switching to b lets a go off first, which a group that allows all off reports.
            EXPECT_EQ(events, (std::vector<std::string>{"unselected a", "selected b", "unselected b"}));
            EXPECT_EQ(list->SelectedIndex(), -1);
        } else {
            // A group that must keep one toggle on reports nothing when a gives way to b, and the
            // second tap leaves b on, so there is one event and the index stays 1.
            EXPECT_EQ(events, (std::vector<std::string>{"selected b"}));
            EXPECT_EQ(list->SelectedIndex(), 1);
        }
    }
}

} // namespace
