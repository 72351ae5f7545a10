/*
 * Plays through the settings interface with simulated taps and checks the button pictures, the
 * stored record and the haptic output against each other. SetUp starts the managers, and each test
 * then calls BuildPanel itself, because the switches must be stored before the buttons come to
 * life. A tap goes through the scene to a button's click event, which reaches a controller or the
 * panel handler, and a controller's change ends up in the settings manager's record. Haptics go to
 * a recorder, so the tests count the presets that got through.
 */
#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "Modules/SDK-Module/Managers/HaptikController.h"
#include "Modules/SDK-Module/Managers/SettingsHandler.h"
#include "Modules/SDK-Module/Managers/SettingsManager.h"
#include "Modules/SDK-Module/Managers/VolumeController.h"
#include "engine/haptics/HapticsRecorder.h"
#include "engine/ui/UIFind.h"
#include "support/ManagerHost.h"
#include "support/TempDir.h"
#include "support/UITestScene.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{
// The settings interface: a settings button opening a panel that holds the vibration and sound
// buttons, each with an "on" (child 0) and an "off" (child 1) picture.
class SettingsButtonsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The payload store is not added by name here; it comes with the host, and db is fetched
        // once the builder has finished.
        tests::ManagerHost builder(scene.world, dir.Path());
        settings = builder.Add<SettingsManager>("SettingsManager");
        haptics = builder.Add<HapticManager>("HapticManager");
        builder.Finish();
        db = builder.Host()->GetManager<DBManager>();
    }

    // Builds the panel; `storedHaptic`/`storedSound` are the switches stored before it starts.
    void BuildPanel(bool storedHaptic = true, bool storedSound = true)
    {
        // Only a switch that should be off is written. With the defaults this function leaves the
        // settings as they are, so a caller that has turned one off earlier must turn it on again
        // itself.
        if (!storedHaptic)
            settings->SetCanPlayHaptik(false);
        if (!storedSound)
            settings->SetCanPlaySound(false);
        // The batch lives until the function returns, so the whole hierarchy is spawned as one
        // group.
        engine::World::SpawnBatch batch(scene.world);
        // A canvas of its own, so a table case can remove the whole interface by its root.
        root = scene.world.CreateObject("SettingsCanvas");
        root->AddComponent<engine::Canvas>()->sortOrder = 1;
        settingsButton = scene.AddButton("SettingsButton", {440, 20}, {80, 80}, root);
        panel = scene.AddRect("SettingsPanel", {0, 0}, {0, 0}, root);
        vibration = scene.AddButton("Vibration", {120, 300}, {120, 120}, panel);
        sound = scene.AddButton("Sound", {300, 300}, {120, 120}, panel);
        // The order of the names fixes the child indices: Picture reads child 0 as "on" and child
        // 1 as "off", so swapping them would invert each picture check.
        for (engine::Button* button : {vibration, sound})
            for (const char* picture : {"On", "Off"})
                scene.AddRect(picture, {0, 0}, {120, 120}, &button->GetSceneObject());
        haptik = vibration->GetSceneObject().AddComponent<HaptikController>();
        volume = sound->GetSceneObject().AddComponent<VolumeController>();
        // The sound button's toggle is bound by hand, while the vibration button gets no binding
        // here: HaptikController reacts to its button by itself, and a second binding would toggle
        // twice per tap and seem to do nothing.
        sound->OnClick.Add([this] { volume->Toggle(); });
        handler = panel->AddComponent<SettingsHandler>();
        settingsButton->OnClick.Add([this] { handler->OnClick(); });
    }
    // Taps the element's place on the screen instead of calling its click event, so the tap must
    // find the button as a player's finger would.
    void Tap(engine::Component& element) { scene.Tap(engine::ScreenCenter(element)); }
    // Which picture a button shows: "on", "off", or something else when both or neither are up.
    static std::string Picture(engine::Button* button)
    {
        engine::Transform& t = button->GetTransform();
        const bool on = t.GetChild(0)->Owner().ActiveSelf(), off = t.GetChild(1)->Owner().ActiveSelf();
        return on && !off ? "on" : (off && !on ? "off" : "broken");
    }
    // Judges by the two buttons, not by the panel object: closing hides the buttons while the
    // panel itself stays active and can hear the next tap. False may mean that just one is hidden,
    // so tests for a closed panel look at the buttons directly.
    bool PanelOpen() const
    {
        return vibration->GetSceneObject().ActiveSelf() && sound->GetSceneObject().ActiveSelf();
    }
    // Returns a copy of the record, or a JSON null if nothing is stored, which cannot equal the
    // objects the tests expect.
    nlohmann::json Stored() const
    {
        const nlohmann::json* stored = db->GetPayloadJson(SettingsManager::GAME_SETTING_PAYLOAD_KEY);
        return stored ? *stored : nlohmann::json();
    }

    // Members are destroyed in reverse order, so the folder outlasts the scene whose managers save
    // into it.
    tests::TempDir dir;
    engine::testing::UITestScene scene;
    engine::HapticsRecorder device;
    // Must stay below device: it refers to the recorder and has to be gone before the recorder is.
    engine::ScopedHaptics scoped{device};
    SettingsManager* settings = nullptr;
    HapticManager* haptics = nullptr;
    DBManager* db = nullptr;
    engine::Button *settingsButton = nullptr, *vibration = nullptr, *sound = nullptr;
    engine::SceneObject *root = nullptr, *panel = nullptr;
    HaptikController* haptik = nullptr;
    VolumeController* volume = nullptr;
    SettingsHandler* handler = nullptr;
};
} // namespace

TEST_F(SettingsButtonsTest, ButtonsStartShowingTheStoredSwitches)
{
    struct Case
    {
        bool haptic, sound;
        const char *vibrationPicture, *soundPicture;
    };
    for (const Case c :
         {Case{true, true, "on", "on"}, Case{false, true, "off", "on"}, Case{true, false, "on", "off"}})
    {
        SCOPED_TRACE(testing::Message() << "haptic " << c.haptic << " sound " << c.sound);
        // Undoes the case before. Without this, the vibration switch turned off by the second case
        // would still be off in the third, which expects it on.
        settings->SetCanPlayHaptik(true);
        settings->SetCanPlaySound(true);
        BuildPanel(c.haptic, c.sound);
        // The panel starts closed with its buttons hidden, so it is opened first and then given a
        // frame before the pictures are read.
        handler->OnClick();
        scene.runner.Run(1);
        EXPECT_EQ(haptik->isVibrationOn, c.haptic);
        EXPECT_EQ(volume->isMusicOn, c.sound);
        EXPECT_EQ(Picture(vibration), c.vibrationPicture);
        EXPECT_EQ(Picture(sound), c.soundPicture);
        // The fixture's element pointers dangle from here until the next BuildPanel sets them
        // again.
        scene.world.DestroyImmediate(root);
    }
}

TEST_F(SettingsButtonsTest, TheVibrationButtonStopsHapticsAtOnceAndStoresOnlyItsSwitch)
{
    BuildPanel();
    Tap(*settingsButton);
    ASSERT_TRUE(PanelOpen());
    // Sets the baseline of one recorded preset; if the switch failed to block the later
    // HeavyImpact, the count would be 2.
    haptics->PlayHaptic(HapticType::LightImpact);
    EXPECT_EQ(device.Presets().size(), 1u);

    Tap(*vibration); // one tap, one toggle: the button's own click is the only binding
    EXPECT_FALSE(haptik->isVibrationOn);
    EXPECT_EQ(Picture(vibration), "off");
    // Compares the whole record, so a toggle that dropped or changed the sound field would fail
    // too.
    EXPECT_EQ(Stored(), (nlohmann::json{{"PlayHaptic", false}, {"PlaySound", true}}));
    haptics->PlayHaptic(HapticType::HeavyImpact);
    EXPECT_EQ(device.Presets().size(), 1u);
    EXPECT_TRUE(PanelOpen()); // a tap on one of its buttons leaves the panel open

    Tap(*vibration);
    EXPECT_EQ(Picture(vibration), "on");
    EXPECT_TRUE(settings->CanPlayHaptik());
}

TEST_F(SettingsButtonsTest, TheSoundButtonStoresOnlyItsSwitchAndLeavesHapticsAlone)
{
    BuildPanel();
    Tap(*settingsButton);
    Tap(*sound);
    EXPECT_FALSE(volume->isMusicOn);
    EXPECT_EQ(Picture(sound), "off");
    EXPECT_EQ(Stored(), (nlohmann::json{{"PlayHaptic", true}, {"PlaySound", false}}));
    // This is the first haptic of the test, so a count of 1 means it was let through with sound
    // off.
    haptics->PlayHaptic(HapticType::MediumImpact);
    EXPECT_EQ(device.Presets().size(), 1u);
}

TEST_F(SettingsButtonsTest, ThePanelStartsClosedAndOpensAndClosesWithItsButton)
{
    BuildPanel();
    EXPECT_FALSE(handler->isSettingsOpen);
    // The handler's list holds the vibration and sound buttons, the children it shows and hides.
    ASSERT_EQ(handler->childList.size(), 2u);
    EXPECT_FALSE(vibration->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(sound->GetSceneObject().ActiveSelf());
    Tap(*settingsButton);
    EXPECT_TRUE(handler->isSettingsOpen);
    EXPECT_TRUE(PanelOpen());
    Tap(*settingsButton);
    EXPECT_FALSE(handler->isSettingsOpen);
    EXPECT_FALSE(vibration->GetSceneObject().ActiveSelf());
}

TEST_F(SettingsButtonsTest, ATapOnTheGameWorldClosesAnOpenPanelOnly)
{
    BuildPanel();
    const glm::vec2 world{270.0f, 800.0f}; // no UI element there
    scene.Tap(world);
    EXPECT_FALSE(handler->isSettingsOpen); // closed: nothing happens
    Tap(*settingsButton);
    ASSERT_TRUE(handler->isSettingsOpen);
    scene.Tap(world);
    EXPECT_FALSE(handler->isSettingsOpen);
    EXPECT_FALSE(vibration->GetSceneObject().ActiveSelf());

    Tap(*settingsButton);
    // Switches off the panel object without going through the handler, so isSettingsOpen keeps its
    // last value; the tap that follows would clear it if the handler still listened.
    panel->SetActive(false); // a disabled panel no longer listens
    scene.Tap(world);
    EXPECT_TRUE(handler->isSettingsOpen);
}
