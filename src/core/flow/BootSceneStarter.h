#pragma once
// The root of the first screen: switches the backdrop off, waits until the application root has
// bound the interface to its content, then asks for the intro.
#include "core/app/GameServices.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"

namespace jiffy {

class BootSceneStarter : public GameServices {
public:
    static void Fields(eng::FieldList<BootSceneStarter>&) {}
    void Start() override { StartRoutine(BootWaitRoutine()); }

private:
    eng::Routine BootWaitRoutine();
};

}  // namespace jiffy
