#pragma once

namespace engine {
class World;
}  // namespace engine

namespace app {

// How a window run keeps its heap small. The GL driver (llvmpipe above all)
// runs a thread a core beside the game's workers, and glibc's malloc gives
// each allocating thread an arena of its own whose freed memory stays
// resident; large blocks freed once are kept for reuse as well. A window run
// uses one arena, hands large blocks back to the system when they are freed,
// and gives the free pages inside the heap back at the quiet moments of play
// (a scene loaded, a level started or ended). Elsewhere (the browser) it does
// nothing.
class HeapUpkeep {
public:
    // At the very start of main, before any thread exists: the arena limit
    // only holds for threads made after it.
    static void TuneForWindowRun();

    // Connects to the scene and level signals once they exist; call every frame.
    void Connect(engine::World& world);
    // After a frame's work: frees the heap's unused pages when a quiet moment
    // has passed since the last call. A few milliseconds at most.
    void AfterFrame();

private:
    bool _connectedScenes = false;
    bool _connectedLevels = false;
    bool _quietMoment = false;
};

}  // namespace app
