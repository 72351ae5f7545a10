/*
 * Keeps the order of the carried nodes and tells listeners when nodes join, are lost to an
 * obstacle or run out. The two Attach methods append a node and make it the front; losses shorten
 * the list and then set the front to the last entry left. Entries are weak, so a node can be gone
 * while its place remains. Nodes move themselves once their head and state are set here.
 */
#include "Modules/ForwardStack-Module/StackManager.h"

#include "Modules/ForwardStack-Module/ForwardStackLayers.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <utility>

namespace Tarvix::Tech
{

void StackManager::Start()
{
    // AddNodeToStack may have run this already. A second pass would clear the nodes collected
    // since and restart the throw sequence.
    if (std::exchange(m_Started, true))
        return;
    m_ThrowRandom.Seed(m_ThrowSeed);
    m_CollectedNodes.clear();
    if (INode* first = m_StartingHeadNode.Get())
    {
        m_CollectedNodes.push_back(engine::WeakOf(first));
        m_HeadNodeInStack = engine::WeakOf(first);
    }
}

int StackManager::IndexOf(const INode& node) const
{
    for (std::size_t i = 0; i < m_CollectedNodes.size(); ++i)
        if (m_CollectedNodes[i].Get() == &node)
            return static_cast<int>(i);
    return -1;
}

void StackManager::AddNodeToStack(INode& node)
{
    Start(); // a node can join in the frame the stack was made, before its Start
    TARVIX_ASSERT(IndexOf(node) < 0, "a node joined the chain it is already in; only free nodes join");
    m_CollectedNodes.push_back(engine::WeakOf(&node));
}

void StackManager::AttachFirstNode(INode& node, engine::Transform& carrier)
{
    node.GetSceneObject().SetLayer(ForwardStackLayers::CARRIED_NODE);
    m_HeadNodeInStack = engine::WeakOf(&node);
    AddNodeToStack(node);
    node.ChangeState(INode::NodeState::IS_HEAD);
    node.GetTransform().SetParent(&carrier, true);
    // Set after parenting, as the position is measured from the carrier.
    node.GetTransform().SetLocalPosition(HeadNodePositionAsChild);
    OnNodeJoined.Invoke(node);
}

void StackManager::AttachInFront(INode& node, int layer, float lowestLerpSpeed)
{
    INode* front = m_HeadNodeInStack.Get();
    TARVIX_ASSERT(front, "AttachInFront needs a chain with a front node; the first node is attached with "
                         "AttachFirstNode");
    node.GetSceneObject().SetLayer(layer);
    node.SetHeadNode(&front->GetTransform());
    // A front at 10 gives the new node 9; a front at 1.5 with a floor of 1 gives 1, not 0.5.
    node.LerpSpeed = std::max(front->LerpSpeed - 1.0f, lowestLerpSpeed);
    m_HeadNodeInStack = engine::WeakOf(&node);
    AddNodeToStack(node);
    // Comes after SetHeadNode, because SET_POS works out the node's place from its head.
    node.ChangeState(INode::NodeState::SET_POS);
    node.ScaleSignal();
    OnNodeJoined.Invoke(node);
}

void StackManager::RemoveAllUptoThis(INode& node)
{
    TakeUpTo(node, false);
}

void StackManager::KillUptoThis(INode& node)
{
    TakeUpTo(node, true);
}

void StackManager::TakeUpTo(INode& node, bool destroy)
{
    const int i = IndexOf(node);
    TARVIX_ASSERT(i >= 0, "an obstacle hit a node that is not in the chain; only carried nodes handle "
                          "obstacle contacts");
    // Read before the loop, which throws or deactivates the node.
    const glm::vec3 where = node.GetTransform().Position();
    int taken = 0;
    while (static_cast<int>(m_CollectedNodes.size()) > i)
    {
        INode* last = m_CollectedNodes.back().Get();
        // Removed from the list before it is handled, so a contact arriving meanwhile no longer
        // finds it in the chain. With five nodes and a hit on index 2, the loop takes 4, 3 and 2;
        // index 1 becomes the front. Entries whose node is gone still count as taken.
        m_CollectedNodes.pop_back();
        ++taken;
        if (!last)
            continue;
        if (destroy)
        {
            // Gone from the game at once; the object itself goes at the end of the frame, as the
            // contact that killed it may still be handing out callbacks.
            last->GetSceneObject().SetActive(false);
            GetWorld().Destroy(&last->GetSceneObject());
        }
        else
            last->RemoveNodeAfterHit();
    }
    OnNodesLost.Invoke(taken, destroy, where);
    if (i < 1)
    {
        m_HeadNodeInStack = {};
        engine::Log::Info("StackManager", "GAME OVER");
        OnChainEmptied.Invoke();
        return;
    }
    m_HeadNodeInStack = m_CollectedNodes[static_cast<std::size_t>(i - 1)];
}

void StackManager::SnatchNode(INode& node)
{
    const int i = IndexOf(node);
    if (i < 0)
        return;
    m_CollectedNodes.erase(m_CollectedNodes.begin() + i);
    node.SetEnabled(false);
    // Needs the shortened list: with A, B, C and B taken out, C now gets A as its head.
    RelinkChain();
    ChainShortened();
}

void StackManager::SnatchLastNode()
{
    if (m_CollectedNodes.empty())
        return;
    INode* last = m_CollectedNodes.back().Get();
    m_CollectedNodes.pop_back();
    if (last)
        last->SetEnabled(false);
    // No relinking here, since no carried node had the front one as its head.
    ChainShortened();
}

void StackManager::RelinkChain()
{
    for (std::size_t i = 1; i < m_CollectedNodes.size(); ++i)
        if (INode* n = m_CollectedNodes[i].Get())
            if (INode* ahead = m_CollectedNodes[i - 1].Get())
                n->SetHeadNode(&ahead->GetTransform());
}

void StackManager::ChainShortened()
{
    // The front is always the last node carried, so the next node collected joins the real front.
    if (m_CollectedNodes.empty())
    {
        m_HeadNodeInStack = {};
        OnChainEmptied.Invoke();
        return;
    }
    m_HeadNodeInStack = m_CollectedNodes.back();
}

} // namespace Tarvix::Tech
