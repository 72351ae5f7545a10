#pragma once
// The rules of one forward-stack level, on the scene's host: the tap to start sets the runner
// going; crossing the finish wins and pays by the nodes carried; losing the last node loses, and
// the fail screen says what took it. Every node collected or lost is counted and answered with a
// sound and a haptic.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <any>
#include <string>

namespace Tarvix::Tech
{
class ForwardStackController;
class MultiplierMeter;
class StackManager;
} // namespace Tarvix::Tech

namespace game
{

class StackRun : public engine::Component
{
public:
    static constexpr int BASE_COINS = 10;
    static constexpr int COINS_PER_NODE = 3;

    enum class Outcome
    {
        Waiting, // for the tap to start
        Running,
        Won,
        Lost,
    };

    // The reward for finishing with `carried` nodes.
    static int CoinsFor(int carried) { return BASE_COINS + COINS_PER_NODE * carried; }

    // ---- Editor-set ----
    engine::Weak<Tarvix::Tech::ForwardStackController> m_Runner;
    engine::Weak<Tarvix::Tech::MultiplierMeter> m_Meter;
    float m_FinishZ = 100.0f; // set by the level

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Outcome State() const { return m_Outcome; }
    int Collected() const { return m_Collected; }
    int Lost() const { return m_Lost; }
    int Destroyed() const { return m_Destroyed; }
    int Carried() const;
    int Payout() const { return m_Payout; }
    // What ended a lost level, for the fail screen; empty otherwise.
    const std::string& LossCause() const { return m_LossCause; }

private:
    void OnGameStart(const std::any&);
    void NodeJoined();
    void NodesLost(int count, bool destroyed, const glm::vec3& where);
    void ChainEmptied();
    void Finish(bool won);
    Tarvix::Tech::StackManager* Stack() const;

    Outcome m_Outcome = Outcome::Waiting;
    int m_Collected = 0;
    int m_Lost = 0;
    int m_Destroyed = 0;
    int m_Payout = 0;
    bool m_LastLossBySaw = false;
    std::string m_LossCause;
    bool m_Listening = false;
    int m_JoinedToken = 0;
    int m_LostToken = 0;
    int m_EmptiedToken = 0;
};

} // namespace game
