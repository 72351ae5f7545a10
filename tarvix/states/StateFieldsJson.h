#pragma once
// The two directions of StateFields over a configuration asset's JSON: reading a "State" object into
// a state (errors name file, field and value), and writing a state's fields into one.
#include "states/StateFields.h"

#include "engine/core/JsonFwd.h"

namespace engine
{
class AssetReader;
}

namespace Tarvix::Tech
{

class IState;

// Reads every bound field that the object holds; a field the state does not bind is an error.
void ReadStateFields(IState& state, engine::AssetReader& object);
// Writes every bound field into `object` (a JSON object).
void WriteStateFields(const IState& state, nlohmann::json& object);

} // namespace Tarvix::Tech
