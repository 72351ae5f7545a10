#pragma once
// What the level loader checks level data against: the keys of the catalogue, and for the enemy
// keys whether the object the entry builds carries the action handler that key needs. Every entry
// with such a key is built once, under an inactive object of a scratch world, so nothing of it wakes
// and the running game's world is left as it was.
#include <map>
#include <string>
#include <vector>

namespace Tarvix::Tech
{
class GameConfig;
}

namespace game
{

class CatalogueFacts
{
public:
    static CatalogueFacts Of(const Tarvix::Tech::GameConfig& catalogue);

    bool Has(const std::string& key) const { return m_Problems.count(key) > 0; }
    // Why an object placed under `key` cannot be configured as its key requires; empty when it can.
    const std::string& HandlerProblem(const std::string& key) const;
    // Every key, in name order, for messages.
    std::string KnownKeys() const;

private:
    std::map<std::string, std::string> m_Problems; // key -> handler problem ("" for none)
};

} // namespace game
