#pragma once
// Whether the player's progress reached the disk this session. Every store that writes progress (the
// save store, the stored settings) reports each write here, so that the failure the store logs is
// also told to the player: the sim exits with its own code, the window shows a notice.
#include "engine/core/Result.h"

#include <filesystem>
#include <string>

namespace engine
{

class SaveHealth
{
public:
    // One write of `file`: a failure is counted; a success clears that file's pending failure.
    static void Note(const std::filesystem::path& file, const Status& result);

    // Writes that failed since the last Reset.
    static int Failures();
    // The error of the latest failed write; empty when none failed.
    static const std::string& LastError();
    // The error of the latest failed write of a file that has not been written since; empty when every
    // file's latest write went through (a full disk that got space again clears it).
    static std::string Unsaved();
    // Starts a new session's record.
    static void Reset();

    // The system's reason at the end of a store's error ("... failed: No space left on device"),
    // short enough for one line on screen.
    static std::string ShortReason(const std::string& error);
};

} // namespace engine
