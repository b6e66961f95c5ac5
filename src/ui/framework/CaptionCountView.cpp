/*
 * Binds a caption and a value text under one root and fills them separately: ShowCaption localizes
 * the caption at each call and requests showing, while SetCount changes only the number.
 */
#include "ui/framework/CaptionCountView.h"

#include <string>

#include "core/app/GameManager.h"
#include "engine/canvas/Text.h"

namespace jiffy {

CaptionCountView::CaptionCountView(const SceneContentLoader& content) {
    handle = VisibilityHandle(Require(content, "CaptionCountView", kPath));
    label = RequireText(content, "CaptionCountView", std::string(kPath) + "/Caption");
    count_ = RequireText(content, "CaptionCountView", std::string(kPath) + "/Value");
    if (eng::Text* t = count_.Get()) t->SetText("");
}

void CaptionCountView::ShowCaption() {
    SetLabel(GameManager::Localize(kCaptionKey));
    RequestShow();
}

void CaptionCountView::SetCount(uint32_t n) {
    if (eng::Text* t = count_.Get()) t->SetText(FormatNumber(n));
}

// Returns the text as displayed, after FormatNumber, or a static empty string once the text is
// gone.
const std::string& CaptionCountView::Count() const {
    static const std::string kEmpty;
    eng::Text* t = count_.Get();
    return t ? t->text : kEmpty;
}

}  // namespace jiffy
