/*
 * Declares the title getter, so callers needn't repeat the text.
 */
#pragma once

namespace game
{
const char* GameTitle();
}
