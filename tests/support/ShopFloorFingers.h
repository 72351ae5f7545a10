#pragma once
// The shipped shop floor started headless, for tests that press its real buttons with scripted
// fingers: TAP TO START, taps on a popup's buttons, the player and the wallet to check against.
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/idle/IdleLevel.h"
#include "game/idle/IdlePlayerTemplate.h"
#include "game/scenes/FirstScene.h"
#include "game/ui/ButtonNames.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tests
{

struct ShopFloorFingers
{
    explicit ShopFloorFingers(const std::filesystem::path& dir)
        : session(dir), runner(session.World(), 1.0 / 60.0)
    {
        game::SetFirstGameplayScene(session.World().BuildIndexOf(game::IDLE_ARCADE_SCENE));
        session.Start(0);
    }
    ~ShopFloorFingers() { session.Close(); }

    engine::World& World() { return session.World(); }
    Tarvix::Tech::CurrencyManager& Wallet()
    {
        return *Tarvix::Tech::TarvixSDK::Instance()->GetManager<Tarvix::Tech::CurrencyManager>();
    }
    int Coins() { return Wallet().GetCurrencyCount(Tarvix::Tech::Bindings::Currency::Coin); }
    engine::SceneObject& Player() { return *World().FindObjectByName(game::IDLE_PLAYER_NAME); }

    // Taps TAP TO START once it shows, then lets the floor build for half a second.
    bool TapToStart()
    {
        const bool tapped = runner.RunUntil(
            [&]
            {
                const auto centre = engine::FindButtonCenter(World(), game::ButtonNames::TAP_TO_START);
                if (centre)
                    fingers.Tap(engine::ScriptTime::Next(), *centre);
                return centre.has_value();
            },
            600);
        runner.Run(30);
        return tapped;
    }

    void Press(const engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetSceneObject().ActiveInHierarchy()) << button->GetSceneObject().Name();
        fingers.Tap(engine::ScriptTime::Next(), engine::ScreenCenter(*button));
        runner.Run(3);
    }

    game::GameSession session;
    engine::HeadlessRunner runner;
    engine::ScriptedFingers fingers{session.World()};
};

} // namespace tests
