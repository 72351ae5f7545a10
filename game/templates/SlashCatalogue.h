#pragma once
// The slash-action catalogue: every template of CatalogueKeys.h in the GameConfig's ObjectDB,
// building along splines (the pieces are chained) and with navigation data.
#include "flow/GameConfig.h"

#include <memory>

namespace game
{

std::shared_ptr<Tarvix::Tech::GameConfig> MakeSlashCatalogue();

} // namespace game
