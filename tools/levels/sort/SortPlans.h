#pragma once
// What each sorting kind is made of: the shapes of puzzle dealt, how many of each, the search limit and
// the seed, and where the palette and teaching stages live. Both the remaking command and the content
// test read them, so the test holds the stages to the same limits.
#include "StageChooser.h"

namespace jiffy::sortlevels {

inline constexpr const char* kPalettePath = "content/stages/amounts/palette.json";
inline constexpr const char* kLessonsPath = "tools/levels/sort/lessons.json";

// Jars in one row of a 16:9 frame that still read well at 1280x720: 12, 150 canvas units apart.
inline constexpr int kMaxJars = 12;
// Unit columns with the gap icons between them need more room: 8 fit.
inline constexpr int kMaxColumns = 8;

ChooserPlan PlanFor(SortKind kind);

}  // namespace jiffy::sortlevels
