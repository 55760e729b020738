#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/core/World.h"

int main(int argc, char** argv) {
    CLI::App cli{"Knockabout: knock the bots off the floating platforms."};
    bool headless = false;
    double seconds = 0;
    cli.add_flag("--headless", headless, "Run without a window on a virtual clock");
    cli.add_option("--seconds", seconds, "Stop after this many game seconds");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        int code = cli.exit(error);
        return code == 0 ? 0 : 2;
    }

    if (headless) {
        engine::World world;
        int frames = seconds > 0 ? static_cast<int>(seconds * 60) : 60;
        for (int frame = 0; frame < frames; ++frame) world.StepFrame();
        world.Shutdown();
        return 0;
    }

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "knockabout: no display available (%s). Run with --headless to play without a window.\n",
                     SDL_GetError());
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("Knockabout", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "knockabout: cannot open a window (%s). Run with --headless to play without one.\n",
                     SDL_GetError());
        SDL_Quit();
        return 2;
    }
    bool running = true;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) running = false;
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) running = false;
        }
        SDL_Delay(16);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
