#pragma once
// The chain of carried nodes, in pickup order: element 0 is the node on the player, the last one
// (HeadNodeInStack) the front of the chain. Nodes join at the front; an obstacle takes the node
// it hit and every node in front of it, the front one first.
#include "Modules/ForwardStack-Module/INode.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"
#include "engine/core/SeededRandom.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Tarvix::Tech
{

class StackManager : public engine::Component
{
public:
    // ---- Editor-set ----
    float m_DistanceBetweenNodes = 2.25f;
    engine::Weak<INode> m_StartingHeadNode; // may be empty
    bool NodesHaveSnakeLikeMovement = false;
    bool NodesRotateWhileMoving = false;
    float RotationSpeed = 0.0f; // degrees per frame
    glm::vec3 HeadNodePositionAsChild{0.0f, 0.0f, 1.0f};
    // Where knocked-off nodes land is drawn from this, so a level plays the same every time.
    std::uint64_t m_ThrowSeed = 1;

    // ---- What happens to the chain, for the game's feedback and rules ----
    engine::ListenerList<INode&> OnNodeJoined;
    // (count, destroyed, where): nodes knocked off (false) or destroyed (true) by one obstacle
    // contact, and where the node it hit was.
    engine::ListenerList<int, bool, glm::vec3> OnNodesLost;
    // The node nearest the player was lost: nothing is carried any more.
    engine::ListenerList<> OnChainEmptied;

    void Start() override;

    const std::vector<engine::Weak<INode>>& CollectedNodes() const { return m_CollectedNodes; }
    float DistanceBetweenNodes() const { return m_DistanceBetweenNodes; }
    INode* HeadNodeInStack() const { return m_HeadNodeInStack.Get(); }
    int Count() const { return static_cast<int>(m_CollectedNodes.size()); }
    // The node's place in the chain, or -1.
    int IndexOf(const INode& node) const;

    void AddNodeToStack(INode& node);
    // The first node of an empty chain: carried by `carrier` (the player) at HeadNodePositionAsChild.
    void AttachFirstNode(INode& node, engine::Transform& carrier);
    // A free node joins in front of HeadNodeInStack on `layer`, with a lerp speed one lower than
    // the front's, never below `lowestLerpSpeed`.
    void AttachInFront(INode& node, int layer, float lowestLerpSpeed);
    // An obstacle hit `node`: it and every node in front of it are knocked off (thrown ahead) or
    // destroyed, the front one first.
    void RemoveAllUptoThis(INode& node);
    void KillUptoThis(INode& node);
    // Takes one node out of the chain and stops it; the nodes behind and in front close up.
    void SnatchNode(INode& node);
    void SnatchLastNode();

    engine::SeededRandom& ThrowRandom() { return m_ThrowRandom; }

private:
    void TakeUpTo(INode& node, bool destroy);
    void RelinkChain();
    void ChainShortened();

    std::vector<engine::Weak<INode>> m_CollectedNodes;
    engine::Weak<INode> m_HeadNodeInStack;
    engine::SeededRandom m_ThrowRandom;
    bool m_Started = false;
};

} // namespace Tarvix::Tech
