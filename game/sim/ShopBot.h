#pragma once
// The sim's shopper (--shop): after each won level it buys the cheapest upgrade it can afford with
// the start screen's real buttons, and every fifth level it visits the shop, buys the first item it
// can afford and equips it. It keeps the books: every coin credited, spent and held.
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class HeadlessRunner;
class World;
} // namespace engine

namespace game
{

struct ShopReport
{
    int balance = 0;
    std::vector<int> upgrades; // the level of each upgrade
    int rank = 0;              // the leaderboard rank stored after the level
};

class ShopBot
{
public:
    ShopBot(engine::World& world, engine::HeadlessRunner& runner);
    ~ShopBot();
    ShopBot(const ShopBot&) = delete;
    ShopBot& operator=(const ShopBot&) = delete;

    // On the end screen of level `level`: waits for the board's move, then reads the rank.
    int RankAfterLevel(bool won);
    // On the next level's start screen, after a won level `level`.
    void Shop(int level, bool won);
    ShopReport Report(int rank) const;

    long Credited() const { return m_Credited; }
    long Spent() const { return m_Spent; }
    int Held() const;

private:
    bool Press(const std::string& name);
    bool WaitFor(const std::string& name, int frames);
    void BuyCheapestUpgrade();
    void VisitShop();
    void Track();
    // From the first level on, when the coins exist: what they hold then counts as credited.
    void Listen();

    engine::World& m_World;
    engine::HeadlessRunner& m_Runner;
    int m_Listener = 0;
    int m_LastBalance = 0;
    long m_Credited = 0;
    long m_Spent = 0;
};

} // namespace game
