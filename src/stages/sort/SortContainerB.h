#pragma once
// One jar of the sorting-by-amounts stage, and the puzzle's data for it: the paint bands live in the
// segments of its content graphic (bottom first, 250 units a band, 1000 at most). It also lifts, flips,
// tilts and streams while the puzzle pours, and holds the anchors of its effects.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace eng

namespace jiffy {

class PieChartGraphic;
class RadialSegmentsGraphic;

class SortContainerB : public eng::Component {
public:
    static constexpr int kCapacity = 1000;
    static constexpr float kOffset =
        50;  // the jar's root sits this far left of its slot (right when flipped)
    static constexpr int kBackOrder = 110, kFrontOrder = 140, kRaisedBackOrder = 145, kRaisedFrontOrder = 150;
    static constexpr const char* kContentEffect = "prefabs/stages/sort/effect_sheen";
    static constexpr const char* kLevelEffectFormat = "prefabs/stages/sort/effect_level_{}";

    eng::Handle<PieChartGraphic> content;
    eng::Handle<eng::GameObject> tiltPivot;
    eng::Handle<eng::Canvas> backCanvas;
    eng::Handle<eng::GameObject> mirrorChild;
    eng::Handle<eng::Canvas> frontCanvas;
    eng::Handle<RadialSegmentsGraphic> stream;
    eng::Handle<eng::GameObject> effectAnchor;
    eng::Handle<eng::GameObject> levelAnchor;
    float baseX = 0, baseY = 0;
    bool flipped = false;

    static void Fields(eng::FieldList<SortContainerB>& f);

    int SegmentCount() const;
    int SegmentAmount(int j) const;
    int SegmentColour(int j) const;
    void SetSegment(int j, int amount, int colour);

    int GetAmount() const;
    static int GetCapacity() { return kCapacity; }
    int GetFreeSpace() const { return kCapacity - GetAmount(); }
    int GetTopSegmentIndex() const;
    int GetTopColour() const;
    int GetTopRun() const;
    bool IsMonochrome() const;
    void RemoveFromTop(int count);
    void AddOnTop(int count, int colour);
    void ClearSegments();

    void SetBasePosition(float x, float y);
    void ApplyOffset();
    bool IsFlipped() const { return flipped; }
    void SetFlip(bool on);
    void SetRaised(bool raised);
    void SetTilt(float degrees);
    bool GetWobble() const;
    void SetWobble(bool on);
    void SetStreamActive(bool on);
    void SetStreamColour(int colour);
    void SetStreamLength(float length);

    void PlayEffect();
    void ClearEffect();
    bool HasEffect() const;
    void PlayLevelEffect(int level);

    static int Half(int a) { return a / 2; }
    // The slot of container `index` of `count`: centred on 0, the settings' spacing apart.
    static float GetSlotX(int index, int count);
};

}  // namespace jiffy
