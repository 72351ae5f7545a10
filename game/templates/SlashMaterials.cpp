/*
 * Creates the shared materials once and hands out the same set to every caller. Templates copy the
 * references they need into their renderers, so objects built at different times still share one
 * material per kind.
 */
#include "game/templates/SlashMaterials.h"

namespace game
{

const SlashMaterials& Materials()
{
    // A function-local static: the lambda runs on the first call only, and C++ makes that
    // initialisation thread-safe. No material is made before something asks for one.
    static const SlashMaterials materials = []
    {
        SlashMaterials m;
        m.ground = engine::MakeMaterial("Ground", {0.88f, 0.84f, 0.74f, 1.0f});
        m.groundCombat = engine::MakeMaterial("GroundCombat", {0.80f, 0.74f, 0.64f, 1.0f});
        // The material's own name differs from the field's: a lookup by name needs "DrawBlocker",
        // not "Wall".
        m.wall = engine::MakeMaterial("DrawBlocker", {0.24f, 0.29f, 0.40f, 1.0f});
        m.player = engine::MakeMaterial("Player", {0.16f, 0.46f, 0.96f, 1.0f});
        m.skin = engine::MakeMaterial("Skin", {0.96f, 0.80f, 0.66f, 1.0f});
        m.meleeEnemy = engine::MakeMaterial("MeleeEnemy", {0.90f, 0.22f, 0.20f, 1.0f});
        m.gunEnemy = engine::MakeMaterial("GunEnemy", {0.58f, 0.26f, 0.84f, 1.0f});
        // Also used for the slat around the crate, so recolouring it changes that prop too.
        m.gunMetal = engine::MakeMaterial("GunMetal", {0.16f, 0.16f, 0.19f, 1.0f});
        m.deadEnemy = engine::MakeMaterial("DeadEnemy", {0.42f, 0.42f, 0.45f, 1.0f});
        // The same white as the glove, but a separate material, so that tinting one leaves the
        // other alone.
        m.hitFlash = engine::MakeMaterial("HitFlash", {1.0f, 1.0f, 1.0f, 1.0f});
        m.bullet = engine::MakeMaterial("Bullet", {0.55f, 1.0f, 0.12f, 1.0f});
        m.bulletTrail = engine::MakeMaterial("BulletTrail", {0.80f, 1.0f, 0.55f, 1.0f});
        m.barrel = engine::MakeMaterial("Barrel", {1.0f, 0.50f, 0.10f, 1.0f});
        m.scorch = engine::MakeMaterial("Scorch", {0.16f, 0.13f, 0.12f, 1.0f});
        m.steel = engine::MakeMaterial("Steel", {0.55f, 0.58f, 0.62f, 1.0f});
        m.crate = engine::MakeMaterial("Crate", {0.62f, 0.43f, 0.22f, 1.0f});
        m.stone = engine::MakeMaterial("Stone", {0.62f, 0.60f, 0.57f, 1.0f});
        m.finishLight = engine::MakeMaterial("FinishLight", {0.97f, 0.97f, 0.97f, 1.0f});
        m.finishDark = engine::MakeMaterial("FinishDark", {0.10f, 0.10f, 0.12f, 1.0f});
        m.finishPost = engine::MakeMaterial("FinishPost", {1.0f, 0.80f, 0.20f, 1.0f});
        m.glove = engine::MakeMaterial("Glove", {1.0f, 1.0f, 1.0f, 1.0f});
        m.cuff = engine::MakeMaterial("Cuff", {0.98f, 0.73f, 0.16f, 1.0f});
        m.outline = engine::MakeMaterial("Outline", {0.10f, 0.12f, 0.20f, 1.0f});
        return m;
    }();
    return materials;
}

} // namespace game
