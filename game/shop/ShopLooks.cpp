/*
 * Turns the template names of shop items into looks and puts them on the hero. Two fixed tables,
 * one for blades and one for trails, serve both sides: ShopTemplates offers their keys as the
 * known names, and DressHero looks the same keys up. A new entry is therefore known to the
 * catalogue check and drawable at once.
 */
#include "game/shop/ShopLooks.h"

#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "slash/DashTrail.h"

#include <map>

namespace game
{
namespace
{
// Built on the first call and then shared, so it does not depend on the order in which static
// objects are initialised.
const std::map<std::string, BladeLook>& Blades()
{
    static const std::map<std::string, BladeLook> blades = {
        {"Blade_Steel", {{0.78f, 0.80f, 0.84f, 1.0f}, 1.2f}},
        {"Blade_Bronze", {{0.72f, 0.45f, 0.20f, 1.0f}, 1.2f}},
        {"Blade_Jade", {{0.25f, 0.70f, 0.45f, 1.0f}, 1.3f}},
        {"Blade_Ruby", {{0.80f, 0.12f, 0.20f, 1.0f}, 1.3f}},
        {"Blade_Ice", {{0.60f, 0.90f, 1.00f, 1.0f}, 1.4f}},
        {"Blade_Night", {{0.15f, 0.15f, 0.25f, 1.0f}, 1.4f}},
        {"Blade_Gold", {{1.00f, 0.80f, 0.20f, 1.0f}, 1.5f}},
        {"Blade_Plasma", {{0.85f, 0.30f, 1.00f, 1.0f}, 1.6f}},
        {"Blade_Sun", {{1.00f, 0.55f, 0.10f, 1.0f}, 1.7f}},
        {"Blade_Void", {{0.05f, 0.02f, 0.10f, 1.0f}, 1.8f}},
        {"Blade_Frost", {{0.85f, 0.97f, 1.00f, 1.0f}, 1.8f}},
        {"Blade_Royal", {{0.45f, 0.20f, 0.85f, 1.0f}, 1.9f}},
    };
    return blades;
}
const std::map<std::string, glm::vec4>& Trails()
{
    static const std::map<std::string, glm::vec4> trails = {
        {"Trail_White", {1.0f, 1.0f, 1.0f, 0.85f}}, {"Trail_Gold", {1.0f, 0.82f, 0.2f, 0.9f}},
        {"Trail_Red", {0.95f, 0.2f, 0.2f, 0.9f}},   {"Trail_Green", {0.3f, 0.9f, 0.4f, 0.9f}},
        {"Trail_Cyan", {0.3f, 0.9f, 1.0f, 0.9f}},   {"Trail_Violet", {0.7f, 0.35f, 1.0f, 0.9f}},
    };
    return trails;
}
} // namespace

std::optional<BladeLook> BladeFor(const std::string& bowTemplate)
{
    // Comparing with a second call's end() is valid because Blades() returns the same map each
    // time.
    const auto found = Blades().find(bowTemplate);
    return found == Blades().end() ? std::nullopt : std::optional<BladeLook>(found->second);
}

std::optional<glm::vec4> TrailFor(const std::string& arrowTemplate)
{
    const auto found = Trails().find(arrowTemplate);
    return found == Trails().end() ? std::nullopt : std::optional<glm::vec4>(found->second);
}

Tarvix::Tech::InventoryTemplates ShopTemplates()
{
    // Blades and trails go into separate sets, so a trail name does not count as a known bow
    // template.
    Tarvix::Tech::InventoryTemplates t;
    for (const auto& [name, look] : Blades())
        t.bows.insert(name);
    for (const auto& [name, color] : Trails())
        t.arrows.insert(name);
    return t;
}

// Blade and trail are handled independently: a name missing from its table leaves that part of the
// hero unchanged while the other is still applied. Each mesh named "Katana" under the hero is
// changed, not just the first.
void DressHero(engine::SceneObject& hero, const Tarvix::Tech::InventoryItem& item)
{
    if (const auto blade = BladeFor(item.BowTemplate))
        for (auto* mesh : hero.GetComponentsInChildren<engine::MeshRenderer>(true))
            if (mesh->GetSceneObject().Name() == "Katana")
            {
                // Its own material: the shared steel is the props' too.
                mesh->sharedMaterial =
                    std::make_shared<engine::Material>("Blade_" + item.ItemId, blade->color);
                // Only z is replaced, and with an absolute length, so dressing again does not add
                // up: going from Blade_Steel (1.2) to Blade_Void (1.8) gives 1.8, not 2.16. The x
                // and y scale stay as they were.
                glm::vec3 scale = mesh->GetTransform().LocalScale();
                scale.z = blade->length;
                mesh->GetTransform().SetLocalScale(scale);
            }
    if (const auto trail = TrailFor(item.ArrowTemplate))
        if (auto* dash = hero.GetComponent<Tarvix::Tech::DashTrail>())
            if (auto* line = dash->m_Line.Get())
                line->color = *trail;
}

} // namespace game
