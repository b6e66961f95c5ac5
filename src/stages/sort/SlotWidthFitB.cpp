/*
 * Once a frame, looks up the row width for the stage's current jar count and gives it to this
 * object's rect; without builder, database or rect the width stays as it was.
 */
#include "stages/sort/SlotWidthFitB.h"

#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/sort/SortStageBuilderB.h"

namespace jiffy {

JIFFY_COMPONENT(SlotWidthFitB)

void SlotWidthFitB::LateUpdate() {
    const GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    const SortStageBuilderB* b = gm ? gm->SortBuilderB.Get() : nullptr;
    const GameDatabase* db = GameManager::GetGameDatabase();
    auto* rect = Object().GetComponent<eng::RectTransform>();
    if (!b || !db || !rect) return;
    // Widths are listed from one jar up, so three jars read rowWidths[2]; a count of 0 gives -1,
    // which the range test below turns away.
    const int at = b->ContainerCount - 1;
    const auto& widths = db->sortSettingsB.rowWidths;
    if (at >= 0 && at < static_cast<int>(widths.size()))
        rect->sizeDelta.x = widths[static_cast<size_t>(at)] + margin;
}

}  // namespace jiffy
