#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/AppOptions.h"
#include "engine/core/World.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    if (auto exitCode = app::ParseCommandLine(argc, argv, options)) return *exitCode;

    if (options.headless) {
        engine::World world;
        double seconds = options.until.kind == app::StopCondition::Kind::Seconds ? options.until.amount : 1.0;
        int frames = static_cast<int>(seconds * 60);
        for (int frame = 0; frame < frames; ++frame) world.StepFrame();
        world.Shutdown();
        return 0;
    }

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "knockabout: no display available (%s). Run with --headless to play without a window.\n",
                     SDL_GetError());
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("Knockabout", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height,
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
