#pragma once
// A caption with a number (the progress that opens stages), shown by world and stage select.
#include <cstdint>

#include "ui/framework/MenuViewParts.h"

namespace jiffy {

class CaptionCountView : public MenuViewParts {
public:
    static constexpr const char* kPath = "UiRoot/Progress";
    static constexpr const char* kCaptionKey = "ui.progress_caption";
    explicit CaptionCountView(const SceneContentLoader& content);
    void ShowCaption();
    void SetCount(uint32_t n);
    const std::string& Count() const;

private:
    eng::Handle<eng::Text> count_;
};

}  // namespace jiffy
