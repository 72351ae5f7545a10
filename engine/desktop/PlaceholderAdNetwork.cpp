/*
 * Builds a made-up ad and banner from the engine's own UI objects and reports what became of the
 * ad through Deliver. Present creates the screen, whose component counts down in Update and calls
 * OnCountdownDone once at the end, while the buttons call OnClosedByPlayer. Grant and close are
 * separate events, so skipping is simply a close with no grant before it. The screen and the
 * banner are held by weak handles, looked up again before each use.
 */
#include "engine/desktop/PlaceholderAdNetwork.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

#include <cmath>
#include <string>

namespace engine::desktop
{
namespace
{
constexpr glm::vec4 BACKDROP{0.05f, 0.05f, 0.08f, 1.0f};
constexpr glm::vec4 ART{0.28f, 0.18f, 0.55f, 1.0f};
constexpr glm::vec4 WHITE{1.0f};
constexpr glm::vec4 DIM{0.75f, 0.75f, 0.80f, 1.0f};
constexpr glm::vec4 CLOSE_COLOR{0.98f, 0.73f, 0.16f, 1.0f};
constexpr glm::vec4 SKIP_COLOR{0.35f, 0.35f, 0.40f, 1.0f};
constexpr glm::vec4 DARK_TEXT{0.12f, 0.10f, 0.08f, 1.0f};

SceneObject* Placed(World& world, SceneObject* parent, const std::string& name, glm::vec2 anchor,
                    glm::vec2 offset, glm::vec2 size)
{
    SceneObject* object = world.CreateObject(name, parent);
    object->AddComponent<UIRect>()->Place(anchor, offset, size);
    return object;
}

Text* Label(World& world, SceneObject* parent, const std::string& name, const std::string& text,
            glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, float fontSize, glm::vec4 color)
{
    auto* label = Placed(world, parent, name, anchor, offset, size)->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

// The ad on screen: counts real seconds (it plays on while the game is paused) and shows the
// close button at the end.
class PlaceholderAdScreen : public Component
{
public:
    // A raw pointer, used when the countdown ends. The network destroys this screen in its own
    // destructor, so the pointer does not outlive it.
    PlaceholderAdNetwork* network = nullptr;
    bool rewarded = false;
    Weak<Text> countdown;
    Weak<SceneObject> closeButton;
    // Set only for a rewarded ad, hence the check in Update.
    Weak<SceneObject> skipButton;

    void Update() override
    {
        if (m_Done)
            return;
        m_Elapsed += Time::UnscaledDeltaTime();
        const double left = PlaceholderAdNetwork::AD_SECONDS - m_Elapsed;
        if (left > 0.0)
        {
            // Rounded up, so the text counts 5, 4, 3, 2, 1 and does not show 0: after 1.2 seconds
            // 3.8 are left and it reads 4.
            const int seconds = static_cast<int>(std::ceil(left));
            if (Text* text = countdown.Get())
                text->text = (rewarded ? "Reward in " : "Close in ") + std::to_string(seconds) + " s";
            return;
        }
        // Set before the callback, so the ending runs once and a reward is not granted a second
        // time.
        m_Done = true;
        if (Text* text = countdown.Get())
            text->text = rewarded ? "Reward granted!" : "Thanks for watching";
        // Skip and close sit at the same place on the screen, so one has to go as the other
        // appears.
        if (SceneObject* skip = skipButton.Get())
            skip->SetActive(false);
        if (SceneObject* close = closeButton.Get())
            close->SetActive(true);
        // Comes last, so whatever the grant sets off finds the screen in its final state.
        network->OnCountdownDone();
    }

private:
    double m_Elapsed = 0.0;
    bool m_Done = false;
};
} // namespace

PlaceholderAdNetwork::PlaceholderAdNetwork(World& world, AdFill fill) : LocalAdNetwork(world, fill) {}

PlaceholderAdNetwork::~PlaceholderAdNetwork()
{
    // The countdown component and the button callbacks hold a raw pointer to this network, so
    // their objects have to be gone before it is. The world must therefore still exist here.
    World& world = GetWorld();
    if (SceneObject* screen = m_Screen.Get())
        world.DestroyImmediate(screen);
    if (SceneObject* strip = m_BannerStrip.Get())
        world.DestroyImmediate(strip);
}

void PlaceholderAdNetwork::Present(const Shown& ad)
{
    World& world = GetWorld();
    const bool rewarded = ad.format == AdFormat::Rewarded;
    World::SpawnBatch batch(world);
    SceneObject* root = world.CreateObject(AD_OBJECT);
    // The ad has to outlast a scene change beneath it, or its closing would not be reported.
    world.DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->sortOrder = AD_SORT_ORDER;
    SceneObject* backdrop = world.CreateObject("AdBackdrop", root);
    backdrop->AddComponent<UIRect>()->StretchToParent();
    backdrop->AddComponent<Image>()->color = BACKDROP; // takes every finger

    Label(world, root, "AdKind", rewarded ? "REWARDED AD" : "AD", {0.5f, 0.0f}, {0.0f, 90.0f},
          {500.0f, 50.0f}, 34.0f, DIM);
    Image* art =
        Placed(world, root, "AdArt", {0.5f, 0.5f}, {0.0f, -80.0f}, {420.0f, 420.0f})->AddComponent<Image>();
    art->color = ART;
    Label(world, &art->GetSceneObject(), "AdArtText", "Your game\nhere", {0.5f, 0.5f}, {0.0f, 0.0f},
          {400.0f, 200.0f}, 48.0f, WHITE);
    Label(world, root, "AdPlacement", ad.placement, {0.5f, 0.5f}, {0.0f, 170.0f}, {500.0f, 40.0f}, 24.0f,
          DIM);
    // Starts empty; the first Update writes the seconds.
    Text* countdown =
        Label(world, root, "AdCountdown", "", {0.5f, 0.5f}, {0.0f, 230.0f}, {500.0f, 50.0f}, 36.0f, WHITE);

    // Builds a button as an image with a stretched text child, so the label follows the button's
    // size.
    auto makeButton = [&](const char* name, const char* text, glm::vec2 offset, glm::vec2 size,
                          glm::vec4 color, glm::vec4 textColor)
    {
        SceneObject* object = Placed(world, root, name, {0.5f, 1.0f}, offset, size);
        object->AddComponent<Image>()->color = color;
        auto* button = object->AddComponent<Button>();
        SceneObject* labelObject = world.CreateObject(std::string(name) + "Label", object);
        labelObject->AddComponent<UIRect>()->StretchToParent();
        auto* label = labelObject->AddComponent<Text>();
        label->text = text;
        // The text scales with the button: 90 high gives a font size of 37.8, 70 high gives 29.4.
        label->fontSize = size.y * 0.42f;
        label->color = textColor;
        return button;
    };
    Button* close =
        makeButton(CLOSE_BUTTON, "CLOSE", {0.0f, -120.0f}, {260.0f, 90.0f}, CLOSE_COLOR, DARK_TEXT);
    close->OnClick.Add([this] { OnClosedByPlayer(false); });
    // Hidden until Update reaches the end of the countdown, so an interstitial cannot be closed
    // early.
    close->GetSceneObject().SetActive(false);

    auto* screen = root->AddComponent<PlaceholderAdScreen>();
    screen->network = this;
    screen->rewarded = rewarded;
    screen->countdown = WeakOf(countdown);
    screen->closeButton = close->GetSceneObject().Handle();
    if (rewarded)
    {
        Button* skip =
            makeButton(SKIP_BUTTON, "SKIP (NO REWARD)", {0.0f, -120.0f}, {320.0f, 70.0f}, SKIP_COLOR, WHITE);
        skip->OnClick.Add([this] { OnClosedByPlayer(true); });
        screen->skipButton = skip->GetSceneObject().Handle();
    }
    // Through this handle OnClosedByPlayer and the destructor find the whole screen, as everything
    // else hangs below the root.
    m_Screen = root->Handle();
}

void PlaceholderAdNetwork::OnCountdownDone()
{
    const std::optional<Shown>& ad = Showing();
    // An interstitial reports nothing at this point; its one event comes when it is closed.
    if (ad && ad->format == AdFormat::Rewarded)
        Deliver(AdEvent::RewardedGranted);
}

// A skipped and a watched rewarded ad both end in RewardedClosed; only a RewardedGranted delivered
// earlier tells them apart.
void PlaceholderAdNetwork::OnClosedByPlayer(bool)
{
    const std::optional<Shown>& ad = Showing();
    if (SceneObject* screen = m_Screen.Get())
        GetWorld().Destroy(screen);
    // Cleared before Deliver, so an ad presented in answer to the event can store its own screen
    // without losing it here.
    m_Screen.Reset();
    if (!ad)
        return;
    Deliver(ad->format == AdFormat::Rewarded ? AdEvent::RewardedClosed : AdEvent::InterstitialClosed);
}

// Rebuilds the strip from nothing on each change: the old one goes first, and with no banner set
// that is all that happens.
void PlaceholderAdNetwork::OnBannerChanged()
{
    World& world = GetWorld();
    if (SceneObject* strip = m_BannerStrip.Get())
        world.Destroy(strip);
    m_BannerStrip.Reset();
    if (!Banner())
        return;
    World::SpawnBatch batch(world);
    SceneObject* root = world.CreateObject("PlaceholderBanner");
    world.DontDestroyOnLoad(root);
    // One below the full-screen ad, which therefore covers the banner.
    root->AddComponent<Canvas>()->sortOrder = AD_SORT_ORDER - 1;
    Image* strip = Placed(world, root, "BannerStrip", {0.5f, 1.0f}, {0.0f, -30.0f}, {540.0f, 60.0f})
                       ->AddComponent<Image>();
    strip->color = ART;
    Label(world, &strip->GetSceneObject(), "BannerText", "BANNER AD: " + *Banner(), {0.5f, 0.5f},
          {0.0f, 0.0f}, {520.0f, 40.0f}, 22.0f, WHITE);
    m_BannerStrip = root->Handle();
}

} // namespace engine::desktop
