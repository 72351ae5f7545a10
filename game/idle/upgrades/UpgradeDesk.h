#pragma once
// The upgrade desk on the shop floor: a pad in front of a violet desk. Stepping onto the pad opens
// the upgrade popup; stepping off closes it. A popup closed with its X stays shut until the player
// has left the pad and come back.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/idle/upgrades/PadPopupGate.h"

#include <glm/glm.hpp>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{
class UpgradeManager;
}

namespace Tarvix::Tech::IdleArcade
{
class MultiTabUpgradePanel;
}

namespace game
{

class IdleShop;
class PlayerPad;
struct IdleWorldAsset;

inline constexpr const char* UPGRADE_DESK_NAME = "UpgradeDesk";

class UpgradeDesk : public engine::Component
{
public:
    engine::Weak<PlayerPad> m_Pad;

    void Start() override;
    void Update() override;
    bool IsPopupShown() const;

private:
    engine::Weak<Tarvix::Tech::UpgradeManager> m_Upgrades;
    engine::Weak<Tarvix::Tech::IdleArcade::MultiTabUpgradePanel> m_Panel;
    PadPopupGate m_Gate;
};

// Where the desk stands: beside the till, within the floor.
glm::vec3 UpgradeDeskPosition(const IdleWorldAsset& world);

// The desk under the shop floor's root, with the component that applies the bought levels.
engine::SceneObject* BuildUpgradeDesk(engine::SceneObject& root, IdleShop& shop);

} // namespace game
