// The tarvix command: play, sim and validate.
#include "game/GameInfo.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::printf("%s\n", game::GameTitle());
    return 0;
}
