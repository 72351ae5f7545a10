/*
 * Checks that manager types can be looked up by name and that the host builds the managers it
 * needs. Both tests call RegisterSdkTypes first, then either query the type records or let a bare
 * host add its children and inspect them.
 */
#include "Modules/SDK-Module/AssemblyHelpers.h"
#include "Modules/SDK-Module/Managers/SettingsManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/SDK-Module/TarvixTypes.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

TEST(ManagerRegistryTest, ServiceManagersAreCreatableByNameAndFlaggedAsHostManagers)
{
    RegisterSdkTypes();
    // The flag is the expected isTarvixManager; types with false must still be found and have
    // addTo set.
    const std::pair<const char*, bool> cases[] = {
        {"Tarvix.Tech.TimeManager", true},           {"Tarvix.Tech.SettingsManager", true},
        {"Tarvix.Tech.HapticManager", true},         {"Tarvix.Tech.ParticleManager", true},
        {"Tarvix.Tech.GlobalPoolManager", true},     {"Tarvix.Tech.ABTestManager", true},
        {"Tarvix.Tech.NetworkManager", true},        {"Tarvix.Tech.SoundManager", false},
        {"Tarvix.Tech.CameraSwitcher", false},       {"Tarvix.Tech.GameSDKInitialize", false},
        {"Tarvix.Tech.DestroyParticleAfter", false}, {"Tarvix.Tech.SettingsHandler", false},
    };
    for (const auto& [name, hostManager] : cases)
    {
        const TypeInfo* type = AssemblyHelpers::GetType(name);
        // Stops the test here on null, since the next lines dereference the type.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->isTarvixManager, hostManager) << name;
        EXPECT_TRUE(type->addTo) << name;
    }
}

TEST(ManagerRegistryTest, TheNecessaryManagersIncludeSettingsHapticsAndParticles)
{
    RegisterSdkTypes();
    engine::World world;
    auto* host = world.CreateObject("TarvixSDK")->AddComponent<TarvixSDK>();
    // The host is built by hand, so it gets a default configuration before it is asked to add
    // managers.
    host->m_TarvixSDKConfiguration = std::make_shared<TarvixSDKModuleConfig>();
    host->AddAllNecessaryManagers();
    std::vector<std::string> children;
    for (engine::Transform* child : host->GetTransform().Children())
        children.push_back(child->Owner().Name());
    for (const char* name : {"SettingsManager", "HapticManager", "ParticleManager"})
        EXPECT_NE(std::find(children.begin(), children.end(), name), children.end()) << name;
    // The right name is not enough; the child must also carry the component.
    EXPECT_NE(host->GetTransform().Find("SettingsManager")->Owner().GetComponent<SettingsManager>(), nullptr);
}
