/*
 * Keeps two parallel lists, the item views and their scene objects, where one index names the same
 * item in both. A new item is instantiated, checked for its view, entered in both lists and passed
 * to OnItemAdded, and only then receives its data; removal calls OnItemRemoved first, then
 * destroys the object and erases both entries. The two selecting lists hang their toggle listeners
 * on these hooks and store the selection as an index, with -1 for none. The group-based one learns
 * of a selection from the toggle's change notice, while the other sets the toggles itself.
 */
#pragma once

// A component that builds and keeps a row of item views under its own object: each item is an
// instance of a template (a separate template may serve for the first item), found on the
// instance as a component or interface of TItemView, given a data record, found again by an id
// and removed with its object. ToggleViewList adds single selection over a toggle group on the
// list's object; GoToggleViewList over each item's GoToggle. Items placed in the scene data are
// adopted when the list wakes. Errors go to the "GenericViewList" and "ToggleViewList" logger
// modules. Main thread only.

#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/core/CoreLogger.h"
#include "framework/kernel/GameApplication.h"
#include "framework/scenes/ModalViews.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Vostrel {

// A template comes from the scene reference or from a loaded asset; a path alone does not count
// until Awake or LoadTemplate has loaded it.
struct TemplateData {
    Engine::Ref<Engine::SceneObject> itemTemplate;
    std::shared_ptr<Engine::TemplateAsset> loadedTemplate;
    std::string itemTemplatePath;
    bool HasTemplate() const { return itemTemplate || loadedTemplate; }
};

template <class T> class IGenericListData {
public:
    virtual ~IGenericListData() = default;
    virtual void SetData(T data) = 0;
};

// The id lookup asks Identify and does not compare GetId itself, so the view decides what counts
// as a match.
template <class T> class IIdentifiable {
public:
    virtual ~IIdentifiable() = default;
    virtual T GetId() const = 0;
    virtual bool Identify(const T& other) const = 0;
};

// TItemView must be a polymorphic type where items are given data or looked up by id, because both
// use dynamic_cast on it.
template <class TItemView, class TData = std::any, class TId = std::string>
class GenericViewList : public Engine::Component {
public:
    void Awake() override
    {
        GameApplication* app = GameApplication::Instance();
        if (!app)
            return;
        _assetManager = app->AssetManager();
        // A template set by reference wins over a path, and a record with neither is passed over
        // without an error.
        for (TemplateData* record : {&templateDataFirst, &templateData})
            if (!record->HasTemplate() && !record->itemTemplatePath.empty())
                record->loadedTemplate = Load(record->itemTemplatePath);
        // Items added before Awake are already in both lists; adopting itemObjects then would
        // enter them twice.
        if (!_itemList.empty())
            return;
        for (auto& object : itemObjects) {
            TItemView* view = object ? object->template GetComponent<TItemView>() : nullptr;
            // A null view is kept so that the index still matches itemObjects; the id lookup skips
            // it, since dynamic_cast of null gives null.
            _itemList.push_back(view);
            OnItemAdded(view, object.Get());
        }
    }
    void OnDestroy() override
    {
        // Runs while ItemRemovedAction is still set, so it hears of each item; clearing the
        // actions afterwards releases whatever they captured.
        Reset();
        ItemAddedAction = nullptr;
        ItemRemovedAction = nullptr;
    }

    void LoadTemplate(const std::string& path)
    {
        // The same path is not loaded again while a template is at hand; after a failed load with
        // no itemTemplate set, a repeated call tries once more.
        if (path == templateData.itemTemplatePath && templateData.HasTemplate())
            return;
        if (GameApplication* app = GameApplication::Instance())
            _assetManager = app->AssetManager();
        templateData.itemTemplatePath = path;
        templateData.loadedTemplate = Load(path);
    }
    Engine::SceneObject* AddItemGo()
    {
        // The first template serves whenever the list is empty, so again after a Reset. Three
        // records added to an empty list use templateDataFirst once and templateData twice;
        // without a first template, templateData serves for all three.
        const TemplateData& record =
            _itemList.empty() && templateDataFirst.HasTemplate() ? templateDataFirst : templateData;
        if (Engine::SceneObject* object = record.itemTemplate.Get())
            return Engine::Instantiate(*object);
        if (record.loadedTemplate)
            return Engine::Instantiate(record.loadedTemplate);
        CoreLogger::LogError("GenericViewList", "AddItemGo has no template");
        return nullptr;
    }
    TItemView* AddItem()
    {
        Engine::SceneObject* object = AddItemGo();
        if (!object)
            return nullptr;
        object->GetTransform().SetParent(&GetTransform(), false);
        object->SetActive(true);
        TItemView* view = object->template GetComponent<TItemView>();
        if (!view) {
            CoreLogger::LogError("GenericViewList", "AddItem " + object->Name() + " missing component " +
                                                        std::string(typeid(TItemView).name()));
            // The instance is in neither list yet, so it is destroyed here; otherwise it would
            // stay under this object with no entry to remove it by.
            Engine::Object::Destroy(object);
            return nullptr;
        }
        _itemList.push_back(view);
        itemObjects.emplace_back(object);
        // Both lists are filled before the hook, so a subclass can already find the item by its
        // index or object.
        OnItemAdded(view, object);
        return view;
    }
    TItemView* AddItem(const TData& data)
    {
        // ItemAddedAction has run by the time SetData is called, so it sees the view without its
        // data. A null view from a failed AddItem and a view without the matching IGenericListData
        // both skip SetData.
        TItemView* view = AddItem();
        if (auto* receiver = dynamic_cast<IGenericListData<TData>*>(view))
            receiver->SetData(data);
        return view;
    }
    void SetItems(const std::vector<TData>& records)
    {
        Reset();
        AddItems(records);
    }
    void AddItems(const std::vector<TData>& records)
    {
        for (const TData& record : records)
            AddItem(record);
    }
    int GetItemIndexById(const TId& id) const
    {
        // With duplicate ids the first item wins.
        for (size_t i = 0; i < _itemList.size(); ++i)
            if (auto* identifiable = dynamic_cast<IIdentifiable<TId>*>(_itemList[i]);
                identifiable && identifiable->Identify(id))
                return static_cast<int>(i);
        return -1;
    }
    TItemView* GetItemById(const TId& id) const
    {
        int index = GetItemIndexById(id);
        return index < 0 ? nullptr : _itemList[static_cast<size_t>(index)];
    }
    void RemoveItemById(const TId& id)
    {
        if (int index = GetItemIndexById(id); index >= 0)
            RemoveItemAt(index);
    }
    void RemoveItemAt(int index)
    {
        if (index < 0 || index >= static_cast<int>(_itemList.size()))
            return;
        const auto at = static_cast<size_t>(index);
        Engine::SceneObject* object = itemObjects[at].Get();
        // Called before the object is destroyed and the entries are erased, so a subclass can
        // still reach the components and drop its listeners.
        OnItemRemoved(_itemList[at], object);
        if (object)
            Engine::Object::Destroy(object);
        // Later items move down by one: after removing index 1 of four, the former 2 and 3 are
        // found at 1 and 2.
        _itemList.erase(_itemList.begin() + index);
        itemObjects.erase(itemObjects.begin() + index);
    }
    void Reset()
    {
        // From the back, so no removal shifts an item that is still to be visited.
        for (int i = static_cast<int>(_itemList.size()) - 1; i >= 0; --i)
            RemoveItemAt(i);
    }
    const std::vector<TItemView*>& ItemList() const { return _itemList; }

    TemplateData templateDataFirst;
    TemplateData templateData;
    std::vector<Engine::Ref<Engine::SceneObject>> itemObjects;
    std::function<void(TItemView*)> ItemAddedAction = [](TItemView*) {};
    std::function<void(TItemView*)> ItemRemovedAction = [](TItemView*) {};

protected:
    virtual void OnItemAdded(TItemView* view, Engine::SceneObject*)
    {
        if (ItemAddedAction)
            ItemAddedAction(view);
    }
    virtual void OnItemRemoved(TItemView* view, Engine::SceneObject*)
    {
        if (ItemRemovedAction)
            ItemRemovedAction(view);
    }
    TItemView* ItemAt(int index) const
    {
        return index >= 0 && index < static_cast<int>(_itemList.size()) ? _itemList[static_cast<size_t>(index)]
                                                                        : nullptr;
    }
    // The component of that type on the item object at the index; null outside the list.
    template <class C> C* ComponentAt(int index) const
    {
        if (index < 0 || index >= static_cast<int>(itemObjects.size()))
            return nullptr;
        Engine::SceneObject* object = itemObjects[static_cast<size_t>(index)].Get();
        return object ? object->template GetComponent<C>() : nullptr;
    }
    int IndexOfObject(const Engine::SceneObject* object) const
    {
        for (size_t i = 0; i < itemObjects.size(); ++i)
            if (itemObjects[i].Get() == object)
                return static_cast<int>(i);
        return -1;
    }

    std::vector<TItemView*> _itemList;

private:
    std::shared_ptr<Engine::TemplateAsset> Load(const std::string& path)
    {
        auto templ = _assetManager ? _assetManager->template GetResource<Engine::TemplateAsset>(path) : nullptr;
        if (!templ)
            CoreLogger::LogError("GenericViewList", "template " + path + " cannot be found");
        return templ;
    }

    IAssetManager* _assetManager = nullptr;
};

template <class TItemView, class TData = std::any, class TId = std::string>
class GoToggleViewList : public GenericViewList<TItemView, TData, TId> {
    using Base = GenericViewList<TItemView, TData, TId>;

public:
    // The index must lie inside the list.
    void SelectItemByIndex(int value, bool allowEventDispatch)
    {
        // The former item goes off before the new one goes on, so choosing the selected item again
        // ends with it on. Going from 1 to 3 turns item 1 off and item 3 on.
        if (_selectedIndex != -1)
            if (GoToggle* toggle = ToggleAt(_selectedIndex))
                toggle->SetIsOn(false);
        _selectedIndex = value;
        if (GoToggle* toggle = ToggleAt(_selectedIndex))
            toggle->SetIsOn(true);
        if (allowEventDispatch)
            ToggleSelectedEvent.Fire(SelectedItem());
    }
    void SelectItemById(const TId& id, bool allowEventDispatch)
    {
        if (int index = this->GetItemIndexById(id); index >= 0)
            SelectItemByIndex(index, allowEventDispatch);
    }
    void ResetSelected()
    {
        _selectedIndex = -1;
        for (size_t i = 0; i < this->itemObjects.size(); ++i)
            if (GoToggle* toggle = ToggleAt(static_cast<int>(i)))
                toggle->SetIsOn(false);
    }
    int SelectedIndex() const { return _selectedIndex; }
    TItemView* SelectedItem() const { return this->ItemAt(_selectedIndex); }

    Event<TItemView*> ToggleSelectedEvent;

protected:
    void OnItemAdded(TItemView* view, Engine::SceneObject* object) override
    {
        Base::OnItemAdded(view, object);
        if (GoToggle* toggle = object ? object->GetComponent<GoToggle>() : nullptr)
            m_subscriptions.emplace_back(toggle, toggle->ToggleEvent().Subscribe([this](GoToggle* tapped) {
                // The index is looked up at the tap, because removals may have shifted the item
                // since it was subscribed.
                SelectItemByIndex(this->IndexOfObject(tapped->GetSceneObject()), true);
            }));
    }
    void OnItemRemoved(TItemView* view, Engine::SceneObject* object) override
    {
        Base::OnItemRemoved(view, object);
        GoToggle* toggle = object ? object->GetComponent<GoToggle>() : nullptr;
        std::erase_if(m_subscriptions, [toggle](const auto& entry) {
            if (entry.first.Get() != toggle)
                return false;
            toggle->ToggleEvent().Unsubscribe(entry.second);
            return true;
        });
    }

private:
    GoToggle* ToggleAt(int index) const { return this->template ComponentAt<GoToggle>(index); }

    int _selectedIndex = -1;
    std::vector<std::pair<Engine::Ref<GoToggle>, int>> m_subscriptions;
};

template <class TItemView, class TData = std::any, class TId = std::string>
class ToggleViewList : public GenericViewList<TItemView, TData, TId> {
    using Base = GenericViewList<TItemView, TData, TId>;

public:
    void Awake() override
    {
        // Taken first, so the items placed in the scene data join the group too.
        _toggleGroup = this->template GetComponent<Engine::ToggleGroup>();
        Base::Awake();
    }
    // The index must lie inside the list.
    void SelectItemByIndex(int value, bool allowEventDispatch)
    {
        // The index is stored even when the toggle is missing or already on; in those cases no
        // event follows.
        _selectedIndex = value;
        Engine::Toggle* toggle = ToggleAt(value);
        if (!toggle || toggle->IsOn())
            return;
        // The toggle's own change notice raises ToggleSelectedEvent through OnToggleValueChanged,
        // so firing it here as well would send it twice.
        if (allowEventDispatch) {
            toggle->SetIsOn(true);
            return;
        }
        // The toggle's listener comes off for the change and goes back on afterwards, so turning
        // it on does not raise ToggleSelectedEvent.
        Unlisten(toggle);
        toggle->SetIsOn(true);
        Listen(toggle);
    }
    void SelectItemById(const TId& id, bool allowEventDispatch)
    {
        if (int index = this->GetItemIndexById(id); index >= 0)
            SelectItemByIndex(index, allowEventDispatch);
    }
    void ResetSelected()
    {
        // Cleared before the toggles go off, so a change notice from the group meets -1 and raises
        // no ToggleUnSelectedEvent.
        _selectedIndex = -1;
        if (Engine::ToggleGroup* group = _toggleGroup.Get())
            group->SetAllTogglesOff(true);
    }
    int SelectedIndex() const { return _selectedIndex; }
    TItemView* SelectedItem() const { return this->ItemAt(_selectedIndex); }

    Event<TItemView*> ToggleSelectedEvent;
    Event<TItemView*> ToggleUnSelectedEvent;

protected:
    void OnItemAdded(TItemView* view, Engine::SceneObject* object) override
    {
        Base::OnItemAdded(view, object);
        auto* toggle = object ? object->GetComponent<Engine::Toggle>() : nullptr;
        // The item stays in the list without a toggle, but cannot take part in the selection.
        if (!toggle) {
            CoreLogger::LogError("ToggleViewList", "ImplementToggle missing Toggle component");
            return;
        }
        toggle->SetGroup(_toggleGroup.Get());
        // Switched off before Listen, so a toggle saved as on does not start out selected.
        toggle->SetIsOnWithoutNotify(false);
        Listen(toggle);
    }
    void OnItemRemoved(TItemView* view, Engine::SceneObject* object) override
    {
        Base::OnItemRemoved(view, object);
        if (auto* toggle = object ? object->GetComponent<Engine::Toggle>() : nullptr)
            Unlisten(toggle);
    }

private:
    void OnToggleValueChanged(bool isSelected)
    {
        // The notice does not say which toggle changed, so the group is asked for the active one
        // and its object is mapped to an index. Without a group, or when the active toggle is not
        // in this list, the selection stays as it was.
        Engine::ToggleGroup* group = _toggleGroup.Get();
        if (isSelected) {
            Engine::Toggle* on = group ? group->GetFirstActiveToggle() : nullptr;
            int index = on ? this->IndexOfObject(on->GetSceneObject()) : -1;
            if (index < 0)
                return;
            _selectedIndex = index;
            ToggleSelectedEvent.Fire(SelectedItem());
        } else if (group && group->AllowSwitchOff() && _selectedIndex != -1) {
            // Fired before the index is cleared, since SelectedItem reads it.
            ToggleUnSelectedEvent.Fire(SelectedItem());
            _selectedIndex = -1;
        }
    }
    Engine::Toggle* ToggleAt(int index) const { return this->template ComponentAt<Engine::Toggle>(index); }
    void Listen(Engine::Toggle* toggle)
    {
        m_listeners.emplace_back(toggle,
                                 toggle->OnValueChanged().AddListener([this](bool on) { OnToggleValueChanged(on); }));
    }
    void Unlisten(Engine::Toggle* toggle)
    {
        // The predicate also removes the listener; std::erase_if applies it once to each entry, so
        // a matching listener is removed once.
        std::erase_if(m_listeners, [toggle](const auto& entry) {
            if (entry.first.Get() != toggle)
                return false;
            toggle->OnValueChanged().RemoveListener(entry.second);
            return true;
        });
    }

    Engine::Ref<Engine::ToggleGroup> _toggleGroup;
    int _selectedIndex = -1;
    std::vector<std::pair<Engine::Ref<Engine::Toggle>, int>> m_listeners;
};

} // namespace Vostrel
