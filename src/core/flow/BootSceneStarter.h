#pragma once
// The root of the first screen: switches the backdrop off, waits until the application root has
// bound the interface to its content, then queues the renderer's warm-up and asks for the intro.
#include "core/app/GameServices.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"

namespace eng {
class World;
}

namespace jiffy {

// The renderer's warm-up: the states the game draws with (content/config/render_warmup.json), drawn
// once ahead of need so that no screen or stage waits for the driver to build code for them. The
// first screen queues them; the intro, the boot screen and the title's fade-in draw them, a few a
// frame, while little is on screen; the title finishes what is left as its fade-in ends. The pictures
// of the loaded interface are read in the same moments, after the states.
void QueueRenderWarmup(eng::World& world);
// Draws queued states for about `budgetMs` of this frame (all that are left when negative).
void StepRenderWarmup(eng::World& world, double budgetMs);
constexpr double kWarmupFrameBudgetMs = 8;

class BootSceneStarter : public GameServices {
public:
    static void Fields(eng::FieldList<BootSceneStarter>&) {}
    void Start() override { StartRoutine(BootWaitRoutine()); }

private:
    eng::Routine BootWaitRoutine();
};

}  // namespace jiffy
