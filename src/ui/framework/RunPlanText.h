#pragma once
// The texts of the eighteen runs, shown by index 0 to 17 (the run id is index + 1): the two parts of
// each run's name and its description, which run select, the records and the results share.
#include <string>

namespace jiffy {

class RunPlanText {
public:
    static constexpr int kRunCount = 18;
    static constexpr const char* kSeparator = " ";  // when the language gives no way of joining them
    static constexpr const char* kNameFormatKey = "run.name_format";

    static std::string FirstNameKey(int index);
    static std::string SecondNameKey(int index);
    static std::string DescriptionKey(int index);
    // "First Second" joined as the language joins two words; the empty text outside 0 to 17.
    static std::string Label(int index);
    // The description with the run's stage count filled in.
    static std::string Description(int index, int stageCount);
    // A value with its unit, for a run scored by points ("12,340 pts").
    static std::string Points(int value);
};

}  // namespace jiffy
