#pragma once

// Tools over a tree of transforms: a name-indexed snapshot of a subtree, a lowest-common-ancestor
// finder on an Euler tour, tree printing, cloning a subtree and a pre-order visitor. Snapshots and
// finders index the tree once, when made, and never look at it again. They hold their nodes by
// handle, so they may be kept across frames: a node destroyed since reads as null and is no
// longer found.

#include "framework/core/DictionaryMappers.h"

#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vostrel {

class TreeSnapshot {
public:
    // Children with the same name as an earlier sibling replace it, with its whole subtree.
    explicit TreeSnapshot(Engine::Transform& transform);

    bool Contains(const Engine::Transform* transform) const;
    bool Contains(const std::string& nodeName) const;
    // The child snapshots, in the order their names were first added.
    std::vector<const TreeSnapshot*> Children() const;
    // The child snapshot under that name, or null.
    const TreeSnapshot* operator[](const std::string& key) const;
    // Null once the node is destroyed.
    Engine::Transform* Root() const { return _root.Get(); }
    Engine::SceneObject* GetSceneObject() const { return _root ? &_root->GetSceneObject() : nullptr; }
    // The node's name when the snapshot was taken.
    const std::string& Name() const { return _name; }
    // One line per node, " <name>\n", indented one tab per level.
    std::string ToString() const { return Print("", *this); }
    static std::string Print(const std::string& tab, const TreeSnapshot& root);

private:
    void AddNodes(const TreeSnapshot& snapshot);

    Engine::Ref<Engine::Transform> _root;
    std::string _name;
    DefaultingDictionary<std::string, std::shared_ptr<TreeSnapshot>> _children{nullptr};
    // Keyed by address; the handle tells a live node from a new one at a destroyed node's address.
    DefaultingDictionary<const Engine::Transform*, Engine::Ref<Engine::Transform>> _allNodes{nullptr};
    DefaultingDictionary<std::string, std::string> _allNodeNames{std::string()};
};

// Answers lowest common ancestors by a scan of the Euler tour between the nodes' first visits,
// with pre-order numbers standing in for depths: linear in the distance between the two visits.
class LCAFinder {
public:
    struct NodeRegistry {
        Engine::Ref<Engine::Transform> transform;
        int32_t firstVisitIndex = 0;
    };

    explicit LCAFinder(Engine::Transform& root);

    // The tour as transforms: 2n - 1 entries for n nodes, null for nodes destroyed since.
    std::vector<Engine::Transform*> EulerianPath() const;
    // Null when either node is not in the indexed tree (a null or destroyed node is not either).
    Engine::Transform* FindLCA(const Engine::Transform* a, const Engine::Transform* b) const;
    // Null for no nodes; the running answer over the nodes in order.
    Engine::Transform* FindLCA(const std::vector<Engine::Transform*>& nodes) const;

private:
    void Tour(int32_t number);

    // Indexed nodes found by address; null when the node there is not the one indexed.
    const NodeRegistry* Registry(const Engine::Transform* node) const;

    std::vector<int32_t> _eulerianPath;
    std::vector<Engine::Ref<Engine::Transform>> _nodes;
    Engine::Ref<Engine::Transform> _root;
    DefaultingDictionary<const Engine::Transform*, std::shared_ptr<NodeRegistry>> _nodeIndex{nullptr};
};

class SkeletonUtils {
public:
    static std::string PrintSkeleton(Engine::Transform& root) { return PrintSkeleton("", root); }
    // " <name>\n" for the root, then its children live, one tab deeper.
    static std::string PrintSkeleton(const std::string& tab, Engine::Transform& root);
};

class TreeOperations {
public:
    // A copy of the object with everything below it; with keepName the copy takes the original's
    // name (otherwise the engine's copy name). Null for a null transform.
    static Engine::Transform* Clone(Engine::Transform* _this, bool keepName);
};

class TreeUtils {
public:
    static std::vector<Engine::Transform*> GetEulerianPath(Engine::Transform& root);
    // Appends root, then for each child its own tour followed by root again.
    static void EulerTour(std::vector<Engine::Transform*>& path, Engine::Transform& root);
};

class TreeVisitor {
public:
    // Pre-order over the whole subtree; what the visitor answers has no effect.
    static void Visit(Engine::Transform& node, const std::function<bool(Engine::Transform&)>& visitor);
};

} // namespace Vostrel
