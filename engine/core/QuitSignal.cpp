#include "engine/core/QuitSignal.h"

#include <csignal>
#include <cstdlib>

namespace engine
{
namespace
{
volatile std::sig_atomic_t g_PendingSignal = 0;

extern "C" void RecordQuitSignal(int signal)
{
    g_PendingSignal = signal;
}
} // namespace

void InstallQuitSignalHandlers()
{
    struct sigaction action = {};
    action.sa_handler = RecordQuitSignal;
    sigemptyset(&action.sa_mask);
    // Restarted calls: a signal in the middle of a save's write must not fail it.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int PendingQuitSignal()
{
    return g_PendingSignal;
}

void ExitByQuitSignal(int signal)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal); // only if the default action did not end the process
}

} // namespace engine
