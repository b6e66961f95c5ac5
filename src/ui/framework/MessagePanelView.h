#pragma once
// The one-shot banner's panel: a ribbon with one line of text that slides in, holds and leaves. The
// banner service sets the text and asks for the panel each unpaused frame until it is done.
#include "ui/framework/MenuViewParts.h"

namespace jiffy {

class MessagePanelView : public MenuViewParts {
public:
    static constexpr const char* kPath = "UiRoot/Message";
    explicit MessagePanelView(const SceneContentLoader& content);
    eng::GameObject* TextObject() const { return textObject_.Get(); }

private:
    eng::Handle<eng::GameObject> textObject_;
};

}  // namespace jiffy
