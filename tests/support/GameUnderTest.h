#pragma once
// The shipped game run headless from the splash to the first gameplay scene, in a fresh data
// folder, for tests that look at what the level build made.
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "game/GameSession.h"
#include "support/TempDir.h"

#include <memory>

namespace tests
{

class GameUnderTest
{
public:
    GameUnderTest() : m_Session(m_Dir.Path()), m_Runner(m_Session.World()) { m_Session.Start(0); }
    ~GameUnderTest() { m_Session.Close(); }

    engine::World& World() { return m_Session.World(); }
    engine::HeadlessRunner& Runner() { return m_Runner; }

    // Runs until the gameplay scene stands with its level built; false if it never does.
    bool RunToLevel(int maxFrames = 600)
    {
        return m_Runner.RunUntil(
            [this]
            {
                engine::Scene* scene = World().ActiveScene();
                return scene && scene->Name() == "GameScene" && World().FindObjectByName("Level");
            },
            maxFrames);
    }

private:
    TempDir m_Dir;
    game::GameSession m_Session;
    engine::HeadlessRunner m_Runner;
};

} // namespace tests
