#pragma once
// Data assets: JSON files read into plain structs, with every authoring mistake reported at load time as
// one line naming the file, the field and the value:
//     levels.json: field "levels[2].key": expected string, got 12
//
//     std::vector<std::string> errors;
//     AssetFile file = LoadAssetFile(dir / "levels.json");
//     AssetReader root(file, errors);
//     root.Array("levels", [&](AssetReader& entry) {
//         Level& level = levels.emplace_back();
//         entry.Required("key", level.key);
//         entry.Optional("loops", level.loops);   // absent: keeps the struct's default
//         entry.RejectUnknownFields();            // a misspelt field is an error, not a silent default
//     });
//
// Reading goes on after an error, so one pass reports every mistake in a file. The header only names the
// JSON types; the library itself stays in DataAsset.cpp.
#include "engine/core/JsonDepth.h"
#include "engine/core/JsonFwd.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// A loaded asset file: its parsed root, or why there is none.
struct AssetFile
{
    // The file's name as messages show it ("levels.json").
    std::string name;
    // Null when loading failed.
    std::shared_ptr<const nlohmann::json> root;
    // Why loading failed: the file is missing or unreadable, does not parse (with line and column), or
    // nests deeper than the limit. Starts with the file's name.
    std::string error;

    bool Ok() const { return root != nullptr; }
};

AssetFile LoadAssetFile(const std::filesystem::path& path, int maxDepth = JSON_MAX_DEPTH);
// The same from text already in memory; `name` is what messages call the file.
AssetFile ParseAssetText(std::string name, std::string_view text, int maxDepth = JSON_MAX_DEPTH);

// Reads one JSON node of an asset file. Readers are cheap views: they point into the file's tree, so the
// AssetFile must outlive them. Every error is appended to the list given at the root and shared by all
// nested readers.
class AssetReader
{
public:
    // The root of `file`. A file that failed to load adds its error, and every read from it then fails
    // quietly, so one check of `errors` at the end covers both.
    AssetReader(const AssetFile& file, std::vector<std::string>& errors);
    // Any node; `path` is its field path within the file ("" for the root, "levels[2]").
    AssetReader(const nlohmann::json& node, std::string file, std::string path,
                std::vector<std::string>& errors);

    // A field of this object. Required: absence is an error. Optional: absence, or null, leaves `out` as it
    // was (its default). Either way a value of the wrong type is an error and leaves `out` as it was.
    // Integers must be whole and in range; float accepts any number in its range. True if `out` was set.
    bool Required(std::string_view name, bool& out);
    bool Required(std::string_view name, int& out);
    bool Required(std::string_view name, std::int64_t& out);
    bool Required(std::string_view name, float& out);
    bool Required(std::string_view name, double& out);
    bool Required(std::string_view name, std::string& out);
    bool Optional(std::string_view name, bool& out);
    bool Optional(std::string_view name, int& out);
    bool Optional(std::string_view name, std::int64_t& out);
    bool Optional(std::string_view name, float& out);
    bool Optional(std::string_view name, double& out);
    bool Optional(std::string_view name, std::string& out);

    // This node itself as a value: for arrays of numbers or strings.
    bool Value(bool& out);
    bool Value(int& out);
    bool Value(std::int64_t& out);
    bool Value(float& out);
    bool Value(double& out);
    bool Value(std::string& out);

    using ReadFunction = std::function<void(AssetReader&)>;
    // A nested object: `read` gets a reader for it. True if the field was there and was an object.
    bool Object(std::string_view name, const ReadFunction& read);
    bool OptionalObject(std::string_view name, const ReadFunction& read);
    // An array: `readElement` is called once per element, in order, with a reader for "name[i]".
    bool Array(std::string_view name, const ReadFunction& readElement);
    bool OptionalArray(std::string_view name, const ReadFunction& readElement);

    // Whether this object has the field (null counts as absent).
    bool Has(std::string_view name) const;
    // A problem found by the caller's own checks (an unknown catalogue key, a duplicate), reported at this
    // node or at one of its fields, in the same format as every other error.
    void Error(std::string_view message);
    void FieldError(std::string_view name, std::string_view message);
    // Reports each member of this object that no read above has asked for by name.
    void RejectUnknownFields();

    const std::string& File() const { return m_File; }
    const std::string& Path() const { return m_Path; }

private:
    template <class T>
    bool ReadField(std::string_view name, T& out, bool required);
    template <class T>
    bool ReadValue(T& out);
    bool ReadNested(std::string_view name, const ReadFunction& read, bool required, bool array);
    // The field, or nullptr if absent (an error if required); also remembers the name as known.
    const nlohmann::json* Field(std::string_view name, bool required, std::string_view expected);
    std::string FieldPath(std::string_view name) const;
    void Report(const std::string& path, std::string_view message);

    const nlohmann::json* m_Node = nullptr;
    std::string m_File;
    std::string m_Path;
    std::vector<std::string>* m_Errors;
    std::vector<std::string> m_KnownFields;
    bool m_ReportedNotObject = false;
};

} // namespace engine
