/*
 * Reads a text of timed actions into a list of steps and refuses a bad script as a whole, naming
 * the line at fault. ParsePlayScript cuts the text into lines and words; ParseLine reads the time
 * and the action, then hands the words to the reader for that action. Two values travel from line
 * to line, the previous time and whether the finger is down, so the lines have to be read in
 * order. The first error ends the reading and no steps are returned.
 */
#include "engine/desktop/PlayScript.h"

#include "engine/core/FileRead.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine::desktop
{
namespace
{
// Splits at runs of spaces, tabs and carriage returns; the last makes files with Windows line ends
// read the same.
std::vector<std::string> Words(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        // False after trailing blanks, which would otherwise add an empty word.
        if (i > start)
            words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

// Locale-free enough for script numbers: the program runs in the "C" locale.
bool ToNumber(const std::string& word, double& out)
{
    // strtod reads nothing from an empty word and stops at its start, which is also its end, so
    // the test below would pass it as 0.
    if (word.empty())
        return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    // The whole word must be used up, so "1.5s" fails. strtod also accepts "inf" and "nan" and
    // turns "1e999" into infinity; the finite test refuses those.
    return end == word.c_str() + word.size() && std::isfinite(out);
}

Result<double> Number(const std::string& word, const char* what)
{
    double value = 0.0;
    if (!ToNumber(word, value))
        return Result<double>::Failure(std::string(what) + " \"" + word + "\" is not a number");
    return Result<double>::Success(value);
}

// Accepts ASCII letters, digits, '_', '-' and '.', with no leading dot. A name therefore holds no
// path separator and cannot be "..".
bool IsPlainName(const std::string& name)
{
    if (name.empty() || name[0] == '.')
        return false;
    for (char c : name)
    {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

// ASCII letters only; other bytes come back unchanged, whatever the locale.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

// Edits (insert, delete, change, ignoring case) turning `a` into `b`.
std::size_t EditDistance(const std::string& a, const std::string& b)
{
    // The edit table is kept as a single row: after round i, row[j] is the cost of turning the
    // first i characters of `a` into the first j of `b`.
    std::vector<std::size_t> row(b.size() + 1);
    // From an empty `a`, reaching j characters takes j inserts.
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
    {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j)
        {
            // The value from the round before is about to be overwritten, and the next column
            // needs it as its diagonal.
            const std::size_t above = row[j];
            // The cheapest of a delete, an insert and a change, the change being free when the
            // letters match. Two swapped letters cost 2, as in "Ecs" for "Esc".
            row[j] = std::min(
                {row[j] + 1, row[j - 1] + 1, diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The successor of a one-character name or of a name ending in a number ("F1" -> "F2"), for
// writing runs such as "A to Z" in a list.
std::string Next(const std::string& name)
{
    // The next character code, whatever it is: "A" gives "B" and "9" gives ":", so a run of digits
    // stops at 9 unless ":" follows it in the list.
    if (name.size() == 1)
        return std::string(1, static_cast<char>(name[0] + 1));
    std::size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
        --digits;
    // No successor for a name without a final number, for one of digits alone, or for more than
    // six digits, which keeps std::stoi within range.
    if (digits == name.size() || digits == 0 || name.size() - digits > 6)
        return {};
    // The number is written without leading zeros: "F9" gives "F10", but "F01" gives "F2".
    return name.substr(0, digits) + std::to_string(std::stoi(name.substr(digits)) + 1);
}

// "A to Z, 1 to 9, 0, Return, ...": runs of four or more written by their ends.
std::string CompactList(const std::vector<std::string>& names)
{
    std::string out;
    for (std::size_t i = 0; i < names.size();)
    {
        std::size_t end = i;
        // The empty check matters because "" means no successor and would otherwise match an empty
        // name in the list.
        while (end + 1 < names.size() && !Next(names[end]).empty() && names[end + 1] == Next(names[end]))
            ++end;
        if (!out.empty())
            out += ", ";
        // A distance of 3 means four names, as in "F1 to F4". A shorter run is written one name
        // per pass.
        if (end - i >= 3)
        {
            out += names[i] + " to " + names[end];
            i = end + 1;
        }
        else
            out += names[i++];
    }
    return out;
}

// The known name a mistyped one was most likely meant as: one it begins ("Esc" for "Escape"),
// else one a couple of edits away that is long enough for that to be a slip; nullptr if none.
const std::string* Closest(const std::string& name, const std::vector<std::string>& known)
{
    // One letter begins too many names to be a hint. Among several matches the first in the list
    // wins.
    if (name.size() >= 2)
        for (const std::string& k : known)
            if (k.size() > name.size() && SameIgnoringCase(k.substr(0, name.size()), name))
                return &k;
    const std::string* closest = nullptr;
    // Starting at 3 allows at most two edits. The test on length asks for more: one edit needs a
    // known name of at least 3 characters, two need at least 5. "Retrun" is two edits from
    // "Return", and 4 < 6, so it is offered.
    std::size_t best = 3;
    for (const std::string& k : known)
        if (const std::size_t d = EditDistance(name, k); d < best && 2 * d < k.size())
        {
            best = d;
            closest = &k;
        }
    return closest;
}

std::string UnknownKey(const std::string& name, const std::vector<std::string>& known)
{
    std::string reason = "unknown key \"" + name + "\"";
    if (const std::string* closest = Closest(name, known))
        reason += " (did you mean " + *closest + "?)";
    // Without a list there is nothing to suggest either, so the message ends after the name.
    if (!known.empty())
        reason += "; the keys are the window system's names, '_' for a space: " + CompactList(known);
    return reason;
}

// The match is exact, so "Down" is not an action; `verb` is left alone when nothing matches.
bool VerbFromWord(const std::string& word, ScriptVerb& verb)
{
    static const std::pair<const char*, ScriptVerb> VERBS[] = {
        {"down", ScriptVerb::Down}, {"move", ScriptVerb::Move}, {"up", ScriptVerb::Up},
        {"key", ScriptVerb::Key},   {"shot", ScriptVerb::Shot}, {"quit", ScriptVerb::Quit},
    };
    for (const auto& [name, v] : VERBS)
        if (word == name)
        {
            verb = v;
            return true;
        }
    return false;
}

Status ReadTime(const std::string& word, double previousTime, ScriptStep& step)
{
    const Result<double> time = Number(word, "time");
    if (!time)
        return time.As<void>();
    step.time = time.Value();
    if (step.time < 0.0)
        return Status::Failure("time " + word + " is negative");
    // An equal time passes, so several steps can share one moment.
    if (step.time < previousTime)
    {
        // A stream prints 1.5 as "1.5", where std::to_string would give "1.500000".
        std::ostringstream previous;
        previous << previousTime;
        return Status::Failure("time " + word + " is before the previous line's " + previous.str() +
                               " (times never go back)");
    }
    return Status::Success();
}

// down, move and up: a point inside the window, with the finger state they need.
Status ReadPointer(const std::vector<std::string>& words, const ScriptLimits& limits, bool& fingerDown,
                   ScriptStep& step)
{
    const std::string& verb = words[2];
    // Counts the words after "at", the time and the action. ParseLine has made sure of those
    // three, so the subtraction cannot wrap.
    const std::size_t arguments = words.size() - 3;
    if (arguments != 2)
        return Status::Failure(verb + " needs X Y in window pixels, got " + std::to_string(arguments) +
                               " values");
    const Result<double> x = Number(words[3], "x");
    if (!x)
        return x.As<void>();
    const Result<double> y = Number(words[4], "y");
    if (!y)
        return y.As<void>();
    // Narrowed before the range check, so the value tested is the value stored: 799.99999999
    // becomes 800 and is refused in a window 800 wide.
    step.x = static_cast<float>(x.Value());
    step.y = static_cast<float>(y.Value());
    // The far edge is outside: a width of 800 takes 799.5 but not 800. A limit of 0 or less leaves
    // that side unchecked.
    const bool outside = step.x < 0.0f || step.y < 0.0f ||
                         (limits.windowWidth > 0 && step.x >= static_cast<float>(limits.windowWidth)) ||
                         (limits.windowHeight > 0 && step.y >= static_cast<float>(limits.windowHeight));
    if (outside)
    {
        std::string reason = "point " + words[3] + " " + words[4] + " is outside the window";
        if (limits.windowWidth > 0 && limits.windowHeight > 0)
            reason +=
                " (" + std::to_string(limits.windowWidth) + "x" + std::to_string(limits.windowHeight) + ")";
        return Status::Failure(std::move(reason));
    }
    if (step.verb == ScriptVerb::Down && fingerDown)
        return Status::Failure("down while the finger is already down: lift it with \"up\" first");
    if (step.verb != ScriptVerb::Down && !fingerDown)
        return Status::Failure(verb + " without a finger down: press it with \"down\" first");
    // Down and move leave the finger down and only up lifts it. This is reached only once the step
    // has passed its checks.
    fingerDown = step.verb != ScriptVerb::Up;
    return Status::Success();
}

Status ReadKey(const std::vector<std::string>& words, const ScriptLimits& limits, ScriptStep& step)
{
    if (words.size() != 4)
        return Status::Failure("key needs one NAME");
    step.name = words[3];
    // With a list of keys the name must be in it, ignoring case; without one only its spelling is
    // checked. The step keeps the name as the script wrote it.
    const bool known = limits.keyNames.empty() ? IsPlainName(step.name)
                                               : std::any_of(limits.keyNames.begin(), limits.keyNames.end(),
                                                             [&](const std::string& k)
                                                             { return SameIgnoringCase(k, step.name); });
    return known ? Status::Success() : Status::Failure(UnknownKey(step.name, limits.keyNames));
}

Status ReadShot(const std::vector<std::string>& words, ScriptStep& step)
{
    if (words.size() != 4)
        return Status::Failure("shot needs one NAME");
    step.name = words[3];
    if (!IsPlainName(step.name))
        return Status::Failure("picture name \"" + step.name +
                               "\" may use only letters, digits, '-', '_' and '.' (not first)");
    return Status::Success();
}

// Reads one non-empty line into `step`; `fingerDown` carries the finger state between lines.
Status ParseLine(const std::vector<std::string>& words, const ScriptLimits& limits, double previousTime,
                 bool& fingerDown, ScriptStep& step)
{
    // The caller passes at least one word, so words[0] exists; the size test covers words[1] and
    // words[2].
    if (words[0] != "at" || words.size() < 3)
        return Status::Failure("expected \"at SECONDS ACTION ...\"");
    if (Status time = ReadTime(words[1], previousTime, step); !time)
        return time;
    if (!VerbFromWord(words[2], step.verb))
        return Status::Failure("unknown action \"" + words[2] + "\": use down, move, up, key, shot or quit");
    switch (step.verb)
    {
    case ScriptVerb::Down:
    case ScriptVerb::Move:
    case ScriptVerb::Up:
        return ReadPointer(words, limits, fingerDown, step);
    case ScriptVerb::Key:
        return ReadKey(words, limits, step);
    case ScriptVerb::Shot:
        return ReadShot(words, step);
    case ScriptVerb::Quit:
        if (words.size() != 3)
            return Status::Failure("quit takes nothing after it");
        return Status::Success();
    }
    return Status::Success();
}
} // namespace

const char* ScriptVerbName(ScriptVerb verb)
{
    switch (verb)
    {
    case ScriptVerb::Down:
        return "down";
    case ScriptVerb::Move:
        return "move";
    case ScriptVerb::Up:
        return "up";
    case ScriptVerb::Key:
        return "key";
    case ScriptVerb::Shot:
        return "shot";
    case ScriptVerb::Quit:
        return "quit";
    }
    // Reached only by a value outside the enum.
    return "?";
}

Result<PlayScript> ParsePlayScript(std::string_view text, const ScriptLimits& limits)
{
    PlayScript script;
    double previousTime = 0.0;
    bool fingerDown = false;
    int lineNumber = 0;
    std::size_t start = 0;
    // The `<=` lets an empty text, or the end after a final newline, pass once as an empty line,
    // which is skipped. A last line without a newline ends at text.size(), and the start then
    // lands one past it and stops the loop.
    while (start <= text.size())
    {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines count too, so the number in an error matches the one in an
        // editor.
        ++lineNumber;
        // A '#' starts a comment anywhere in the line, even inside a word.
        const std::size_t hash = line.find('#');
        if (hash != std::string_view::npos)
            line = line.substr(0, hash);
        const std::vector<std::string> words = Words(line);
        if (words.empty())
            continue;
        ScriptStep step;
        step.line = lineNumber;
        if (const Status read = ParseLine(words, limits, previousTime, fingerDown, step); !read)
            return Result<PlayScript>::Failure("line " + std::to_string(lineNumber) + ": " + read.Error());
        previousTime = step.time;
        script.steps.push_back(std::move(step));
    }
    return Result<PlayScript>::Success(std::move(script));
}

Result<PlayScript> LoadPlayScript(const std::string& path, const ScriptLimits& limits)
{
    // A regular file of a sane size only: a FIFO would hang the start, /dev/zero would fill memory.
    Result<std::string> text = ReadWholeFile(path, FileKind::Script);
    // A failed read is passed on as it is, with no line number, unlike an error found while
    // parsing.
    if (!text)
        return text.As<PlayScript>();
    return ParsePlayScript(text.Value(), limits);
}

} // namespace engine::desktop
