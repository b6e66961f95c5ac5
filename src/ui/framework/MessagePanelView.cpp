/*
 * Binds the ribbon and its text child, then empties the label.
 */
#include "ui/framework/MessagePanelView.h"

#include <string>

#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

MessagePanelView::MessagePanelView(const SceneContentLoader& content) {
    handle = VisibilityHandle(Require(content, "MessagePanelView", kPath));
    label = RequireText(content, "MessagePanelView", std::string(kPath) + "/Text");
    // Without a text, textObject_ stays empty and SetLabel does nothing.
    if (eng::Text* t = label.Get()) textObject_ = &t->Object();
    SetLabel("");
}

}  // namespace jiffy
