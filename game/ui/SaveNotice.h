#pragma once
// A one-line notice at the foot of the screen while the player's progress is not reaching the disk
// (a full or read-only disk): "Progress could not be saved: No space left on device". It goes away
// once a later save of the same file goes through.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine
{
class SceneObject;
class Text;
class World;
} // namespace engine

namespace game
{

inline constexpr const char* SAVE_NOTICE_NAME = "SaveNotice";

class SaveNotice : public engine::Component
{
public:
    engine::Weak<engine::SceneObject> m_Banner; // shown only while a save is failing
    engine::Weak<engine::Text> m_Message;

    void Update() override;

    // The notice's text for a store's error.
    static std::string MessageFor(const std::string& error);
};

// The notice on its own canvas above the screens and popups, below the loading panel.
SaveNotice* BuildSaveNotice(engine::World& world, engine::SceneObject* parent);

} // namespace game
