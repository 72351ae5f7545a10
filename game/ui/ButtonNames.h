#pragma once
// Object names of the buttons the game's screens show; scene builders and bots share them.
namespace game::ButtonNames
{
inline constexpr const char* TAP_TO_START = "TapToStart";
inline constexpr const char* COIN_TARGET = "CoinTarget";
inline constexpr const char* NEXT_LEVEL = "NextLevel";
inline constexpr const char* CLAIM_MULTIPLIER = "ClaimMultiplier";
inline constexpr const char* NO_THANKS = "NoThanks";
inline constexpr const char* RETRY = "Retry";
inline constexpr const char* NETWORK_RETRY = "NetworkRetry";
} // namespace game::ButtonNames
