/*
 * Builds the screen shown after a won level: praise, base reward, a multiplier dial, the choice
 * between claiming and declining, and the button to the next level. BuildSuccessScreen creates the
 * widgets and hands them to a MultiplierMeter, which has to exist before BuildDial fills in its
 * sectors and needle. The meter also gets the coin burst, and NextAfterReward gets the meter with
 * both sets of buttons. The caller receives weak references to the message and the meter through
 * the GameScreens argument.
 */
#include "game/scenes/SuccessScreen.h"

#include "Modules/UI-Module/LevelNumberGUI.h"
#include "Modules/UI-Module/MultiplierMeter.h"
#include "Modules/UI-Module/RotateTransform.h"
#include "Modules/UI-Module/SuccessMessageUI.h"
#include "currency/CoinCollectEffect.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "flow/OnButtonClickLoadScene.h"
#include "game/scenes/GameScreens.h"
#include "game/ui/ButtonNames.h"
#include "game/ui/InterstitialOnNext.h"
#include "game/ui/NextAfterReward.h"
#include "game/ui/UIBuilder.h"

#include <cmath>

namespace game
{
namespace
{
using Screen = Tarvix::Tech::Bindings::GameCanvasScreenTypes;

// The dial: a half circle over the needle's hub, sectors from left to right. Everything stays above
// y = 600: the leaderboard opens below it.
constexpr glm::vec2 HUB{270.0f, 440.0f};
// The middles of the sector plates lie on this radius. The needle is 118 long, so its tip reaches
// 23 beyond them.
constexpr float ZONE_RADIUS = 95.0f;
constexpr float NEEDLE_LENGTH = 118.0f;
struct ZoneLook
{
    int multiplier;
    // Far edge of the sector, in degrees clockwise from the left. Each sector spans the 45 degrees
    // up to it, so 90 stands for 45 to 90.
    int angleToZone;
    glm::vec4 color;
};
// In ascending order the edges divide the half circle without gaps. An entry's index also decides
// where it is drawn, so adding one means changing the loop count and the 45 degree step in
// BuildDial too.
constexpr ZoneLook ZONES[] = {
    {2, 45, {0.20f, 0.45f, 0.85f, 1.0f}},
    {3, 90, {0.55f, 0.30f, 0.85f, 1.0f}},
    {5, 135, {0.90f, 0.35f, 0.20f, 1.0f}},
    {2, 180, {0.20f, 0.45f, 0.85f, 1.0f}},
};

// Places a widget by its centre, measured from the parent's top left corner.
ui::Placement At(glm::vec2 centre, glm::vec2 size)
{
    return {{0.0f, 0.0f}, centre, size};
}

// Makes one coin for the burst. The turn of 45 degrees stands the square on its corner, and the
// shine follows as its child. Neither part is a raycast target, so coins in flight do not block
// the buttons below them.
engine::SceneObject* MakeCoinSprite(engine::World& world, engine::SceneObject* parent)
{
    engine::Image* coin =
        ui::MakePanel(world, parent, "FlyingCoin", {{0.5f, 0.5f}, {0, 0}, {30, 30}}, ui::Colors::COIN);
    coin->raycastTarget = false;
    engine::Image* shine = ui::MakePanel(world, &coin->GetSceneObject(), "Shine",
                                         {{0.5f, 0.5f}, {0, 0}, {14, 14}}, {1.0f, 0.95f, 0.60f, 1.0f});
    shine->raycastTarget = false;
    coin->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    return &coin->GetSceneObject();
}

// Draws the dial and fills the meter's sector list and pointer. Creation order is the stacking
// order: background first, then sectors and needle, and the hub last to cover the needle's pivot.
void BuildDial(engine::World& world, engine::SceneObject* screen, Tarvix::Tech::MultiplierMeter& meter)
{
    ui::MakePanel(world, screen, "Dial", At({HUB.x, HUB.y - 55.0f}, {320, 130}),
                  {0.06f, 0.10f, 0.16f, 0.85f});
    for (int i = 0; i < 4; ++i)
    {
        // The sector's middle, measured from the left over the top (y grows downward).
        const float mid = (static_cast<float>(i) * 45.0f + 22.5f) * 3.14159265f / 180.0f;
        // Both signs are negative because angle 0 points left and up is negative y. Sector 0 has
        // its middle at 22.5 degrees, which puts its centre near (182, 404); sector 3 mirrors it
        // near (358, 404).
        const glm::vec2 centre = HUB + glm::vec2(-std::cos(mid), -std::sin(mid)) * ZONE_RADIUS;
        engine::Image* wedge =
            ui::MakePanel(world, screen, "Zone" + std::to_string(i), At(centre, {70, 38}), ZONES[i].color);
        wedge->raycastTarget = false;
        engine::Text* label = ui::MakeLabel(world, &wedge->GetSceneObject(), "Multiplier", "X2",
                                            {{0.5f, 0.5f}, {0, 0}, {66, 36}}, 26);
        meter.zones.push_back({ZONES[i].multiplier, engine::WeakOf(label), ZONES[i].angleToZone});
    }
    // The needle points left at rest and turns clockwise about its right end, the hub.
    engine::SceneObject* needle = world.CreateObject("Needle", screen);
    // The pivot (1, 0.5) puts the right end on the hub, so a rotation swings the tip; a centred
    // pivot would spin the needle about its middle.
    needle->AddComponent<engine::UIRect>()->Place({0.0f, 0.0f}, HUB, {NEEDLE_LENGTH, 10}, {1.0f, 0.5f});
    needle->AddComponent<engine::Image>()->color = {1.0f, 1.0f, 1.0f, 1.0f};
    needle->GetComponent<engine::Image>()->raycastTarget = false;
    meter.transform_Pointer = needle->Handle();
    ui::MakePanel(world, screen, "Hub", At(HUB, {26, 26}), ui::Colors::COIN)->raycastTarget = false;
}
} // namespace

// Adds the whole screen below the canvas and reports to out. The message is appended to the list
// there, while the meter reference is overwritten.
void BuildSuccessScreen(engine::World& world, engine::SceneObject* canvas, GameScreens& out)
{
    engine::SceneObject* screen = ui::MakeScreen(world, canvas, "SuccessScreen");
    ui::MakePanel(world, screen, "Backdrop", {{0.0f, 0.0f}, {270, 370}, {500, 460}}, ui::Colors::SUCCESS);

    // A slow turning shine behind the praise.
    engine::Image* rays =
        ui::MakePanel(world, screen, "Shine", At({270, 180}, {100, 100}), {1.0f, 1.0f, 1.0f, 0.16f});
    rays->raycastTarget = false;
    rays->GetSceneObject().AddComponent<Tarvix::Tech::RotateTransform>()->m_RotationSpeed = 40.0f;

    engine::Text* praise =
        ui::MakeLabel(world, screen, "Headline", "AMAZING!", At({270, 180}, {460, 70}), 52);
    auto* message = screen->AddComponent<Tarvix::Tech::SuccessMessageUI>();
    message->m_MessageTM = engine::WeakOf(praise);
    message->m_ApplicableCanvasScreens = {Screen::GameOverSuccessScreen};
    out.uiObjects.push_back(engine::WeakOf<Tarvix::Tech::IUIObject>(message));
    engine::Text* unlocked =
        ui::MakeLabel(world, screen, "LevelUnlocked", "LEVEL # UNLOCKED", At({270, 228}, {440, 36}), 26);
    unlocked->GetSceneObject().AddComponent<Tarvix::Tech::LevelNumberGUI>();

    ui::MakeLabel(world, screen, "RewardLabel", "REWARD", At({205, 268}, {160, 40}), 28);
    engine::Text* base =
        ui::MakeLabel(world, screen, "BaseReward", "0", At({345, 268}, {110, 40}), 34, ui::Colors::COIN);

    // The meter sits on the screen object itself, and its remaining references are set as the
    // widgets they name are created.
    auto* meter = screen->AddComponent<Tarvix::Tech::MultiplierMeter>();
    BuildDial(world, screen, *meter);
    meter->m_ActualCoinsValue = engine::WeakOf(base);
    meter->m_ForwardTime = 1.1f;
    meter->m_BackwardTime = 1.1f;

    // The multiplied amount has its own label, so the base reward above stays readable while this
    // one changes.
    engine::Text* multiplied = ui::MakeLabel(world, screen, "MultipliedReward", "0",
                                             At({290, 482}, {200, 48}), 40, ui::Colors::COIN);
    ui::MakePanel(world, screen, "RewardCoin", At({180, 482}, {30, 30}), ui::Colors::COIN)->raycastTarget =
        false;
    meter->m_CoinValue = engine::WeakOf(multiplied);

    engine::Button* claim =
        ui::MakeButton(world, screen, ButtonNames::CLAIM_MULTIPLIER, "CLAIM X2", At({160, 552}, {250, 80}));
    // Relies on the caption being the button's first child. The ad tag is added to the same button
    // afterwards and so does not take index 0.
    meter->m_MultiplierText = engine::WeakOf(
        claim->GetSceneObject().GetTransform().GetChild(0)->Owner().GetComponent<engine::Text>());
    engine::Image* adTag =
        ui::MakePanel(world, &claim->GetSceneObject(), "AdTag",
                      {{1.0f, 0.0f}, {-4, 4}, {44, 24}, {1.0f, 0.0f}}, {0.12f, 0.10f, 0.08f, 0.9f});
    adTag->raycastTarget = false;
    ui::MakeLabel(world, &adTag->GetSceneObject(), "AdLabel", "AD", {{0.5f, 0.5f}, {0, 0}, {42, 22}}, 16);
    meter->m_MultiplierButton = engine::WeakOf(claim);

    // CLAIM ends at x 285 and NO THANKS begins at x 300, so the two share the row without
    // touching.
    engine::Button* noThanks = ui::MakeButton(world, screen, ButtonNames::NO_THANKS, "NO THANKS",
                                              At({400, 552}, {200, 80}), ui::Colors::PANEL);
    engine::Text* noThanksLabel =
        noThanks->GetSceneObject().GetTransform().GetChild(0)->Owner().GetComponent<engine::Text>();
    noThanksLabel->color = ui::Colors::TEXT;
    noThanksLabel->fontSize = 26;
    meter->m_NoThanksButton = engine::WeakOf(noThanks);

    // Spans x 110 to 430 on the same row and so overlaps both choice buttons; it cannot be visible
    // together with them.
    engine::Button* next =
        ui::MakeButton(world, screen, ButtonNames::NEXT_LEVEL, "NEXT LEVEL", At({270, 552}, {320, 80}));
    next->GetSceneObject().AddComponent<InterstitialOnNext>();

    // The coins burst from the reward and fly to the coin panel, above everything else here.
    engine::SceneObject* burst = world.CreateObject("CoinBurst", screen);
    // Centred at the height of the multiplied reward, y 482, so the coins appear to come out of
    // that amount.
    burst->AddComponent<engine::UIRect>()->Place({0.0f, 0.0f}, {270, 482}, {100, 100});
    auto* effect = burst->AddComponent<Tarvix::Tech::CoinCollectEffect>();
    effect->m_SourceTarget = burst->Handle();
    // A tighter burst than the default, so the coins stay over the success screen.
    effect->m_EffectXRange = {80.0f, 220.0f};
    effect->m_EffectYRange = {50.0f, 130.0f};
    // Builds each coin on demand below the parent the effect passes in. The world is captured by
    // reference and has to outlast the effect.
    effect->m_CoinTemplate = [&world](engine::SceneObject* parent) { return MakeCoinSprite(world, parent); };
    meter->m_CoinCollectEffect = engine::WeakOf(effect);

    auto* flow = screen->AddComponent<NextAfterReward>();
    flow->m_Meter = engine::WeakOf(meter);
    // The choice and the next button are passed as object handles, so the flow can switch whole
    // buttons, captions included.
    flow->m_Choice = {claim->GetSceneObject().Handle(), noThanks->GetSceneObject().Handle()};
    flow->m_Next = next->GetSceneObject().Handle();
    out.meter = engine::WeakOf(meter);
}

} // namespace game
