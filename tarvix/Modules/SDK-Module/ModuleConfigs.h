/*
 * Supplies lists of names as bindings, each paired with the key it is published under. The lists
 * are public members with default content, and Bindings() builds its result from them at each
 * call, so a change to a list shows in the next call.
 */
#pragma once
// The module configurations that only contribute binding lists.
#include "Modules/SDK-Module/IModuleConfig.h"

#include <string>
#include <vector>

namespace Tarvix::Tech
{

class CurrencyModuleConfig : public IModuleConfig
{
public:
    std::vector<std::string> Currency{"Coin"};
    void Setup() override { throw NotImplementedError("CurrencyModuleConfig.Setup"); }
    std::vector<CodeGenerator::Binding> Bindings() const override { return {{"Currency", Currency}}; }
};

class UIModuleConfig : public IModuleConfig
{
public:
    // Inline, so several source files can include this header and share one string.
    static inline const std::string UI_ASSET_PATH = "Assets/Tarvix/Modules/UI-Module/Templates";
    std::vector<std::string> GameCanvasScreenTypes{"StartScreen", "GameScreen", "GameOverSuccessScreen",
                                                   "GameOverFailScreen"};
    std::vector<std::string> m_TemplateLookInFolders{UI_ASSET_PATH};
    void Setup() override { throw NotImplementedError("UIModuleConfig.Setup"); }
    std::vector<CodeGenerator::Binding> Bindings() const override
    {
        // Only the screen names are published; the template folders stay out of the bindings.
        return {{"GameCanvasScreenTypes", GameCanvasScreenTypes}};
    }
};

class CameraModuleConfig : public IModuleConfig
{
public:
    // The key for this list is "Cameras", the same word as the member. Renaming the member alone
    // leaves the published key unchanged.
    std::vector<std::string> Cameras{"DummyParticle"};
    void Setup() override { throw NotImplementedError("CameraModuleConfig.Setup"); }
    std::vector<CodeGenerator::Binding> Bindings() const override { return {{"Cameras", Cameras}}; }
};

} // namespace Tarvix::Tech
