/*
 * Checks how JSON asset text becomes plain structs and how mistakes in it are worded.
 * ParseAssetText or LoadAssetFile gives an AssetFile, ReadLevels walks it with an AssetReader into
 * a LevelList, and problems collect in an error vector owned by the caller. The tests compare
 * message text, so the reader's wording and the strings here have to change together. Later tests
 * cover checks made by the caller and files that fail before a field can be read.
 */
#include "engine/core/DataAsset.h"

#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using engine::AssetFile;
using engine::AssetReader;
using testing::ElementsAre;
using testing::HasSubstr;

// A typical authoring struct, with defaults that optional fields keep.
struct Level
{
    std::string key;
    // Stays 1 when the field is absent and also when it has the wrong type; the tests rely on
    // both.
    int loops = 1;
    float speed = 2.0f;
    bool boss = false;
    std::vector<std::string> tags;
};

struct LevelList
{
    std::string title;
    std::int64_t seed = 0;
    double weight = 0.0;
    std::vector<Level> levels;
};

// Returns a list even when fields were wrong, so a caller has to look at errors, not at the
// result, to learn whether the file was good.
LevelList ReadLevels(const AssetFile& file, std::vector<std::string>& errors)
{
    LevelList list;
    AssetReader root(file, errors);
    root.Required("title", list.title);
    root.Optional("seed", list.seed);
    root.Optional("weight", list.weight);
    // The callback gets a reader for one element, which knows its place in the file. That is how a
    // message comes to name "levels[2].key" without an index being passed here.
    root.Array("levels",
               [&](AssetReader& entry)
               {
                   // Added before its fields are read, so an element with mistakes still takes its
                   // place in the list. The reference holds for the whole callback because nothing
                   // else grows list.levels until the next element.
                   Level& level = list.levels.emplace_back();
                   entry.Required("key", level.key);
                   entry.Optional("loops", level.loops);
                   entry.Optional("speed", level.speed);
                   entry.Optional("boss", level.boss);
                   // A nested array gets its own readers, and the paths join up: a bad second tag
                   // in the first level is reported as "levels[0].tags[1]".
                   entry.OptionalArray("tags",
                                       [&](AssetReader& tag)
                                       {
                                           // Value reads the element itself, not a named field of
                                           // it. The push depends on its result, so a tag that is
                                           // no string is reported but not stored.
                                           if (std::string text; tag.Value(text))
                                               level.tags.push_back(text);
                                       });
                   // Has to come after the reads above. No list of names is passed, and the
                   // expected message gives the known fields in the order they are read here, so a
                   // field read after this call would count as unknown.
                   entry.RejectUnknownFields();
               });
    return list;
}

// Keeps only the messages and drops the list. The fixed name "levels.json" is the prefix that the
// expected strings start with.
std::vector<std::string> ErrorsOf(const std::string& text)
{
    std::vector<std::string> errors;
    ReadLevels(engine::ParseAssetText("levels.json", text), errors);
    return errors;
}

TEST(DataAssetTest, GoodFileFillsTheStructAndOptionalFieldsKeepDefaults)
{
    std::vector<std::string> errors;
    // The three levels cover absent optional fields, a full set in which the integer 4 goes into a
    // float, and an explicit null, which an optional field treats like an absent one.
    LevelList list = ReadLevels(engine::ParseAssetText("levels.json", R"({
        "title": "World 1", "seed": 9007199254740993, "weight": 0.25,
        "levels": [
            {"key": "intro"},
            {"key": "boss", "loops": 3, "speed": 4, "boss": true, "tags": ["hard", "night"]},
            {"key": "rest", "speed": null}
        ]})"),
                                errors);
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_EQ(list.title, "World 1");
    // This is 2^53 + 1, the first positive integer a double cannot hold. Reading it by way of a
    // double would give 9007199254740992 and fail here.
    EXPECT_EQ(list.seed, 9007199254740993);
    // 0.25 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(list.weight, 0.25);
    // ASSERT rather than EXPECT, because the lines below index into the vector.
    ASSERT_EQ(list.levels.size(), 3u);
    EXPECT_EQ(list.levels[0].key, "intro");
    EXPECT_EQ(list.levels[0].loops, 1);
    EXPECT_EQ(list.levels[0].speed, 2.0f);
    EXPECT_EQ(list.levels[1].loops, 3);
    EXPECT_EQ(list.levels[1].speed, 4.0f);
    EXPECT_TRUE(list.levels[1].boss);
    EXPECT_THAT(list.levels[1].tags, ElementsAre("hard", "night"));
    EXPECT_EQ(list.levels[2].speed, 2.0f);
}

struct ErrorCase
{
    const char* name;
    const char* text;
    // The complete list in the order of reading, so an extra message fails the case just as a
    // missing one does.
    std::vector<std::string> errors;
};

TEST(DataAssetTest, EveryMistakeIsReportedWithFileFieldAndValue)
{
    // The limits behind some cases: 3000000000 is above the int maximum of 2147483647, and 1e300
    // is above the float maximum of about 3.4e38 though it fits a double. In the cut value, 40
    // characters of the JSON are kept before the "...". In the last case levels[1] is correct and
    // adds nothing, which shows that one bad element neither stops the array nor spoils the next.
    const ErrorCase cases[] = {
        {"wrong type in an element",
         R"({"title":"t","levels":[{"key":"a"},{"key":"b"},{"key":12}]})",
         {R"(levels.json: field "levels[2].key": expected string, got 12)"}},
        {"missing required field",
         R"({"levels":[{}]})",
         {R"(levels.json: field "title": missing, expected string)",
          R"(levels.json: field "levels[0].key": missing, expected string)"}},
        {"required null is a wrong type",
         R"({"title":null,"levels":[]})",
         {R"(levels.json: field "title": expected string, got null)"}},
        {"fraction for an integer",
         R"({"title":"t","levels":[{"key":"a","loops":2.5}]})",
         {R"(levels.json: field "levels[0].loops": expected integer, got 2.5)"}},
        {"integer out of range",
         R"({"title":"t","levels":[{"key":"a","loops":3000000000}]})",
         {R"(levels.json: field "levels[0].loops": expected integer from -2147483648 to 2147483647, got 3000000000)"}},
        {"number too large for a float",
         R"({"title":"t","levels":[{"key":"a","speed":1e300}]})",
         {R"(levels.json: field "levels[0].speed": expected number within the range of a float, got 1e+300)"}},
        {"string for a boolean",
         R"({"title":"t","levels":[{"key":"a","boss":"yes"}]})",
         {R"(levels.json: field "levels[0].boss": expected boolean, got "yes")"}},
        {"object where an array belongs",
         R"({"title":"t","levels":{"key":"a"}})",
         {R"(levels.json: field "levels": expected array, got {"key":"a"})"}},
        {"element not an object",
         R"({"title":"t","levels":[5]})",
         {R"(levels.json: field "levels[0]": expected object, got 5)"}},
        {"root not an object", R"([1,2])", {R"(levels.json: expected object, got [1,2])"}},
        {"bad element of a nested array",
         R"({"title":"t","levels":[{"key":"a","tags":["x",3]}]})",
         {R"(levels.json: field "levels[0].tags[1]": expected string, got 3)"}},
        {"misspelt field",
         R"({"title":"t","levels":[{"key":"a","lops":3}]})",
         {R"(levels.json: field "levels[0].lops": unknown field; known fields: key, loops, speed, boss, tags)"}},
        {"long value is cut",
         R"({"title":[1111111111,2222222222,3333333333,4444444444],"levels":[]})",
         {R"(levels.json: field "title": expected string, got [1111111111,2222222222,3333333333,444444...)"}},
        {"reading goes on after an error",
         R"({"title":1,"levels":[{"key":2},{"key":"ok"},{"key":"c","loops":"x"}]})",
         {R"(levels.json: field "title": expected string, got 1)",
          R"(levels.json: field "levels[0].key": expected string, got 2)",
          R"(levels.json: field "levels[2].loops": expected integer, got "x")"}},
    };
    for (const ErrorCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorsOf(c.text), c.errors);
    }
}

TEST(DataAssetTest, WrongTypeLeavesTheDefault)
{
    std::vector<std::string> errors;
    LevelList list = ReadLevels(
        engine::ParseAssetText("levels.json", R"({"title":"t","levels":[{"key":"a","loops":"x"}]})"), errors);
    // The element is kept although one of its fields was wrong.
    ASSERT_EQ(list.levels.size(), 1u);
    // A failed read must leave its target untouched, so the default is still there and not 0.
    EXPECT_EQ(list.levels[0].loops, 1);
}

TEST(DataAssetTest, CallerChecksReportInTheSameFormat)
{
    std::vector<std::string> errors;
    AssetFile file = engine::ParseAssetText("zones.json", R"({"zones":[{"key":"a"},{"key":"a"}]})");
    AssetReader root(file, errors);
    std::vector<std::string> keys;
    root.Array("zones",
               [&](AssetReader& zone)
               {
                   std::string key;
                   // Required comes first, so a missing or mistyped key gives only its own error
                   // and is not looked up. The search has to run before the push below, or each
                   // key would find itself. Here the first "a" is stored and the second is
                   // reported as zones[1].key.
                   if (zone.Required("key", key) && std::find(keys.begin(), keys.end(), key) != keys.end())
                       zone.FieldError("key", "duplicate key \"" + key + "\"");
                   keys.push_back(key);
               });
    // An error on the root reader has no field part: the message goes from the file name straight
    // to the text.
    root.Error("needs at least 3 zones");
    EXPECT_THAT(errors, ElementsAre(R"(zones.json: field "zones[1].key": duplicate key "a")",
                                    "zones.json: needs at least 3 zones"));
}

TEST(DataAssetTest, FileThatCannotLoadReportsOnceAndReadsFailQuietly)
{
    tests::TempDir dir;
    // The syntax error sits on the third line of its text, the trailing comma in [1,]. In the "too
    // deep" case the outer object is level 1 and the 64 arrays bring the depth to 65, one past the
    // limit.
    struct LoadCase
    {
        const char* name;
        std::optional<std::string> content; // nullopt: no file
        // Only the start of the message, since the column and the parser's own wording follow it.
        const char* expected;
    } cases[] = {
        {"missing", std::nullopt, "levels.json: cannot read"},
        {"syntax error", "{\n  \"title\": \"t\",\n  \"levels\": [1,]\n}",
         "levels.json: parse error at line 3, column"},
        {"too deep", "{\"title\":" + std::string(64, '[') + std::string(64, ']') + "}",
         "levels.json: JSON nested deeper than 64 levels at line 1, column"},
        {"number past the double range", "{\"title\":\"t\",\"rotationY\": 1e400}",
         "levels.json: number overflow parsing '1e400'"},
    };
    for (const LoadCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The folder is shared by the cases, so the file of the previous one has to go first.
        // Removing a path that does not exist is not an error, which the first round needs.
        std::filesystem::remove(dir / "levels.json");
        if (c.content)
            dir.WriteFile("levels.json", *c.content);
        AssetFile file = engine::LoadAssetFile(dir / "levels.json");
        EXPECT_FALSE(file.Ok());
        EXPECT_THAT(file.error, testing::StartsWith(c.expected));
        std::vector<std::string> errors;
        ReadLevels(file, errors);
        // The load error appears once and stands alone: the required title and the levels array
        // must not be reported as missing on top of it.
        EXPECT_THAT(errors, ElementsAre(file.error));
    }
}

TEST(DataAssetTest, LoadsFromDiskUnderTheFileName)
{
    tests::TempDir dir;
    std::vector<std::string> errors;
    // WriteFile returns the full path, yet the message names just "world.json", without the
    // folder.
    ReadLevels(engine::LoadAssetFile(dir.WriteFile("world.json", R"({"title":"t","levels":[{}]})")), errors);
    EXPECT_THAT(errors, ElementsAre(R"(world.json: field "levels[0].key": missing, expected string)"));
}

} // namespace
