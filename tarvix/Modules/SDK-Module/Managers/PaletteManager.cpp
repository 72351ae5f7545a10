/*
 * Picks a palette from a world's set and has PaletteUtil write it into the shared materials. Init
 * comes first: it builds the label table and the world table that the later lookups read, so edits
 * to the public lists have no effect until it runs again. A palette is picked either from a number
 * alone or from the stored rotation state. Both ways end in Apply, which remembers the palette
 * only when it was written in full.
 */
#include "Modules/SDK-Module/Managers/PaletteManager.h"

#include "Modules/SDK-Module/Constants.h"
#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"

namespace Tarvix::Tech
{

namespace
{
constexpr const char* TAG = "PaletteManager";
}

const char* PaletteManager::PaletteWorldName(PaletteWorld world)
{
    // These names are also the JSON keys of the stored payload, so renaming one makes payloads
    // already saved unreadable to from_json. A value other than SET_2 gives "SET_1".
    return world == PaletteWorld::SET_2 ? "SET_2" : "SET_1";
}

void to_json(nlohmann::json& j, const PaletteManager::Payload& p)
{
    // Starting from an explicit object stores an empty dictionary as {} instead of null.
    nlohmann::json worlds = nlohmann::json::object();
    for (const auto& [world, config] : p.WorldToPayloadConfigDict)
        worlds[PaletteManager::PaletteWorldName(world)] = {
            {"CurrentPaletteIndex", config.CurrentPaletteIndex},
            {"AppliedPaletteCount", config.AppliedPaletteCount}};
    j = nlohmann::json{{"WorldToPayloadConfigDict", worlds}};
}

void from_json(const nlohmann::json& j, PaletteManager::Payload& p)
{
    // Starts from defaults, so nothing of the old value survives. Both worlds and both counters
    // must be present, because at() throws on a missing key; after a throw p may be filled for
    // SET_1 only.
    p = PaletteManager::Payload{};
    for (const PaletteManager::PaletteWorld world :
         {PaletteManager::PaletteWorld::SET_1, PaletteManager::PaletteWorld::SET_2})
    {
        const nlohmann::json& entry =
            j.at("WorldToPayloadConfigDict").at(PaletteManager::PaletteWorldName(world));
        PaletteManager::WorldToPayloadConfig& config = p.WorldToPayloadConfigDict[world];
        entry.at("CurrentPaletteIndex").get_to(config.CurrentPaletteIndex);
        entry.at("AppliedPaletteCount").get_to(config.AppliedPaletteCount);
    }
}

void PaletteManager::Init()
{
    // Without a host the weak reference is null and the rotation state starts at zero for both
    // worlds.
    m_DBManager =
        engine::WeakOf(TarvixSDK::HasInstance() ? TarvixSDK::Instance()->GetManager<DBManager>() : nullptr);
    m_Payload = m_DBManager ? GetPayload(*m_DBManager, PaletteManager_Payload, Payload{}) : Payload{};
    m_LabelToPaletteSettingsConfig.clear();
    if (m_PaletteSettings)
        PaletteUtil::LoadDictiononaryFromSettings(*m_PaletteSettings, m_LabelToPaletteSettingsConfig);
    m_ParticlesTemplateDict.clear();
    m_PaletteWorldToConfigDict.clear();
    // Configurations are copied by world, so of two entries with the same SetKey the later one
    // wins.
    for (const PaletteConfig& config : m_PaletteConfigs)
        m_PaletteWorldToConfigDict[config.SetKey] = config;
}

// The pointer leads into m_PaletteWorldToConfigDict and is valid only until Init clears that map.
const PaletteManager::PaletteConfig* PaletteManager::ConfigOf(PaletteWorld world) const
{
    const auto found = m_PaletteWorldToConfigDict.find(world);
    return found == m_PaletteWorldToConfigDict.end() ? nullptr : &found->second;
}

engine::Result<std::shared_ptr<Palette>> PaletteManager::PaletteForNumber(PaletteWorld world,
                                                                          int worldNumber) const
{
    using R = engine::Result<std::shared_ptr<Palette>>;
    const PaletteConfig* config = ConfigOf(world);
    if (!config)
        return R::Failure(std::string("no palette configuration for world ") + PaletteWorldName(world));
    const int n = static_cast<int>(config->PaletteSet.size());
    if (n == 0)
        return R::Failure(std::string("the palette set of world ") + PaletteWorldName(world) + " is empty");
    if (worldNumber < 1)
        return R::Failure("no palette for number " + std::to_string(worldNumber) + ": numbers start at 1");
    // With n = 3, number 3 gives index 2, number 4 gives 0 and number 8 gives 1. The checks above
    // are needed first: n = 0 would divide by zero, and number 0 would give -1 % 3 = -1, an index
    // before the start of the set.
    const int folded = (worldNumber - 1) % n; // the same as subtracting n while above n
    const std::shared_ptr<Palette>& palette = config->PaletteSet[static_cast<std::size_t>(folded)];
    if (!palette)
        return R::Failure(std::string("palette ") + std::to_string(folded + 1) + " of world " +
                          PaletteWorldName(world) + " is missing");
    return R::Success(palette);
}

void PaletteManager::Apply(const std::shared_ptr<Palette>& palette)
{
    const engine::Status applied =
        PaletteUtil::ApplyPalette(*palette, m_LabelToPaletteSettingsConfig, GetWorld());
    if (!applied)
    {
        engine::Log::Error(TAG, applied.Error() + "; nothing applied");
        return;
    }
    // Reached only after a complete write, so a refused palette leaves the previous one recorded,
    // matching what the materials show. Sharing ownership keeps the pointer from AppliedPalette()
    // usable until another palette is applied.
    m_AppliedPalette = palette;
}

void PaletteManager::ApplyPaletteBasedOnWorldNumber(PaletteWorld world, int worldNumber)
{
    const engine::Result<std::shared_ptr<Palette>> palette = PaletteForNumber(world, worldNumber);
    if (!palette)
    {
        engine::Log::Error(TAG, palette.Error() + "; nothing applied");
        return;
    }
    Apply(palette.Value());
}

void PaletteManager::ApplyPaletteFor(PaletteWorld world)
{
    const PaletteConfig* config = ConfigOf(world);
    if (!config || config->PaletteSet.empty())
    {
        engine::Log::Error(TAG, std::string("no palettes for world ") + PaletteWorldName(world) +
                                    "; nothing applied");
        return;
    }
    // Only read here: the index computed below is not stored back, so repeated calls without a
    // change of state pick the same palette.
    const WorldToPayloadConfig& state = m_Payload.WorldToPayloadConfigDict[world];
    const int n = static_cast<int>(config->PaletteSet.size());
    int index = state.CurrentPaletteIndex;
    // With 3 palettes and LoopEvery 5, a count of 5 keeps stored index 1, while a count of 6 moves
    // it to 2; stored index 2 would wrap to 0.
    if (state.AppliedPaletteCount > config->LoopEvery)
        index = index + 1 >= n ? 0 : index + 1;
    // The stored index can come from a payload saved when the set was longer, so it is checked
    // before use. An empty slot in the set is refused here too.
    if (index < 0 || index >= n || !config->PaletteSet[static_cast<std::size_t>(index)])
    {
        engine::Log::Error(TAG, "palette index " + std::to_string(index) + " is outside the " +
                                    std::to_string(n) + " palettes of world " + PaletteWorldName(world) +
                                    "; nothing applied");
        return;
    }
    Apply(config->PaletteSet[static_cast<std::size_t>(index)]);
}

void PaletteManager::IncrementPaletteFor(PaletteWorld world)
{
    WorldToPayloadConfig& state = m_Payload.WorldToPayloadConfigDict[world];
    state.AppliedPaletteCount += 1;
    state.CurrentPaletteIndex = currentPaletteIndex;
    // Without a database manager the new state lives in m_Payload only, and the next Init replaces
    // it with defaults or a stored payload.
    if (m_DBManager)
        SetPayload(*m_DBManager, PaletteManager_Payload, m_Payload);
}

// The configuration is returned by value, so it stays usable after the label table is rebuilt, but
// its Material still refers to the shared one.
engine::Result<MaterialConfig>
PaletteManager::GetPaletteMaterialConfigForLabel(const std::string& label) const
{
    const auto found = m_LabelToPaletteSettingsConfig.find(label);
    if (found == m_LabelToPaletteSettingsConfig.end())
        return engine::Result<MaterialConfig>::Failure("the label \"" + label +
                                                       "\" is not in the palette settings");
    return engine::Result<MaterialConfig>::Success(found->second);
}

ParticleTemplate PaletteManager::ParticleTemplateFromPalette(Bindings::Particles particle) const
{
    const auto found = m_ParticlesTemplateDict.find(particle);
    return found == m_ParticlesTemplateDict.end() ? ParticleTemplate{} : found->second;
}

// Replaces the label table alone and leaves m_PaletteSettings as it is, so the next Init returns
// to that field's labels. Null settings leave the table empty, and then a palette with any colour,
// texture or number entry is refused.
void PaletteManager::_InitPalette(const std::shared_ptr<PaletteSettings>& paletteSettings)
{
    m_LabelToPaletteSettingsConfig.clear();
    if (paletteSettings)
        PaletteUtil::LoadDictiononaryFromSettings(*paletteSettings, m_LabelToPaletteSettingsConfig);
}

void PaletteManager::_PickPalette()
{
    engine::StoredSettings& settings = engine::StoredSettings::Current();
    // This index goes under its own settings key, apart from the payload that ApplyPaletteFor
    // reads.
    settings.SetInt(Constants::KEY_PALETTE_INDEX, currentPaletteIndex);
    (void)settings.Save(); // a failed write is logged by the settings themselves
}

} // namespace Tarvix::Tech
