#pragma once

namespace game
{
// The scene the splash goes on to: build index 1 unless a command asks for another.
int FirstGameplayScene();
void SetFirstGameplayScene(int buildIndex);
} // namespace game
