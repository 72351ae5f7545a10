#pragma once
// What the end-to-end tests read back from a played run: the analytics log as any SQLite client
// sees it, the screens the player saw, the stored records, and a way to start at a given level.
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/UIManager.h"
#include "game/levels/SlashLevelList.h"
#include "game/templates/CatalogueKeys.h"
#include "game/templates/SlashCatalogue.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace e2e
{

struct Row
{
    std::string kind, name, parameters;
};

inline std::vector<Row> ReadEventLog(const std::filesystem::path& file)
{
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT kind, name, parameters FROM events ORDER BY rowid", -1, &stmt, nullptr);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
    {
        auto text = [&](int col)
        {
            const unsigned char* t = sqlite3_column_text(stmt, col);
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        rows.push_back({text(0), text(1), text(2)});
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

inline bool HasRow(const std::vector<Row>& rows, const std::string& kind, const std::string& name)
{
    return std::any_of(rows.begin(), rows.end(),
                       [&](const Row& r) { return r.kind == kind && r.name == name; });
}

// The parameters of every "fb_mobile_level_achieved" row, in order.
inline std::vector<nlohmann::json> LevelsAchieved(const std::vector<Row>& rows)
{
    std::vector<nlohmann::json> achieved;
    for (const Row& r : rows)
        if (r.name == "fb_mobile_level_achieved")
            achieved.push_back(nlohmann::json::parse(r.parameters));
    return achieved;
}

// The screens the player saw, in order, each time the shown one changed. Sample before each frame.
class ScreenLog
{
public:
    void Sample()
    {
        using namespace Tarvix::Tech;
        auto* host = TarvixSDK::HasInstance() ? TarvixSDK::Instance() : nullptr;
        auto* ui = host ? host->GetManager<UIManager>() : nullptr;
        if (ui && ui->IsActiveAndEnabled() && !ui->ObjectsOfScreen(ui->CurrentScreenType()).empty() &&
            (m_Seen.empty() || m_Seen.back() != ui->CurrentScreenType()))
            m_Seen.push_back(ui->CurrentScreenType());
    }
    const std::vector<Tarvix::Tech::UIManager::ScreenType>& Seen() const { return m_Seen; }

private:
    std::vector<Tarvix::Tech::UIManager::ScreenType> m_Seen;
};

inline const char* LEVEL_RECORD_KEY = "DEFAULT_HC_CONTROLLER_PAYLOAD_KEY";

inline nlohmann::json ReadSave(const std::filesystem::path& dir)
{
    std::ifstream in(dir / "gameData.json");
    return in ? nlohmann::json::parse(in) : nlohmann::json();
}

// A save as a returning player at `level` has it.
inline void WriteLevelRecord(const std::filesystem::path& dir, int level)
{
    std::ofstream(dir / "gameData.json")
        << nlohmann::json{{LEVEL_RECORD_KEY, {{"CurrentLevelNumber", level}}}};
}

// The first shipped level with a gun that aims at the character; 0 when there is none.
inline int FirstGunLevel()
{
    std::vector<std::string> errors;
    const game::SlashLevelList list =
        game::LoadSlashLevelList(game::ShippedSlashDir(), *game::MakeSlashCatalogue(), errors);
    for (std::size_t i = 0; i < list.levels.size(); ++i)
        for (const auto& piece : list.levels[i].pieces)
            for (const auto& object : piece->objects)
                if (game::CatalogueKeys::IsGunEnemy(object.ObjectKey) &&
                    object.ShootDirection == Tarvix::Tech::GunEnemy::ShootDirection::Player)
                    return static_cast<int>(i) + 1;
    return 0;
}

} // namespace e2e
