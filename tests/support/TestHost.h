#pragma once
// A headless game with the persistent host the way a scene builder authors it: the managers of the
// screens, coins and scene switching as listed children, a canvas under the host for the UI, the
// stored settings and the save file in a folder of the test's choosing, and scripted fingers.
// Extra objects are authored in the same spawn batch, so their fields are set before anything wakes.
#include "Modules/SDK-Module/DBManager.h"
#include "Modules/SDK-Module/EventDelegateManager.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/CurrencyPanelUI.h"
#include "Modules/UI-Module/UIManager.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Headless.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UIRect.h"
#include "flow/ScreenManager.h"

#include <filesystem>
#include <functional>
#include <string>

namespace tarvix_tests
{

class TestHost
{
public:
    using Author = std::function<void(TestHost&)>;

    // `author` runs inside the spawn batch, after the host and its managers exist.
    explicit TestHost(const std::filesystem::path& dataDir, const Author& author = {})
    {
        settings.Open(dataDir / "settings.json");
        engine::StoredSettings::SetCurrent(&settings);
        engine::World::SpawnBatch batch(world);
        engine::SceneObject* hostObject = world.CreateObject("TarvixSDK");
        host = hostObject->AddComponent<Tarvix::Tech::TarvixSDK>();
        host->m_InitOnAwake = true;
        db = AddManager<Tarvix::Tech::DBManager>("DBManager");
        db->m_SaveDirectory = dataDir;
        engine::SceneObject* eventObject = world.CreateObject("EventManager", hostObject);
        eventObject->AddComponent<Tarvix::Tech::EventDelegateManager>();
        events = eventObject->AddComponent<Tarvix::Tech::EventManager>();
        host->m_ManagerTransforms.push_back(eventObject->Handle());
        ui = AddManager<Tarvix::Tech::UIManager>("UIManager");
        currency = AddManager<Tarvix::Tech::CurrencyManager>("CurrencyManager");
        screens = AddManager<Tarvix::Tech::ScreenManager>("ScreenManager");

        canvas = world.CreateObject("Canvas", hostObject);
        canvas->AddComponent<engine::Canvas>();
        ui->m_CanvasParent = canvas->Handle();
        AuthorCoinPanel();
        if (author)
            author(*this);
    }
    ~TestHost() { engine::StoredSettings::SetCurrent(nullptr); }
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // A UI object of type T under `parent` (the canvas by default), placed at a screen rectangle.
    template <class T>
    T* AddWidget(const std::string& name, glm::vec2 topLeft, glm::vec2 size,
                 engine::SceneObject* parent = nullptr)
    {
        engine::SceneObject* object = AddRect(name, topLeft, size, parent);
        return object->AddComponent<T>();
    }
    engine::SceneObject* AddRect(const std::string& name, glm::vec2 topLeft, glm::vec2 size,
                                 engine::SceneObject* parent = nullptr)
    {
        engine::SceneObject* object = world.CreateObject(name, parent ? parent : canvas);
        object->AddComponent<engine::UIRect>()->Place(glm::vec2(0.0f), topLeft, size, glm::vec2(0.0f));
        return object;
    }
    engine::Button* AddButton(const std::string& name, glm::vec2 topLeft, glm::vec2 size,
                              engine::SceneObject* parent = nullptr)
    {
        engine::SceneObject* object = AddRect(name, topLeft, size, parent);
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }

    // Taps the shown button named `name` the way a player does; false when none is shown.
    bool TapButton(const std::string& name)
    {
        const std::optional<glm::vec2> centre = engine::FindButtonCenter(world, name);
        if (!centre)
            return false;
        fingers.Tap(engine::ScriptTime::Next(), *centre);
        runner.Run(2);
        return true;
    }

    engine::StoredSettings settings; // outlives the world
    engine::World world;
    engine::HeadlessRunner runner{world, 1.0 / 60.0};
    engine::InputSystem& input = engine::Input::Install(world);
    engine::ScriptedFingers fingers{world};

    Tarvix::Tech::TarvixSDK* host = nullptr;
    Tarvix::Tech::DBManager* db = nullptr;
    Tarvix::Tech::EventManager* events = nullptr;
    Tarvix::Tech::UIManager* ui = nullptr;
    Tarvix::Tech::CurrencyManager* currency = nullptr;
    Tarvix::Tech::ScreenManager* screens = nullptr;
    engine::SceneObject* canvas = nullptr;

private:
    // The coin panel every scene with the currency manager needs; an author may replace it.
    void AuthorCoinPanel()
    {
        engine::SceneObject* panel = AddRect("CoinPanel", {340, 20}, {180, 60});
        auto* coins = panel->AddComponent<Tarvix::Tech::CurrencyPanelUI>();
        coins->CurrencyImage =
            engine::WeakOf(AddRect("CoinIcon", {0, 0}, {60, 60}, panel)->AddComponent<engine::Image>());
        coins->CurrencyText =
            engine::WeakOf(AddRect("CoinAmount", {70, 0}, {110, 60}, panel)->AddComponent<engine::Text>());
        currency->m_CoinsUI = engine::WeakOf(coins);
    }

    template <class T>
    T* AddManager(const std::string& name)
    {
        engine::SceneObject* object = world.CreateObject(name, &host->GetSceneObject());
        host->m_ManagerTransforms.push_back(object->Handle());
        return object->AddComponent<T>();
    }
};

} // namespace tarvix_tests
