#pragma once
// Palettes by world. Each of two palette worlds has an ordered set of palettes; the game controller
// applies one on every level load, chosen by the level number (1 the first palette, n the last,
// n + 1 the first again). A palette writes shared materials, so every object using one changes in
// the same frame; the changes last until the next palette.
//
// A world without a configuration, an empty set, a number below 1 or a palette naming a label the
// settings lack: one error is logged and nothing is applied (the level keeps the colours it has).
//
// The rotation state per world (ApplyPaletteFor, IncrementPaletteFor) is stored under
// "PaletteManager_Payload"; the shipped game chooses by level number only.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "Modules/SDK-Module/Managers/Palette.h"
#include "Modules/SDK-Module/Managers/PaletteSettings.h"
#include "Modules/SDK-Module/Managers/PaletteUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Result.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tarvix::Tech
{

class DBManager;

class PaletteManager : public engine::Component, public ITarvixManager
{
public:
    enum class PaletteWorld
    {
        SET_1 = 0,
        SET_2 = 1,
    };
    static const char* PaletteWorldName(PaletteWorld world); // "SET_1", "SET_2"

    struct PaletteConfig
    {
        PaletteWorld SetKey = PaletteWorld::SET_1;
        int LoopEvery = 5;
        std::vector<std::shared_ptr<Palette>> PaletteSet;
        std::shared_ptr<Palette> OverridePalette; // editor data, not read
    };

    struct WorldToPayloadConfig
    {
        int CurrentPaletteIndex = 0;
        int AppliedPaletteCount = 0;
    };
    struct Payload
    {
        std::map<PaletteWorld, WorldToPayloadConfig> WorldToPayloadConfigDict{{PaletteWorld::SET_1, {}},
                                                                              {PaletteWorld::SET_2, {}}};
    };
    static inline const std::string PaletteManager_Payload = "PaletteManager_Payload";

    // Editor-set.
    std::shared_ptr<PaletteSettings> m_PaletteSettings;
    std::vector<PaletteConfig> m_PaletteConfigs;
    int currentPaletteIndex = 0;
    std::shared_ptr<Palette> paletteObject; // editor data, not read

    void Init() override;

    // `worldNumber` is 1-based (the level number).
    void ApplyPaletteBasedOnWorldNumber(PaletteWorld world, int worldNumber);
    void ApplyPaletteFor(PaletteWorld world);
    void IncrementPaletteFor(PaletteWorld world);

    engine::Result<MaterialConfig> GetPaletteMaterialConfigForLabel(const std::string& label) const;
    // Nothing fills the table, so this is always empty (palettes carry particle templates unapplied).
    ParticleTemplate ParticleTemplateFromPalette(Bindings::Particles particle) const;

    // Editor actions.
    void _InitPalette(const std::shared_ptr<PaletteSettings>& paletteSettings);
    void _PickPalette();

    // The palette chosen for a level number, or why there is none (nothing logged).
    engine::Result<std::shared_ptr<Palette>> PaletteForNumber(PaletteWorld world, int worldNumber) const;
    const Payload& StoredPayload() const { return m_Payload; }
    // The palette last applied, or null.
    const Palette* AppliedPalette() const { return m_AppliedPalette.get(); }

private:
    const PaletteConfig* ConfigOf(PaletteWorld world) const;
    void Apply(const std::shared_ptr<Palette>& palette);

    engine::Weak<DBManager> m_DBManager;
    Payload m_Payload;
    std::map<Bindings::Particles, ParticleTemplate> m_ParticlesTemplateDict;
    PaletteSettingDict m_LabelToPaletteSettingsConfig;
    std::map<PaletteWorld, PaletteConfig> m_PaletteWorldToConfigDict;
    std::shared_ptr<Palette> m_AppliedPalette;
};

} // namespace Tarvix::Tech
