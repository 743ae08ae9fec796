/*
 * Walks transform trees recursively, either once to build an index or live on each call. A
 * snapshot nests one snapshot per child, then gathers the handles and names of the whole subtree
 * for its lookups. The ancestor finder numbers nodes in pre-order while it records the tour, and
 * its queries read only that record and the handles. The remaining helpers keep nothing and read
 * the tree as it stands.
 */
#include "framework/core/TreeUtilities.h"

#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"

#include <climits>

namespace Vostrel {

TreeSnapshot::TreeSnapshot(Engine::Transform& transform) : _root(&transform), _name(transform.GetSceneObject().Name())
{
    for (int i = 0; i < transform.ChildCount(); ++i) {
        Engine::Transform* child = transform.GetChild(i);
        if (child)
            _children.Set(child->GetSceneObject().Name(), std::make_shared<TreeSnapshot>(*child));
    }
    // The children are complete by now, so this walk reaches the whole subtree. Every level
    // repeats it, which puts a node in the index of each snapshot above it. A sibling replaced in
    // the loop is not reached, so its nodes are not found.
    AddNodes(*this);
}

void TreeSnapshot::AddNodes(const TreeSnapshot& snapshot)
{
    _allNodes.Set(snapshot._root.Get(), snapshot._root);
    _allNodeNames.Set(snapshot.Name(), snapshot.Name());
    for (const auto& [name, child] : snapshot._children)
        AddNodes(*child);
}

bool TreeSnapshot::Contains(const Engine::Transform* transform) const
{
    return transform && _allNodes.Get(transform) == transform;
}

bool TreeSnapshot::Contains(const std::string& nodeName) const { return _allNodeNames.ContainsKey(nodeName); }

std::vector<const TreeSnapshot*> TreeSnapshot::Children() const
{
    std::vector<const TreeSnapshot*> children;
    for (const auto& [name, child] : _children)
        children.push_back(child.get());
    return children;
}

// Looks at direct children only, while Contains covers the whole subtree.
const TreeSnapshot* TreeSnapshot::operator[](const std::string& key) const { return _children.Get(key).get(); }

std::string TreeSnapshot::Print(const std::string& tab, const TreeSnapshot& root)
{
    std::string text = tab + " " + root.Name() + "\n";
    for (const TreeSnapshot* child : root.Children())
        text += Print(tab + "\t", *child);
    return text;
}

LCAFinder::LCAFinder(Engine::Transform& root) : _root(&root)
{
    _nodes.push_back(&root);
    Tour(0);
}

// For a root A with children B and C, and D under B, the numbers are A 0, B 1, D 2, C 3 and the
// path is 0 1 2 1 0 3 0.
void LCAFinder::Tour(int32_t number)
{
    // Taken out as a pointer because the recursion below grows _nodes and can move its elements.
    Engine::Transform* node = _nodes[static_cast<size_t>(number)].Get();
    auto registry = std::make_shared<NodeRegistry>();
    registry->transform = node;
    registry->firstVisitIndex = static_cast<int32_t>(_eulerianPath.size());
    _nodeIndex.Set(node, registry);
    for (int c = 0;; ++c) {
        _eulerianPath.push_back(number);
        if (c >= node->ChildCount())
            break;
        _nodes.push_back(node->GetChild(c));
        Tour(static_cast<int32_t>(_nodes.size() - 1));
    }
}

std::vector<Engine::Transform*> LCAFinder::EulerianPath() const
{
    std::vector<Engine::Transform*> path;
    path.reserve(_eulerianPath.size());
    for (int32_t number : _eulerianPath)
        path.push_back(_nodes[static_cast<size_t>(number)].Get());
    return path;
}

const LCAFinder::NodeRegistry* LCAFinder::Registry(const Engine::Transform* node) const
{
    const std::shared_ptr<NodeRegistry>& registry = _nodeIndex.Get(node);
    return node && registry && registry->transform == node ? registry.get() : nullptr;
}

Engine::Transform* LCAFinder::FindLCA(const Engine::Transform* a, const Engine::Transform* b) const
{
    const NodeRegistry* first = Registry(a);
    const NodeRegistry* second = Registry(b);
    if (!first || !second)
        return nullptr;
    // Equal nodes would leave the scan below with an empty range.
    if (a == b)
        return first->transform.Get();
    const int32_t lo = std::min(first->firstVisitIndex, second->firstVisitIndex);
    const int32_t hi = std::max(first->firstVisitIndex, second->firstVisitIndex);
    int32_t lowest = INT32_MAX;
    // Everything between the two first visits lies in the common ancestor's subtree, where that
    // ancestor has the smallest number. For D and C in the tree described at Tour, visits 2 and 5
    // span the numbers 2 1 0, which gives A.
    for (int32_t i = lo; i < hi; ++i)
        if (_eulerianPath[static_cast<size_t>(i)] < lowest)
            lowest = _eulerianPath[static_cast<size_t>(i)];
    return lowest == INT32_MAX ? nullptr : _nodes[static_cast<size_t>(lowest)].Get();
}

Engine::Transform* LCAFinder::FindLCA(const std::vector<Engine::Transform*>& nodes) const
{
    if (nodes.empty())
        return nullptr;
    Engine::Transform* running = nodes.front();
    // Once the running answer is null it stays null, because a null node has no registry.
    for (size_t i = 1; i < nodes.size(); ++i)
        running = FindLCA(running, nodes[i]);
    return running;
}

// Unlike a snapshot's text, this one shows current names and keeps siblings that share a name.
std::string SkeletonUtils::PrintSkeleton(const std::string& tab, Engine::Transform& root)
{
    std::string text = tab + " " + root.GetSceneObject().Name() + "\n";
    for (int i = 0; i < root.ChildCount(); ++i)
        if (Engine::Transform* child = root.GetChild(i))
            text += PrintSkeleton(tab + "\t", *child);
    return text;
}

Engine::Transform* TreeOperations::Clone(Engine::Transform* _this, bool keepName)
{
    if (!_this)
        return nullptr;
    Engine::SceneObject* copy = Engine::Instantiate(_this->GetSceneObject());
    if (!copy)
        return nullptr;
    if (keepName)
        copy->SetName(_this->GetSceneObject().Name());
    return &copy->GetTransform();
}

std::vector<Engine::Transform*> TreeUtils::GetEulerianPath(Engine::Transform& root)
{
    std::vector<Engine::Transform*> path;
    EulerTour(path, root);
    return path;
}

void TreeUtils::EulerTour(std::vector<Engine::Transform*>& path, Engine::Transform& root)
{
    path.push_back(&root);
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (Engine::Transform* child = root.GetChild(i)) {
            EulerTour(path, *child);
            path.push_back(&root);
        }
    }
}

void TreeVisitor::Visit(Engine::Transform& node, const std::function<bool(Engine::Transform&)>& visitor)
{
    visitor(node);
    // The count is read again on each pass, so children that the visitor adds under node are
    // visited too.
    for (int i = 0; i < node.ChildCount(); ++i)
        if (Engine::Transform* child = node.GetChild(i))
            Visit(*child, visitor);
}

} // namespace Vostrel
