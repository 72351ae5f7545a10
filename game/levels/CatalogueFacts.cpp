/*
 * Builds a table from catalogue key to problem text by walking the catalogue and test-building the
 * entries whose key expects an action handler. The lookups then only read that table, so a key's
 * presence in it means that the catalogue has it, and an empty text means that nothing stands
 * against it. Test builds happen in a short-lived world, after which the previously current one is
 * made current again.
 */
#include "game/levels/CatalogueFacts.h"

#include "engine/core/World.h"
#include "flow/GameConfig.h"
#include "flow/HCLevelObject.h"

#include <fmt/format.h>

#include <exception>

namespace game
{
namespace
{
const char* ExpectedHandler(const std::string& key)
{
    // Only words the message; whether the handler is there is decided by HasExpectedActionHandler.
    return key == "Enemy_Gun" ? "GunEnemy" : "DefaultEnemy";
}

// Builds the entry once and looks for its handler; the scratch world goes with everything in it.
std::string CheckHandler(const std::string& key, const Tarvix::Tech::ObjectTemplate& build)
{
    // Must be read before the scratch world exists, since constructing that one replaces the
    // current world.
    engine::World* running = engine::World::Current();
    std::string problem;
    {
        engine::World scratch;
        engine::SceneObject* holder = scratch.CreateObject("CatalogueCheck");
        holder->SetActive(false); // nothing built below it wakes
        try
        {
            engine::SceneObject* object = build ? build(holder) : nullptr;
            if (!object)
                problem = fmt::format("the catalogue entry \"{}\" builds no object", key);
            else if (!Tarvix::Tech::HCLevelObject::HasExpectedActionHandler(key, *object))
                problem =
                    fmt::format("the catalogue entry \"{}\" builds an object without a {} action handler, "
                                "so the level data cannot configure it",
                                key, ExpectedHandler(key));
        }
        catch (const std::exception& e)
        {
            problem = fmt::format("the catalogue entry \"{}\" failed to build: {}", key, e.what());
        }
    }
    // Runs after the block has destroyed the scratch world, and also after a build that threw a
    // std::exception.
    if (running)
        running->MakeCurrent(); // a new world makes itself current
    return problem;
}
} // namespace

CatalogueFacts CatalogueFacts::Of(const Tarvix::Tech::GameConfig& catalogue)
{
    CatalogueFacts facts;
    std::map<std::string, const Tarvix::Tech::ObjectTemplate*> entries; // a later entry wins, as in Init
    for (const auto& entry : catalogue.ObjectDB)
        entries[entry.ObjectKey] = &entry.Template;
    for (const auto& [key, build] : entries)
        facts.m_Problems[key] = Tarvix::Tech::HCLevelObject::ExpectsActionHandler(key)
                                    ? CheckHandler(key, *build)
                                    : std::string();
    return facts;
}

const std::string& CatalogueFacts::HandlerProblem(const std::string& key) const
{
    // Static, so the returned reference outlives the call. An unknown key gets the same empty text
    // as a good one; ask Has() first.
    static const std::string none;
    auto it = m_Problems.find(key);
    return it == m_Problems.end() ? none : it->second;
}

std::string CatalogueFacts::KnownKeys() const
{
    std::string keys;
    for (const auto& [key, problem] : m_Problems)
        keys += (keys.empty() ? "" : ", ") + key;
    return keys;
}

} // namespace game
