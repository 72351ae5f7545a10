#pragma once
// What a test reads back from a file the game wrote: its bytes, or nothing if it cannot be read.
#include "engine/core/FileRead.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tests
{

inline std::optional<std::string> ReadBack(const std::filesystem::path& path)
{
    engine::Result<std::string> text = engine::ReadWholeFile(path, engine::FileKind::Save);
    if (!text)
        return std::nullopt;
    return std::move(text).Value();
}

} // namespace tests
