/*
 * Assembles the configuration that maps catalogue keys to the functions that build their
 * templates. It stores functions, not objects, so nothing is built here. Each call returns a new,
 * separately owned configuration.
 */
#include "game/templates/SlashCatalogue.h"

#include "game/templates/CatalogueKeys.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/FinishLineTemplate.h"
#include "game/templates/ObstacleTemplates.h"
#include "game/templates/OnboardingTemplate.h"
#include "game/templates/PropTemplates.h"

namespace game
{

std::shared_ptr<Tarvix::Tech::GameConfig> MakeSlashCatalogue()
{
    auto catalogue = std::make_shared<Tarvix::Tech::GameConfig>();
    catalogue->NeedSplinesInLevelGeneration = true;
    catalogue->NeedNavmeshInLevelGeneration = true;
    // The assignment replaces the whole table, so a new template needs its own entry here besides
    // its key and builder.
    catalogue->ObjectDB = {
        {CatalogueKeys::ENEMY_1, BuildBruteEnemy},     {CatalogueKeys::ENEMY_DEFAULT, BuildMeleeEnemy},
        {CatalogueKeys::ENEMY_GUN, BuildGunEnemy},     {CatalogueKeys::OBSTACLE_BARREL, BuildBarrel},
        {CatalogueKeys::OBSTACLE_SPIKES, BuildSpikes}, {CatalogueKeys::OBSTACLE_SAW, BuildSaw},
        {CatalogueKeys::PROP_CRATE, BuildCrate},       {CatalogueKeys::PROP_PILLAR, BuildPillar},
        {CatalogueKeys::FINISH_LINE, BuildFinishLine}, {CatalogueKeys::ONBOARDING_HAND, BuildOnboardingHand},
    };
    // Runs last, once the flags and the table hold their final values.
    catalogue->Init();
    return catalogue;
}

} // namespace game
