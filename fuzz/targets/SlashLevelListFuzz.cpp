// The slash level list over a small folder of pieces: any text is read or refused with messages;
// every level of a list without problems has its navigation data baked.
#include "FuzzFile.h"
#include "game/levels/CatalogueFacts.h"
#include "game/levels/SlashLevelList.h"
#include "game/templates/SlashCatalogue.h"

namespace
{
// The pieces folder must exist already, as opening a stream creates no folders. The temporary
// stream closes at the end of the statement, so the text is written out before the list is loaded.
void WritePiece(const char* name, const char* text)
{
    std::ofstream(fuzz::ScratchDir() / "pieces" / name) << text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SilenceLog();
    static const game::CatalogueFacts catalogue = game::CatalogueFacts::Of(*game::MakeSlashCatalogue());
    // Runs on the first input only; later inputs reuse the same three pieces, which works because
    // this target never clears the scratch folder.
    static const bool pieces = []
    {
        std::filesystem::create_directories(fuzz::ScratchDir() / "pieces");
        WritePiece("Start.json", R"({"spline": [[0, 0, 0], [0, 0, 10]],
            "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}]})");
        // The piece with a combat area and an enemy; its spline runs to 20, the other two to 10.
        WritePiece("Fight.json", R"({"spline": [[0, 0, 0], [0, 0, 10], [0, 0, 20]],
            "ground": [{"center": [0, 4.5, 10], "size": [12, 1, 20]}],
            "combatArea": {"center": [0, 6.5, 10], "size": [11, 3, 12], "exitPoint": [0, 5, 18]},
            "objects": [{"key": "Enemy_Default", "positionOffset": [0, 5, 12], "rotationY": 180}]})");
        WritePiece("End.json", R"({"spline": [[0, 0, 0], [0, 0, 10]],
            "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}],
            "onPath": [{"key": "FinishLine", "positionOnSpline": 0.5, "offset": [0, 5, 0]}]})");
        return true;
    }();
    (void)pieces;
    // Replaces the previous input's list and leaves the pieces alone.
    fuzz::WriteInput(game::SLASH_LEVELS_FILE, data, size);
    std::vector<std::string> errors;
    const game::SlashLevelList list = game::LoadSlashLevelList(fuzz::ScratchDir(), catalogue, errors);
    // Levels are checked only when no error was reported; an empty list passes.
    if (errors.empty())
        for (const game::SlashLevel& level : list.levels)
            fuzz::Require(level.config && level.config->NavMeshData);
    return 0;
}
