/*
 * Loads JSON assets and reads typed values out of them, gathering problems as messages instead of
 * stopping at the first. LoadAssetFile fetches the text and ParseAssetText builds the tree. An
 * AssetReader then looks at one node of it, checks values through Convert, and makes child readers
 * for nested nodes that append to the same error list. Each reader remembers the names asked of
 * it, so RejectUnknownFields belongs after the last read of its node.
 */
#include "engine/core/DataAsset.h"

#include "engine/core/FileRead.h"
#include "engine/core/JsonPreview.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{
namespace
{
// The word for T in error messages. bool is tested first because std::is_integral_v is true for it
// as well, and it would be called an integer.
template <class T>
const char* ExpectedName()
{
    if constexpr (std::is_same_v<T, bool>)
        return "boolean";
    else if constexpr (std::is_integral_v<T>)
        return "integer";
    else if constexpr (std::is_floating_point_v<T>)
        return "number";
    else
        return "string";
}

// Each Convert sets `out` if `value` reads as that type without loss; otherwise it leaves `out` alone and
// says in `expected` what would have been accepted.
bool Convert(const nlohmann::json& value, bool& out, std::string& expected)
{
    expected = ExpectedName<bool>();
    if (!value.is_boolean())
        return false;
    out = value.get<bool>();
    return true;
}

// Shared by the int and std::int64_t overloads. A number written with a fraction or exponent, such
// as 3.0, is stored as floating point and refused, even when its value is whole.
template <class Int>
bool ConvertInteger(const nlohmann::json& value, Int& out, std::string& expected)
{
    expected = ExpectedName<Int>();
    if (!value.is_number_integer())
        return false;
    constexpr Int MIN = std::numeric_limits<Int>::min();
    constexpr Int MAX = std::numeric_limits<Int>::max();
    // Each value is compared in the signedness it is stored in, since a large unsigned one could
    // turn negative if read as std::int64_t. For int, 3000000000 is above 2147483647, so it fails
    // and the message gives the accepted range.
    const bool inRange = value.is_number_unsigned()
                             ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(MAX)
                             : value.get<std::int64_t>() >= MIN && value.get<std::int64_t>() <= MAX;
    if (!inRange)
    {
        expected = fmt::format("integer from {} to {}", MIN, MAX);
        return false;
    }
    out = value.get<Int>();
    return true;
}

bool Convert(const nlohmann::json& value, int& out, std::string& expected)
{
    return ConvertInteger(value, out, expected);
}

bool Convert(const nlohmann::json& value, std::int64_t& out, std::string& expected)
{
    return ConvertInteger(value, out, expected);
}

bool Convert(const nlohmann::json& value, float& out, std::string& expected)
{
    expected = ExpectedName<float>();
    if (!value.is_number())
        return false;
    // Read as double first, so that the range is checked before narrowing: 1e39 is refused, as a
    // float ends near 3.4e38. Digits beyond a float's precision are rounded without an error.
    const double number = value.get<double>();
    if (std::fabs(number) > std::numeric_limits<float>::max())
    {
        expected = "number within the range of a float";
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool Convert(const nlohmann::json& value, double& out, std::string& expected)
{
    expected = ExpectedName<double>();
    if (!value.is_number())
        return false;
    out = value.get<double>();
    return true;
}

bool Convert(const nlohmann::json& value, std::string& out, std::string& expected)
{
    expected = ExpectedName<std::string>();
    if (!value.is_string())
        return false;
    out = value.get<std::string>();
    return true;
}
} // namespace

AssetFile LoadAssetFile(const std::filesystem::path& path, int maxDepth)
{
    std::string name = path.filename().string();
    Result<std::string> text = ReadWholeFile(path, FileKind::Asset);
    // A failed read still gives an AssetFile, with a null tree and a message led by the file name,
    // just as a failed parse does.
    if (!text)
        return AssetFile{name, nullptr, name + ": " + text.Error()};
    return ParseAssetText(std::move(name), text.Value(), maxDepth);
}

AssetFile ParseAssetText(std::string name, std::string_view text, int maxDepth)
{
    Result<nlohmann::json> root = ParseJsonBounded(text, maxDepth);
    if (!root)
    {
        // Built in its own statement, because the next one moves name away before it would reach
        // the error.
        std::string error = name + ": " + root.Error();
        return AssetFile{std::move(name), nullptr, std::move(error)};
    }
    return AssetFile{std::move(name), std::make_shared<const nlohmann::json>(std::move(root).Value()), {}};
}

// Starts at the root of a loaded file. The reader keeps plain pointers to the tree and the error
// list, so both must outlive it. After a failed load the node is null: the load error is added
// here once, and later reads return false without adding more.
AssetReader::AssetReader(const AssetFile& file, std::vector<std::string>& errors)
    : m_Node(file.root.get()), m_File(file.name), m_Errors(&errors)
{
    if (!file.Ok())
        errors.push_back(file.error.empty() ? file.name + ": not loaded" : file.error);
}

AssetReader::AssetReader(const nlohmann::json& node, std::string file, std::string path,
                         std::vector<std::string>& errors)
    : m_Node(&node), m_File(std::move(file)), m_Path(std::move(path)), m_Errors(&errors)
{
}

// Joins the node's own path and a field name: "speed" under "waves[2]" gives "waves[2].speed",
// while at the root it stays "speed".
std::string AssetReader::FieldPath(std::string_view name) const
{
    return m_Path.empty() ? std::string(name) : fmt::format("{}.{}", m_Path, name);
}

void AssetReader::Report(const std::string& path, std::string_view message)
{
    if (path.empty())
        m_Errors->push_back(fmt::format("{}: {}", m_File, message));
    else
        m_Errors->push_back(fmt::format("{}: field \"{}\": {}", m_File, path, message));
}

// Finds a field for the read methods, or returns null when there is nothing to convert. A null
// result has been reported already if it needed to be, so callers just return false.
const nlohmann::json* AssetReader::Field(std::string_view name, bool required, std::string_view expected)
{
    if (!m_Node)
        return nullptr;
    // Noted before the lookup, so an optional field that is absent still appears among the known
    // fields. The search keeps a name asked for twice from being listed twice.
    if (std::find(m_KnownFields.begin(), m_KnownFields.end(), name) == m_KnownFields.end())
        m_KnownFields.emplace_back(name);
    if (!m_Node->is_object())
    {
        // One message for the node, not one per field asked of it.
        if (!m_ReportedNotObject)
            Report(m_Path, fmt::format("expected object, got {}", JsonPreview(*m_Node)));
        m_ReportedNotObject = true;
        return nullptr;
    }
    auto it = m_Node->find(name);
    if (it == m_Node->end())
    {
        if (required)
            Report(FieldPath(name), fmt::format("missing, expected {}", expected));
        return nullptr;
    }
    // A required null is a wrong type ("got null"), an optional one means "not given".
    if (it->is_null() && !required)
        return nullptr;
    return &*it;
}

// Looks the field up, then converts it. On false, out keeps what the caller put there, so a
// default set beforehand survives. For an optional field false can mean absent or wrong; only the
// wrong type or range adds an error.
template <class T>
bool AssetReader::ReadField(std::string_view name, T& out, bool required)
{
    const nlohmann::json* field = Field(name, required, ExpectedName<T>());
    if (!field)
        return false;
    std::string expected;
    if (Convert(*field, out, expected))
        return true;
    Report(FieldPath(name), fmt::format("expected {}, got {}", expected, JsonPreview(*field)));
    return false;
}

// Converts the node itself rather than a field of it, which suits array elements that are plain
// numbers or strings.
template <class T>
bool AssetReader::ReadValue(T& out)
{
    if (!m_Node)
        return false;
    std::string expected;
    if (Convert(*m_Node, out, expected))
        return true;
    Report(m_Path, fmt::format("expected {}, got {}", expected, JsonPreview(*m_Node)));
    return false;
}

bool AssetReader::Required(std::string_view name, bool& out)
{
    return ReadField(name, out, true);
}
bool AssetReader::Required(std::string_view name, int& out)
{
    return ReadField(name, out, true);
}
bool AssetReader::Required(std::string_view name, std::int64_t& out)
{
    return ReadField(name, out, true);
}
bool AssetReader::Required(std::string_view name, float& out)
{
    return ReadField(name, out, true);
}
bool AssetReader::Required(std::string_view name, double& out)
{
    return ReadField(name, out, true);
}
bool AssetReader::Required(std::string_view name, std::string& out)
{
    return ReadField(name, out, true);
}
bool AssetReader::Optional(std::string_view name, bool& out)
{
    return ReadField(name, out, false);
}
bool AssetReader::Optional(std::string_view name, int& out)
{
    return ReadField(name, out, false);
}
bool AssetReader::Optional(std::string_view name, std::int64_t& out)
{
    return ReadField(name, out, false);
}
bool AssetReader::Optional(std::string_view name, float& out)
{
    return ReadField(name, out, false);
}
bool AssetReader::Optional(std::string_view name, double& out)
{
    return ReadField(name, out, false);
}
bool AssetReader::Optional(std::string_view name, std::string& out)
{
    return ReadField(name, out, false);
}

bool AssetReader::Value(bool& out)
{
    return ReadValue(out);
}
bool AssetReader::Value(int& out)
{
    return ReadValue(out);
}
bool AssetReader::Value(std::int64_t& out)
{
    return ReadValue(out);
}
bool AssetReader::Value(float& out)
{
    return ReadValue(out);
}
bool AssetReader::Value(double& out)
{
    return ReadValue(out);
}
bool AssetReader::Value(std::string& out)
{
    return ReadValue(out);
}

// Common path of the four object and array methods. The callback runs before this returns, on a
// reader that lives only for that call, so it must not keep a reference to it.
bool AssetReader::ReadNested(std::string_view name, const ReadFunction& read, bool required, bool array)
{
    const nlohmann::json* field = Field(name, required, array ? "array" : "object");
    if (!field)
        return false;
    const std::string path = FieldPath(name);
    if (array ? !field->is_array() : !field->is_object())
    {
        Report(path, fmt::format("expected {}, got {}", array ? "array" : "object", JsonPreview(*field)));
        return false;
    }
    if (!array)
    {
        // The child starts with no known fields of its own, so unknown fields inside it are found
        // only if the callback calls RejectUnknownFields on it.
        AssetReader child(*field, m_File, path, *m_Errors);
        read(child);
        return true;
    }
    // An empty array makes no callback and still counts as read.
    for (std::size_t i = 0; i < field->size(); ++i)
    {
        AssetReader element((*field)[i], m_File, fmt::format("{}[{}]", path, i), *m_Errors);
        read(element);
    }
    // True means the field was there with the right shape; errors found inside the elements show
    // only in the error list.
    return true;
}

bool AssetReader::Object(std::string_view name, const ReadFunction& read)
{
    return ReadNested(name, read, true, false);
}

bool AssetReader::OptionalObject(std::string_view name, const ReadFunction& read)
{
    return ReadNested(name, read, false, false);
}

bool AssetReader::Array(std::string_view name, const ReadFunction& readElement)
{
    return ReadNested(name, readElement, true, true);
}

bool AssetReader::OptionalArray(std::string_view name, const ReadFunction& readElement)
{
    return ReadNested(name, readElement, false, true);
}

// Tells whether a field is present and not null, without reporting anything. It does not mark the
// name as known, so a field that is only tested here is still rejected as unknown.
bool AssetReader::Has(std::string_view name) const
{
    if (!m_Node || !m_Node->is_object())
        return false;
    auto it = m_Node->find(name);
    return it != m_Node->end() && !it->is_null();
}

void AssetReader::Error(std::string_view message)
{
    Report(m_Path, message);
}

void AssetReader::FieldError(std::string_view name, std::string_view message)
{
    Report(FieldPath(name), message);
}

// Reports each field of the node that no earlier read asked for, which catches misspelt names.
// Called before the reads are done, it would reject valid fields.
void AssetReader::RejectUnknownFields()
{
    if (!m_Node)
        return;
    if (!m_Node->is_object())
    {
        // Shares the flag with Field, so a node of the wrong type is reported once, whichever
        // method meets it first.
        if (!m_ReportedNotObject)
            Report(m_Path, fmt::format("expected object, got {}", JsonPreview(*m_Node)));
        m_ReportedNotObject = true;
        return;
    }
    for (auto it = m_Node->begin(); it != m_Node->end(); ++it)
    {
        if (std::find(m_KnownFields.begin(), m_KnownFields.end(), it.key()) != m_KnownFields.end())
            continue;
        if (m_KnownFields.empty())
            Report(FieldPath(it.key()), "unknown field");
        else
            Report(FieldPath(it.key()),
                   fmt::format("unknown field; known fields: {}", fmt::join(m_KnownFields, ", ")));
    }
}

} // namespace engine
