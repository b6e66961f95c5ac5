/*
 * Adds up unpaused frame time and destroys the object once it reaches `seconds`, so a pause
 * prolongs the flash.
 */
#include "stages/sort/CanvasFlash.h"

#include "core/app/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(CanvasFlash)

void CanvasFlash::Update() {
    if (GameManager::IsPaused()) return;
    age_ += GetWorld().GetTime().deltaTime;
    if (age_ >= seconds) GetWorld().Destroy(Object());
}

}  // namespace jiffy
