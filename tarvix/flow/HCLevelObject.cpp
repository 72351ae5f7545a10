/*
 * Fills one level piece with its objects. Build first places the fixed objects and then, if
 * splines are wanted, those that sit along the piece's path. Both passes create objects through
 * Instantiate, which looks the key up in the GameConfig catalogue and makes the object a child of
 * the piece. A key that yields nothing is logged and skipped, and the rest are still placed. Fixed
 * objects are also registered with the InteractionArea and given their enemy settings where these
 * apply.
 */
#include "flow/HCLevelObject.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/spline/Spline.h"
#include "flow/GameConfig.h"
#include "idlearcade/IInteractionItem.h"
#include "idlearcade/InteractionArea.h"
#include "slash/DefaultEnemy.h"
#include "slash/GunEnemy.h"

namespace Tarvix::Tech
{
namespace
{
const char* const LEVEL_OBJECT_TAG = "HCLevelObject";

// Both keys lead to the same DefaultEnemy handling. The match is exact, so "Enemy_2" or "enemy_1"
// is not one of them.
bool IsDefaultEnemyKey(const std::string& key)
{
    return key == "Enemy_1" || key == "Enemy_Default";
}

bool IsGunEnemyKey(const std::string& key)
{
    return key == "Enemy_Gun";
}
} // namespace

engine::Spline* HCLevelObject::Spline() const
{
    return m_Spline.Get();
}

void HCLevelObject::Build(Tarvix::Tech::GameConfig& gameConfig)
{
    HandleDefaultBuild(gameConfig);
    // The piece's own config, when set, only decides whether the spline pass runs. Templates still
    // come from the config passed in.
    const Tarvix::Tech::GameConfig& own = m_GameConfig ? *m_GameConfig : gameConfig;
    if (own.NeedSplinesInLevelGeneration)
        HandleSplineBuild(gameConfig);
}

void HCLevelObject::HandleDefaultBuild(Tarvix::Tech::GameConfig& gameConfig)
{
    for (const ObjectConfiguration& config : m_ObjectsToInstantiate)
    {
        engine::SceneObject* object = Instantiate(gameConfig, config.ObjectKey);
        if (!object)
            continue;
        // Local to the piece, so the object moves along when the level builder later chains the
        // piece to another.
        object->GetTransform().SetLocalPosition(config.PositionOffset);
        object->GetTransform().SetLocalRotation(config.RotationOffset);
        if (IInteractionItem* item = object->GetComponent<IInteractionItem>())
        {
            // Without an area the item is only logged: the object stays in the level and still
            // gets its enemy settings below.
            if (Tarvix::Tech::InteractionArea* area = InteractionArea.Get())
                area->AddInteractionItem(item);
            else
                engine::Log::Error(LEVEL_OBJECT_TAG,
                                   "piece \"" + GetSceneObject().Name() + "\": \"" + config.ObjectKey +
                                       "\" is an interaction item but the piece has no InteractionArea");
        }
        ApplyEnemySettings(config, *object);
    }
}

void HCLevelObject::HandleSplineBuild(Tarvix::Tech::GameConfig& gameConfig)
{
    engine::Spline* spline = Spline();
    if (!spline)
    {
        // A missing spline is an error only when there are objects to put on it.
        if (!m_OnPathObjects.empty())
            engine::Log::Error(LEVEL_OBJECT_TAG,
                               "piece \"" + GetSceneObject().Name() +
                                   "\" has m_OnPathObjects but no m_Spline; they are not placed");
        return;
    }
    // Sampled where the piece was instantiated: templates are authored with the piece's root at
    // the origin, so world samples serve as local positions.
    spline->Rebuild();
    for (const OnPathObjects& config : m_OnPathObjects)
    {
        const engine::SplineSample sample = spline->Evaluate(config.PositionOnSpline);
        engine::SceneObject* object = Instantiate(gameConfig, config.ObjectKey);
        if (!object)
            continue;
        // The offset is added along the piece's axes, not the path's: a sample at (0, 0, 5) with
        // offset (1, 0, 0) gives (1, 0, 5), even on a bend.
        object->GetTransform().SetLocalPosition(sample.position + config.PositionOffset);
        // As the right-hand factor, the offset turns the object within the path's own frame. An
        // identity offset leaves it with the sample's rotation.
        object->GetTransform().SetLocalRotation(sample.Rotation() * config.RotationOffset);
    }
}

engine::SceneObject* HCLevelObject::Instantiate(Tarvix::Tech::GameConfig& gameConfig,
                                                const std::string& objectKey)
{
    const ObjectTemplate* objectTemplate = gameConfig.FindTemplateFor(objectKey);
    if (!objectTemplate)
    {
        engine::Log::Error(LEVEL_OBJECT_TAG,
                           "piece \"" + GetSceneObject().Name() + "\": ObjectKey \"" + objectKey +
                               "\" is not in the GameConfig catalogue; the object is skipped");
        return nullptr;
    }
    // Calling an empty std::function throws, so an entry without a template is treated like one
    // that made no object.
    engine::SceneObject* object = *objectTemplate ? (*objectTemplate)(&GetSceneObject()) : nullptr;
    if (!object)
        engine::Log::Error(LEVEL_OBJECT_TAG, "piece \"" + GetSceneObject().Name() + "\": the template of \"" +
                                                 objectKey + "\" made no object");
    return object;
}

void HCLevelObject::ApplyEnemySettings(const ObjectConfiguration& config, engine::SceneObject& object)
{
    // Must stay ahead of the lookups below, which use their results unchecked. It makes the same
    // search for the same key, so past this point the component exists.
    if (!HasExpectedActionHandler(config.ObjectKey, object))
    {
        engine::Log::Error(LEVEL_OBJECT_TAG,
                           "piece \"" + GetSceneObject().Name() + "\": ObjectKey \"" + config.ObjectKey +
                               "\" made \"" + object.Name() + "\", which has no " +
                               (IsGunEnemyKey(config.ObjectKey) ? "GunEnemy" : "DefaultEnemy") +
                               " action handler; its enemy settings are not applied");
        return;
    }
    // Keys of neither kind pass the check above and match no branch, so their enemy fields have no
    // effect.
    if (IsDefaultEnemyKey(config.ObjectKey))
        object.GetComponentInChildren<DefaultEnemy>(true)->ShouldAttackPlayer = config.ShouldAttackPlayer;
    else if (IsGunEnemyKey(config.ObjectKey))
        object.GetComponentInChildren<GunEnemy>(true)->SetThisShootDirection(config.ShootDirection);
}

bool HCLevelObject::ExpectsActionHandler(const std::string& objectKey)
{
    return IsDefaultEnemyKey(objectKey) || IsGunEnemyKey(objectKey);
}

// Searches with the same arguments as ApplyEnemySettings, which relies on this answer; change both
// together.
bool HCLevelObject::HasExpectedActionHandler(const std::string& objectKey, const engine::SceneObject& object)
{
    if (IsDefaultEnemyKey(objectKey))
        return object.GetComponentInChildren<DefaultEnemy>(true) != nullptr;
    if (IsGunEnemyKey(objectKey))
        return object.GetComponentInChildren<GunEnemy>(true) != nullptr;
    // Other keys need no handler, so an object made from them passes whatever it carries.
    return true;
}

} // namespace Tarvix::Tech
