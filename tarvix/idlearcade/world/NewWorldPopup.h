#pragma once
// A pop-up shown once for each world number higher than any reached before (world 1 never shows
// it). The highest number shown is kept in the store.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech::IdleArcade
{

class NewWorldPopup : public engine::Component
{
public:
    struct Payload
    {
        int LastUnlockedWorldNumber = 1;
    };
    static inline const std::string KEY_NEW_WORLD_POPUP_PAYLOAD_KEY = "KEY_NEW_WORLD_POPUP_PAYLOAD_KEY";

    void Awake() override;
    void ShowPopup();
    void HidePopup(); // for the pop-up's close control

    engine::Weak<engine::SceneObject> m_Popup; // editor-set
};

} // namespace Tarvix::Tech::IdleArcade
