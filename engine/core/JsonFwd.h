#pragma once
// Names nlohmann::json without its full header (about 6 s of compile time per file that includes it).
// Headers use this; only the .cpp files that build or read JSON values include <nlohmann/json.hpp>.
#include <nlohmann/json_fwd.hpp>
