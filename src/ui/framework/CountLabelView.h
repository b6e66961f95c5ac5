#pragma once
// The course stage's collected amount, filled and shown by the course runner each unpaused frame.
#include "ui/framework/CounterLabel.h"

namespace jiffy {

class CountLabelView : public CounterLabel {
public:
    static constexpr const char* kPath = "UiRoot/CourseCount";
    explicit CountLabelView(const SceneContentLoader& content)
        : CounterLabel(content, kPath, "CountLabelView") {}
};

}  // namespace jiffy
