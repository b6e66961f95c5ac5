#pragma once
// The parts of one stage slot, set in the slot's prefab: the looks of an open and of a cleared stage,
// the lock cover with the progress still needed, the cursor highlight, the icon of a cleared stage,
// the three medal marks and the texts.
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace jiffy {

enum class StageSlotPart : int32_t {
    Root = 0,
    Open = 1,
    Cleared = 2,
    Lock = 3,
    Requirement = 4,
    Highlight = 5,
    Icon = 6
};

class StageSlotParts : public eng::Component {
public:
    static constexpr int kMarks = 3;
    eng::Handle<eng::GameObject> open, cleared, lock, requirement, highlight, icon;
    eng::Handle<eng::GameObject> markA, markB, markC;
    eng::Handle<eng::Text> number, requirementText;
    eng::Handle<eng::Image> iconImage;
    eng::Handle<eng::Image> accent;  // tinted with the world's colour

    static void Fields(eng::FieldList<StageSlotParts>& f);
    eng::GameObject* Part(StageSlotPart part);
    eng::GameObject* Mark(int i) const;
};

// How the slots of a page stand: `columns` to a row, `pitch` apart, pages `pageWidth` apart.
class SlotGrid : public eng::Component {
public:
    int columns = 10;
    float pitch = 150;
    float pageWidth = 1920;

    static void Fields(eng::FieldList<SlotGrid>& f) {
        f("columns", &SlotGrid::columns)("pitch", &SlotGrid::pitch)("pageWidth", &SlotGrid::pageWidth);
    }
};

}  // namespace jiffy
