#include "stages/walkers/WorldToCanvasMarker.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(WorldToCanvasMarker)

void WorldToCanvasMarker::Fields(eng::FieldList<WorldToCanvasMarker>& f) {
    f("display", &WorldToCanvasMarker::Display);
}

void WorldToCanvasMarker::SetVisible(bool visible) {
    if (eng::GameObject* d = Display.Get()) d->SetActive(visible);
}

void WorldToCanvasMarker::PlaceOver(glm::vec3 world) {
    eng::GameObject* display = Display.Get();
    eng::Camera* camera = eng::Camera::Main(GetWorld());
    eng::RectTransform* canvas = Object().GetComponent<eng::RectTransform>();
    eng::RectTransform* rect = display ? display->GetComponent<eng::RectTransform>() : nullptr;
    if (!camera || !canvas || !rect) return;
    glm::vec2 local;
    if (!canvas->ScreenToLocal(glm::vec2(camera->WorldToScreenPoint(world)), local)) return;
    rect->anchoredPosition = local;
}

}  // namespace jiffy
