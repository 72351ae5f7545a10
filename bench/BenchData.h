#pragma once
// Save-like records for the storage benchmarks, so every store (SaveStore, a later database-backed one)
// is measured on the same data. Deterministic: a fixed seed gives the same records on every run.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace bench
{

struct BenchRecord
{
    std::string key;
    nlohmann::json value;
};

// Records whose compact JSON (keys and values) adds up to about `targetBytes`: a mix of integers, floats,
// booleans, short and longer strings, arrays and a nested object, as the game's saved state has.
inline std::vector<BenchRecord> MakeBenchRecords(std::size_t targetBytes = 1 << 20)
{
    std::mt19937 random(20261222u);
    std::uniform_int_distribution<int> score(0, 1000000);
    std::uniform_real_distribution<double> ratio(0.0, 1.0);
    std::uniform_int_distribution<int> letter('a', 'z');
    auto text = [&](std::size_t length)
    {
        std::string s(length, ' ');
        for (char& c : s)
            c = static_cast<char>(letter(random));
        return s;
    };

    std::vector<BenchRecord> records;
    std::size_t bytes = 2;
    for (int i = 0; bytes < targetBytes; ++i)
    {
        BenchRecord record;
        record.key = "record." + std::to_string(i);
        record.value = {
            {"id", i},
            {"name", "player_" + text(8)},
            {"level", i % 100},
            {"score", score(random)},
            {"ratio", ratio(random)},
            {"tutorialDone", i % 3 == 0},
            {"unlocked", {i % 7, i % 11, i % 13, i % 17}},
            {"inventory", {{"coins", score(random)}, {"gems", score(random) % 500}, {"skin", text(6)}}},
            {"note", text(48)},
        };
        // "key":value, as the record adds it to the file.
        bytes += record.key.size() + 4 + record.value.dump().size();
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace bench
