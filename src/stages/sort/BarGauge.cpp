/*
 * Turns a value and a colour index into the height and tint of one rectangle. Update applies both
 * each frame, so other code just sets the fields and the look follows.
 */
#include "stages/sort/BarGauge.h"

#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

JIFFY_COMPONENT(BarGauge)

void BarGauge::Fields(eng::FieldList<BarGauge>& f) {
    f("value", &BarGauge::value)("colour", &BarGauge::colour);
}

void BarGauge::Awake() {
    graphic = Object().GetComponent<eng::Graphic>();
    rectangle = Object().GetComponent<eng::RectTransform>();
    // The full size must be read before the first Apply, which overwrites sizeDelta with the
    // scaled height.
    if (eng::RectTransform* r = rectangle.Get()) fullSize = r->sizeDelta;
    Apply();
}

void BarGauge::Apply() {
    ApplySize();
    ApplyColour();
}

void BarGauge::ApplySize() {
    // The cast comes before the division to keep the fraction: value 25 with a full height of 80
    // gives 0.25 * 80 = 20.
    if (eng::RectTransform* r = rectangle.Get())
        r->sizeDelta = {fullSize.x, static_cast<float>(value) / kFull * fullSize.y};
}

glm::vec4 BarGauge::PaletteColour(int index) {
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (db && index >= 0 && index < static_cast<int>(db->sortSettingsA.colours.size()))
        return db->sortSettingsA.colours[static_cast<size_t>(index)];
    return glm::vec4(1);
}

void BarGauge::ApplyColour() {
    if (eng::Graphic* g = graphic.Get()) g->color = PaletteColour(colour);
}

}  // namespace jiffy
