#include "engine/core/JsonPreview.h"

#include <nlohmann/json.hpp>

namespace engine
{

std::string JsonPreview(const nlohmann::json& value, std::size_t maxLength)
{
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > maxLength)
    {
        // Cut on a character boundary: never split a UTF-8 sequence.
        std::size_t cut = maxLength;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text.resize(cut);
        text += "...";
    }
    return text;
}

} // namespace engine
