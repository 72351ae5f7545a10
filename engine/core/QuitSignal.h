#pragma once
// SIGTERM and SIGINT as a request to close the game the way a phone closes it (focus loss, so the save
// store writes itself back, then quit) instead of a death that loses whatever is only in memory.
// The handler only records the signal; the loop that runs frames acts on it between two frames.
namespace engine
{

// Catches both signals from now on (the desktop backend and the sim call it once at start-up).
void InstallQuitSignalHandlers();
// The signal caught since then, or 0.
int PendingQuitSignal();
// After the game has closed: ends the process by the same signal, so whoever started it sees how it
// ended.
[[noreturn]] void ExitByQuitSignal(int signal);

} // namespace engine
