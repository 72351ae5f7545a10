#pragma once
// `tarvix sim --mode idle --minutes M --bot play|lose|monkey [--seed S]`: the shop floor played
// headless through the on-screen joystick, one JSON line per game minute.
namespace game
{
struct SimContext;
int RunIdleSim(SimContext& context);
} // namespace game
