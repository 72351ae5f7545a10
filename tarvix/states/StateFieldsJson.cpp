/*
 * Carries a state's fields between a state object and JSON through the state's own BindFields.
 * ReadStateFields passes it a Reader and WriteStateFields a Writer, so one list of fields serves
 * both directions, and a newly bound field of a supported type needs no change here. Both helpers
 * hold a reference to the JSON side they work on and live just for that one call.
 */
#include "states/StateFieldsJson.h"

#include "states/IState.h"

#include "engine/core/DataAsset.h"

#include <fmt/format.h>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <vector>

namespace Tarvix::Tech
{
namespace
{

class Reader final : public StateFields
{
public:
    explicit Reader(engine::AssetReader& object) : m_Object(object) {}

    void Field(std::string_view name, bool& value) override { m_Object.Optional(name, value); }
    void Field(std::string_view name, int& value) override { m_Object.Optional(name, value); }
    void Field(std::string_view name, float& value) override { m_Object.Optional(name, value); }
    void Field(std::string_view name, double& value) override { m_Object.Optional(name, value); }
    void Field(std::string_view name, std::string& value) override { m_Object.Optional(name, value); }
    void Field(std::string_view name, glm::vec3& value) override
    {
        std::vector<float> numbers;
        bool allNumbers = true;
        const bool present = m_Object.OptionalArray(name,
                                                    [&](engine::AssetReader& element)
                                                    {
                                                        float number = 0.0f;
                                                        // Value stands before allNumbers so that && still
                                                        // reads each element after a bad one; the other way
                                                        // round, later mistakes would go unreported.
                                                        allNumbers = element.Value(number) && allNumbers;
                                                        numbers.push_back(number);
                                                    });
        if (!present || !allNumbers)
            return; // absent keeps the default; a bad element is reported already
        // value is assigned only once the whole array is accepted: [1, 2] reports "got 2" and
        // leaves the default vector untouched, never half filled.
        if (numbers.size() != 3)
        {
            m_Object.FieldError(name, fmt::format("expected 3 numbers [x, y, z], got {}", numbers.size()));
            return;
        }
        value = glm::vec3(numbers[0], numbers[1], numbers[2]);
    }

private:
    engine::AssetReader& m_Object;
};

class Writer final : public StateFields
{
public:
    explicit Writer(nlohmann::json& object) : m_Object(object) {}

    void Field(std::string_view name, bool& value) override { m_Object[std::string(name)] = value; }
    void Field(std::string_view name, int& value) override { m_Object[std::string(name)] = value; }
    void Field(std::string_view name, float& value) override
    {
        m_Object[std::string(name)] = AsWritten(value);
    }
    void Field(std::string_view name, double& value) override { m_Object[std::string(name)] = value; }
    void Field(std::string_view name, std::string& value) override { m_Object[std::string(name)] = value; }
    void Field(std::string_view name, glm::vec3& value) override
    {
        m_Object[std::string(name)] =
            nlohmann::json::array({AsWritten(value.x), AsWritten(value.y), AsWritten(value.z)});
    }

private:
    // The shortest decimal that reads back as the same float, so 0.1f is written "0.1" rather than
    // the digits of its double widening.
    static double AsWritten(float value) { return std::strtod(fmt::format("{}", value).c_str(), nullptr); }

    nlohmann::json& m_Object;
};

} // namespace

void ReadStateFields(IState& state, engine::AssetReader& object)
{
    Reader reader(object);
    state.BindFields(reader);
    // Must follow BindFields, because only the binding shows which names the state knows; a
    // misspelt field name is reported here instead of being silently ignored.
    object.RejectUnknownFields();
}

void WriteStateFields(const IState& state, nlohmann::json& object)
{
    // Starts from an empty object: ToJson passes a fresh null value, and a state that binds no
    // fields is still written as {}.
    object = nlohmann::json::object();
    Writer writer(object);
    // BindFields takes the state mutably because reading needs it; the writer only reads the values.
    const_cast<IState&>(state).BindFields(writer);
}

} // namespace Tarvix::Tech
