// The smallest SDL program, linked as the game links SDL and its text library: the floor of the start-up
// benchmark (bench/StartupBench.cpp).
#include <SDL.h>

int main() {
    if (SDL_Init(0) != 0) return 1;
    SDL_Quit();
    return 0;
}
