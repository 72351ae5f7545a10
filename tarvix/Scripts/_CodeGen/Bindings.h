/*
 * Pairs each enumeration with a constexpr array of its member names and builds three helpers on
 * that pair. NameOf indexes the array by the enumerator's value, BindingFromName searches it and
 * casts the index back, and BindingCount reports its length. All three rely on a name's position
 * being equal to its member's value, so a member must be added, moved or removed in both places
 * alike. The array sizes are written by hand: too many names fail to compile, but too few compile
 * and leave empty names at the end.
 */
#pragma once
// The compile-time identifiers of events, currencies, particles, sounds, time configurations,
// cameras, screens, tags and layers. Values are consecutive from 0 in the order listed.
// Tags and Layers are positions in the engine's tag and layer tables, not engine layer numbers.
#include <array>
#include <optional>
#include <string_view>

namespace Tarvix::Tech
{

// Serves as a scope for the enumerations. Names such as Player, Ground, Default and Coin occur in
// more than one of them, and enum class keeps those apart.
struct Bindings
{
    enum class Tags
    {
        Untagged,
        Respawn,
        Finish,
        EditorOnly,
        MainCamera,
        Player,
        GameController,
        Debuff,
        Ground,
        GUI,
        Enemy,
    };
    // The order must follow Tags: Enemy is the eleventh member, value 10, and its name stands at
    // index 10.
    static constexpr std::array<std::string_view, 11> TagsNames{
        "Untagged",       "Respawn", "Finish", "EditorOnly", "MainCamera", "Player",
        "GameController", "Debuff",  "Ground", "GUI",        "Enemy",
    };
    // Values do not carry over from Tags: Ground is 16 here and 8 there, so convert between the
    // two by name and not by cast.
    enum class Layers
    {
        Default,
        TransparentFX,
        // The name array has the underscore too, so a lookup of "Ignore Raycast" with a space
        // finds nothing.
        Ignore_Raycast,
        Water,
        UI,
        Drawable,
        Zone,
        Player,
        Enemy,
        EnemyLimbs,
        PlayerLimbs,
        Bullet,
        VDrawable,
        CamStuff,
        DrawBlocker,
        LowerGround,
        Ground,
        FinishLine,
        Obstacle,
    };
    // The length is also asserted in Bindings.cpp, so a new layer changes the enumeration, this
    // array, its size and that assertion.
    static constexpr std::array<std::string_view, 19> LayersNames{
        "Default",     "TransparentFX", "Ignore_Raycast", "Water",       "UI",       "Drawable",  "Zone",
        "Player",      "Enemy",         "EnemyLimbs",     "PlayerLimbs", "Bullet",   "VDrawable", "CamStuff",
        "DrawBlocker", "LowerGround",   "Ground",         "FinishLine",  "Obstacle",
    };
    // UIManager keys its screen map by these values, and StartScreen is its initial current
    // screen.
    enum class GameCanvasScreenTypes
    {
        StartScreen,
        GameScreen,
        GameOverSuccessScreen,
        GameOverFailScreen,
    };
    static constexpr std::array<std::string_view, 4> GameCanvasScreenTypesNames{
        "StartScreen",
        "GameScreen",
        "GameOverSuccessScreen",
        "GameOverFailScreen",
    };
    enum class Currency
    {
        Coin,
        Star,
    };
    static constexpr std::array<std::string_view, 2> CurrencyNames{
        "Coin",
        "Star",
    };
    enum class Particles
    {
        BulletParticle,
        EnemyHitParticle,
        Confetti,
        BombBlast,
    };
    static constexpr std::array<std::string_view, 4> ParticlesNames{
        "BulletParticle",
        "EnemyHitParticle",
        "Confetti",
        "BombBlast",
    };
    // DummySound holds value 0, so it is what a value-initialised Sounds equals.
    enum class Sounds
    {
        DummySound,
        Tap,
        StrokeStart,
        Dash,
        EnemyCut,
        GunShot,
        BarrelExplosion,
        Coin,
        Win,
        Fail,
        Music,
    };
    static constexpr std::array<std::string_view, 11> SoundsNames{
        "DummySound",      "Tap",  "StrokeStart", "Dash", "EnemyCut", "GunShot",
        "BarrelExplosion", "Coin", "Win",         "Fail", "Music",
    };
    // UIManager subscribes to OnLevelLoaded, value 3, to pick the screen for a scene. Bindings.cpp
    // asserts the member count.
    enum class Events
    {
        OnGameStart,
        OnGameEnd,
        OnCharacterJump,
        OnLevelLoaded,
        OnZoneManagerInitialized,
        OnUpgrade,
        OnPlayerDead,
        OnLevelComplete,
        OnPlayerWon,
    };
    static constexpr std::array<std::string_view, 9> EventsNames{
        "OnGameStart", "OnGameEnd",    "OnCharacterJump", "OnLevelLoaded", "OnZoneManagerInitialized",
        "OnUpgrade",   "OnPlayerDead", "OnLevelComplete", "OnPlayerWon",
    };
    enum class TimeConfig
    {
        DefaultSlowMo,
        Pause,
    };
    static constexpr std::array<std::string_view, 2> TimeConfigNames{
        "DefaultSlowMo",
        "Pause",
    };
    // Inserting a camera anywhere but at the end shifts the values after it, which matters
    // wherever a value is kept as a plain number.
    enum class Cameras
    {
        Default,
        TopCamera,
        SideCamera,
    };
    static constexpr std::array<std::string_view, 3> CamerasNames{
        "Default",
        "TopCamera",
        "SideCamera",
    };
};

// The member's identifier text ("OnPlayerWon"), and the reverse lookup.
constexpr std::string_view NameOf(Bindings::Tags value)
{
    // The index is not range-checked, so the value must be a listed enumerator and not an
    // arbitrary integer cast to the type.
    return Bindings::TagsNames[static_cast<std::size_t>(value)];
}
// The overload is chosen by the enumeration's type: Layers::Ground reads index 16 of LayersNames,
// and Tags::Ground reads index 8 of TagsNames.
constexpr std::string_view NameOf(Bindings::Layers value)
{
    return Bindings::LayersNames[static_cast<std::size_t>(value)];
}
// The returned view refers to a string literal, so it stays valid for the whole run and needs no
// copy.
constexpr std::string_view NameOf(Bindings::GameCanvasScreenTypes value)
{
    return Bindings::GameCanvasScreenTypesNames[static_cast<std::size_t>(value)];
}
constexpr std::string_view NameOf(Bindings::Currency value)
{
    return Bindings::CurrencyNames[static_cast<std::size_t>(value)];
}
constexpr std::string_view NameOf(Bindings::Particles value)
{
    return Bindings::ParticlesNames[static_cast<std::size_t>(value)];
}
constexpr std::string_view NameOf(Bindings::Sounds value)
{
    return Bindings::SoundsNames[static_cast<std::size_t>(value)];
}
// Being constexpr, it can also serve in constant expressions: OnPlayerWon is 8 and yields the last
// entry.
constexpr std::string_view NameOf(Bindings::Events value)
{
    return Bindings::EventsNames[static_cast<std::size_t>(value)];
}
constexpr std::string_view NameOf(Bindings::TimeConfig value)
{
    return Bindings::TimeConfigNames[static_cast<std::size_t>(value)];
}
constexpr std::string_view NameOf(Bindings::Cameras value)
{
    return Bindings::CamerasNames[static_cast<std::size_t>(value)];
}

// E appears only in the return type, so the caller has to name it, as in
// BindingFromName<Bindings::Tags>("Enemy"). The general template has no body; only the
// enumerations specialised below can be looked up.
template <class E>
std::optional<E> BindingFromName(std::string_view name);
// A full specialisation is an ordinary function, so it needs inline to be defined in a header that
// several units include.
template <>
inline std::optional<Bindings::Tags> BindingFromName<Bindings::Tags>(std::string_view name)
{
    // The comparison is exact and case-sensitive: "Enemy" stops at index 10 and gives Tags::Enemy,
    // while "enemy" runs to the end and gives nullopt.
    for (std::size_t i = 0; i < Bindings::TagsNames.size(); ++i)
        if (Bindings::TagsNames[i] == name)
            return static_cast<Bindings::Tags>(i);
    return std::nullopt;
}
template <>
inline std::optional<Bindings::Layers> BindingFromName<Bindings::Layers>(std::string_view name)
{
    // The same text can give another value here: "Enemy" is found at index 8, Layers::Enemy.
    for (std::size_t i = 0; i < Bindings::LayersNames.size(); ++i)
        if (Bindings::LayersNames[i] == name)
            return static_cast<Bindings::Layers>(i);
    return std::nullopt;
}
template <>
inline std::optional<Bindings::GameCanvasScreenTypes>
BindingFromName<Bindings::GameCanvasScreenTypes>(std::string_view name)
{
    for (std::size_t i = 0; i < Bindings::GameCanvasScreenTypesNames.size(); ++i)
        if (Bindings::GameCanvasScreenTypesNames[i] == name)
            return static_cast<Bindings::GameCanvasScreenTypes>(i);
    return std::nullopt;
}
template <>
inline std::optional<Bindings::Currency> BindingFromName<Bindings::Currency>(std::string_view name)
{
    for (std::size_t i = 0; i < Bindings::CurrencyNames.size(); ++i)
        if (Bindings::CurrencyNames[i] == name)
            return static_cast<Bindings::Currency>(i);
    // An empty optional is needed for failure because 0 is a real member, Coin.
    return std::nullopt;
}
template <>
inline std::optional<Bindings::Particles> BindingFromName<Bindings::Particles>(std::string_view name)
{
    for (std::size_t i = 0; i < Bindings::ParticlesNames.size(); ++i)
        if (Bindings::ParticlesNames[i] == name)
            return static_cast<Bindings::Particles>(i);
    return std::nullopt;
}
template <>
inline std::optional<Bindings::Sounds> BindingFromName<Bindings::Sounds>(std::string_view name)
{
    // The names in the array are distinct, so the first match is the only one and NameOf turns the
    // result back into the same text.
    for (std::size_t i = 0; i < Bindings::SoundsNames.size(); ++i)
        if (Bindings::SoundsNames[i] == name)
            return static_cast<Bindings::Sounds>(i);
    return std::nullopt;
}
template <>
inline std::optional<Bindings::Events> BindingFromName<Bindings::Events>(std::string_view name)
{
    for (std::size_t i = 0; i < Bindings::EventsNames.size(); ++i)
        if (Bindings::EventsNames[i] == name)
            return static_cast<Bindings::Events>(i);
    return std::nullopt;
}
template <>
inline std::optional<Bindings::TimeConfig> BindingFromName<Bindings::TimeConfig>(std::string_view name)
{
    for (std::size_t i = 0; i < Bindings::TimeConfigNames.size(); ++i)
        if (Bindings::TimeConfigNames[i] == name)
            return static_cast<Bindings::TimeConfig>(i);
    return std::nullopt;
}
template <>
inline std::optional<Bindings::Cameras> BindingFromName<Bindings::Cameras>(std::string_view name)
{
    // "Default" gives value 0, which is a successful result; test whether the optional holds a
    // value, not whether the value is zero.
    for (std::size_t i = 0; i < Bindings::CamerasNames.size(); ++i)
        if (Bindings::CamerasNames[i] == name)
            return static_cast<Bindings::Cameras>(i);
    return std::nullopt;
}

// Declared without a body, so a count exists only for the enumerations specialised below.
template <class E>
constexpr std::size_t BindingCount();
template <>
constexpr std::size_t BindingCount<Bindings::Tags>()
{
    // C++ offers no count of enumerators, so the name array's length stands in for it. The two
    // agree only while the array's declared size matches the enumeration.
    return Bindings::TagsNames.size();
}
template <>
constexpr std::size_t BindingCount<Bindings::Layers>()
{
    return Bindings::LayersNames.size();
}
template <>
constexpr std::size_t BindingCount<Bindings::GameCanvasScreenTypes>()
{
    return Bindings::GameCanvasScreenTypesNames.size();
}
template <>
constexpr std::size_t BindingCount<Bindings::Currency>()
{
    return Bindings::CurrencyNames.size();
}
template <>
constexpr std::size_t BindingCount<Bindings::Particles>()
{
    return Bindings::ParticlesNames.size();
}
template <>
constexpr std::size_t BindingCount<Bindings::Sounds>()
{
    return Bindings::SoundsNames.size();
}
template <>
constexpr std::size_t BindingCount<Bindings::Events>()
{
    // Gives 9, the number Bindings.cpp asserts; changing the size here without that assertion
    // stops the build.
    return Bindings::EventsNames.size();
}
template <>
constexpr std::size_t BindingCount<Bindings::TimeConfig>()
{
    return Bindings::TimeConfigNames.size();
}
template <>
constexpr std::size_t BindingCount<Bindings::Cameras>()
{
    // Gives 3, so the integers that cast to a listed camera are 0 to 2.
    return Bindings::CamerasNames.size();
}

} // namespace Tarvix::Tech
