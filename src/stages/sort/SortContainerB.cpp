/*
 * Holds a jar's paint as coloured segments in the content graphic and turns the puzzle's requests
 * into changes of amount, position, scale, draw order and stream. Without the graphic the jar
 * counts as having no segments, and changes to its paint do nothing. The position has two parts:
 * the puzzle sets a base point, and a sideways offset that depends on the flip is added to it.
 */
#include "stages/sort/SortContainerB.h"

#include <fmt/format.h>

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/data/GameDatabase.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/sort/SortEffects.h"
#include "ui/framework/PieChartGraphic.h"
#include "ui/framework/RadialSegmentsGraphic.h"

namespace jiffy {

JIFFY_COMPONENT(SortContainerB)

void SortContainerB::Fields(eng::FieldList<SortContainerB>& f) {
    f("content", &SortContainerB::content)("tiltPivot", &SortContainerB::tiltPivot)(
        "backCanvas", &SortContainerB::backCanvas)("mirrorChild", &SortContainerB::mirrorChild)(
        "frontCanvas", &SortContainerB::frontCanvas)("stream", &SortContainerB::stream)(
        "effectAnchor", &SortContainerB::effectAnchor)("levelAnchor", &SortContainerB::levelAnchor);
}

int SortContainerB::SegmentCount() const {
    const PieChartGraphic* g = content.Get();
    return g ? static_cast<int>(g->segments.size()) : 0;
}

int SortContainerB::SegmentAmount(int j) const {
    // The count is 0 without a graphic, so the range test also guards the use of content.
    return j >= 0 && j < SegmentCount() ? content->segments[static_cast<size_t>(j)].amount : 0;
}

int SortContainerB::SegmentColour(int j) const {
    return j >= 0 && j < SegmentCount() ? content->segments[static_cast<size_t>(j)].colourIndex : 0;
}

void SortContainerB::SetSegment(int j, int amount, int colour) {
    if (j < 0 || j >= SegmentCount()) return;
    content->segments[static_cast<size_t>(j)] = {amount, colour};
}

int SortContainerB::GetAmount() const {
    int sum = 0;
    for (int j = 0; j < SegmentCount(); ++j) sum += SegmentAmount(j);
    return sum;
}

// The result is 0 for an empty jar as well as for one with paint in the bottom segment alone.
// AddOnTop relies on this to start an empty jar at the bottom.
int SortContainerB::GetTopSegmentIndex() const {
    for (int j = SegmentCount() - 1; j >= 0; --j)
        if (SegmentAmount(j) > 0) return j;
    return 0;
}

int SortContainerB::GetTopColour() const {
    for (int j = SegmentCount() - 1; j >= 0; --j)
        if (SegmentAmount(j) > 0) return SegmentColour(j);
    return 0;
}

// Neighbouring segments of one colour count together: from the bottom, red 250, blue 250 and blue
// 250 give 500. Drained segments are skipped and do not end the run.
int SortContainerB::GetTopRun() const {
    int colour = -1, run = 0;
    for (int j = SegmentCount() - 1; j >= 0; --j) {
        if (SegmentAmount(j) <= 0) continue;
        if (colour < 0) {
            colour = SegmentColour(j);
        } else if (SegmentColour(j) != colour) {
            break;
        }
        run += SegmentAmount(j);
    }
    return run;
}

// True for an empty jar too, as segments without paint are not compared.
bool SortContainerB::IsMonochrome() const {
    int colour = -1;
    for (int j = 0; j < SegmentCount(); ++j) {
        if (SegmentAmount(j) <= 0) continue;
        if (colour >= 0 && SegmentColour(j) != colour) return false;
        colour = SegmentColour(j);
    }
    return true;
}

void SortContainerB::RemoveFromTop(int count) {
    if (SegmentCount() == 0) return;
    for (int k = 0; k < count; ++k) {
        // Looked up again for each unit, so a run spread over two segments drains the upper one
        // and then goes on in the one below. The count must not exceed what the jar holds.
        const int top = GetTopSegmentIndex();
        content->segments[static_cast<size_t>(top)].amount -= 1;
    }
}

void SortContainerB::AddOnTop(int count, int colour) {
    if (SegmentCount() == 0) return;
    for (int k = 0; k < count; ++k) {
        int top = GetTopSegmentIndex();
        auto* segment = &content->segments[static_cast<size_t>(top)];
        // Another colour on top opens the next segment, while the same colour makes the top one
        // grow: blue 250 with 500 more blue becomes one segment of 750, not three.
        if (segment->colourIndex != colour && segment->amount > 0) {
            // A new band above the top one; a full segment list cannot happen (pours only go onto the
            // same colour or into an empty jar), but it never writes past the list.
            if (top + 1 >= SegmentCount()) return;
            segment = &content->segments[static_cast<size_t>(++top)];
            segment->colourIndex = colour;
        } else if (segment->amount <= 0) {
            // A drained segment keeps its last colour, so the first unit poured into an empty jar
            // has to set the new one.
            segment->colourIndex = colour;
        }
        segment->amount += 1;
    }
}

void SortContainerB::ClearSegments() {
    if (PieChartGraphic* g = content.Get()) g->ClearSegmentRefs();
}

void SortContainerB::SetBasePosition(float x, float y) {
    baseX = x;
    baseY = y;
    ApplyOffset();
}

void SortContainerB::ApplyOffset() {
    if (auto* rect = Object().GetComponent<eng::RectTransform>())
        rect->anchoredPosition = {baseX + (flipped ? kOffset : -kOffset), baseY};
}

// Mirrors by a negative x scale. The root is not moved here: the offset changes sides at the next
// SetBasePosition or ApplyOffset, so set the flip before placing the jar.
void SortContainerB::SetFlip(bool on) {
    flipped = on;
    const glm::vec3 scale = on ? glm::vec3(-1, 1, 1) : glm::vec3(1);
    GetTransform().SetLocalScale(scale);
    if (eng::GameObject* m = mirrorChild.Get()) m->GetTransform().SetLocalScale(scale);
}

// Both raised orders, 145 and 150, are above the 140 of a resting jar's front canvas, so the two
// layers of a raised jar sort after both layers of its neighbours.
void SortContainerB::SetRaised(bool raised) {
    if (eng::Canvas* c = backCanvas.Get()) c->sortOrder = raised ? kRaisedBackOrder : kBackOrder;
    if (eng::Canvas* c = frontCanvas.Get()) c->sortOrder = raised ? kRaisedFrontOrder : kFrontOrder;
}

void SortContainerB::SetTilt(float degrees) {
    if (eng::GameObject* p = tiltPivot.Get()) p->GetTransform().SetLocalEuler({0, 0, degrees});
}

bool SortContainerB::GetWobble() const {
    const PieChartGraphic* g = content.Get();
    return g && g->wobble;
}

void SortContainerB::SetWobble(bool on) {
    if (PieChartGraphic* g = content.Get()) g->wobble = on;
}

void SortContainerB::SetStreamActive(bool on) {
    RadialSegmentsGraphic* s = stream.Get();
    if (!s) return;
    s->Object().SetActive(on);
    // Emptied when switched off, so that the next pour does not begin with segments of the last
    // one.
    if (!on) s->ClearSegments();
}

void SortContainerB::SetStreamColour(int colour) {
    if (RadialSegmentsGraphic* s = stream.Get()) s->colourIndex = colour;
}

void SortContainerB::SetStreamLength(float length) {
    if (RadialSegmentsGraphic* s = stream.Get()) s->length = length;
}

void SortContainerB::PlayEffect() {
    SortEffects::SpawnUnder(effectAnchor.Get(), kContentEffect);
}

void SortContainerB::ClearEffect() {
    GameObjectUtil::DestroyChildren(effectAnchor.Get());
}

bool SortContainerB::HasEffect() const {
    return GameObjectUtil::HasChildren(effectAnchor.Get());
}

void SortContainerB::PlayLevelEffect(int level) {
    // The level becomes part of the prefab key: 3 asks for effect_level_3.
    SortEffects::SpawnUnder(levelAnchor.Get(), fmt::format(fmt::runtime(kLevelEffectFormat), level));
}

// With a spacing of 200, three jars stand at -200, 0 and 200, and four at -300, -100, 100 and 300.
// A count the spacing list does not cover gets a spacing of 0, which puts the whole row at 0.
float SortContainerB::GetSlotX(int index, int count) {
    if (count <= 1) return 0;
    const GameDatabase* db = GameManager::GetGameDatabase();
    const auto* spacing = db ? &db->sortSettingsB.slotSpacing : nullptr;
    const int at = count - 1;
    const float w =
        spacing && at < static_cast<int>(spacing->size()) ? (*spacing)[static_cast<size_t>(at)] : 0;
    const int half = count / 2;  // whole slots left of the middle; an even row is set off by half a slot
    return -static_cast<float>(half) * w + (count % 2 == 0 ? w / 2 : 0) + static_cast<float>(index) * w;
}

}  // namespace jiffy
