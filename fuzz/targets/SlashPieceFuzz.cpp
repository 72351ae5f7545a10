// A slash level piece against the shipped catalogue: any text is read or refused with messages.
#include "FuzzFile.h"
#include "game/levels/CatalogueFacts.h"
#include "game/levels/PieceAsset.h"
#include "game/templates/SlashCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SilenceLog();
    static const game::CatalogueFacts catalogue = game::CatalogueFacts::Of(*game::MakeSlashCatalogue());
    std::vector<std::string> errors;
    const std::shared_ptr<game::SlashPiece> piece = game::ParseSlashPiece(
        "Piece.json", std::string_view(reinterpret_cast<const char*>(data), size), catalogue, errors);
    fuzz::Require(piece || !errors.empty());
    return 0;
}
