#pragma once
// Where the in-game HUD sits, in screen pixels of the 540 x 960 layout: one row of panels along the
// top edge (the level label on the left, the coin panel on the right). The fight camera keeps the
// fight below that band, so nothing that matters is drawn under a panel.
namespace game::ui
{

inline constexpr float HUD_MARGIN = 20.0f;     // from the screen's edges
inline constexpr float HUD_ROW_HEIGHT = 64.0f; // of each panel in the top row
inline constexpr float HUD_PANEL_WIDTH = 200.0f;
// The band the top row takes, with a gap below it.
inline constexpr float HUD_TOP_BAND = HUD_MARGIN + HUD_ROW_HEIGHT + 16.0f;

} // namespace game::ui
