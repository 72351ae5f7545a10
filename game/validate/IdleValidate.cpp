/*
 * Loads an idle world and, when that fails, splits the error text into one problem a line.
 */
#include "game/validate/IdleValidate.h"

#include "game/idle/IdleWorldCheck.h"

namespace game
{

void ValidateIdleWorldFile(const std::filesystem::path& file, std::vector<std::string>& problems)
{
    const engine::Result<CheckedIdleWorld> world = LoadCheckedIdleWorld(file);
    if (world)
        return;
    // One problem a line, as the load reports them.
    const std::string& text = world.Error();
    std::size_t start = 0;
    // With <= a start at the very end still counts: "a\n" gives "a" and then an empty entry.
    while (start <= text.size())
    {
        const std::size_t end = text.find('\n', start);
        problems.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

} // namespace game
