/*
 * Shows the prize that was drawn: a header naming its kind, and one of three frames holding the
 * icon, the first word or the second word. The constructor looks the parts up by path, and
 * ShowPrize fills them. The controller calls ShowPrize once on entering its Result state and then
 * requests the popup on each frame.
 */
#include "ui/screens/draw/DrawResultPopupView.h"

#include "core/app/GameManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/MenuViewParts.h"
#include "ui/screens/card/CardText.h"

namespace jiffy {
namespace {

constexpr const char* kView = "DrawResultPopupView";

}  // namespace

DrawResultPopupView::DrawResultPopupView(const SceneContentLoader& content) {
    const std::string root = kRoot;
    panel_ =
        VisibilityHandle(MenuViewParts::Require(content, kView, root), VisibilityHandle::Mode::Activation);
    title_ = MenuViewParts::RequireText(content, kView, root + "/Header/Label");
    iconFrame_ = MenuViewParts::Require(content, kView, root + "/IconFrame");
    if (eng::GameObject* p = MenuViewParts::Require(content, kView, root + "/IconFrame/Picture"))
        icon_ = p->GetComponent<eng::Image>();
    firstFrame_ = MenuViewParts::Require(content, kView, root + "/FirstWordFrame");
    firstWord_ = MenuViewParts::RequireText(content, kView, root + "/FirstWordFrame/Word");
    secondFrame_ = MenuViewParts::Require(content, kView, root + "/SecondWordFrame");
    secondWord_ = MenuViewParts::RequireText(content, kView, root + "/SecondWordFrame/Word");
}

void DrawResultPopupView::ShowPrize(int32_t kind, int32_t itemId) {
    const auto setText = [](const eng::Handle<eng::Text>& t, const std::string& s) {
        if (eng::Text* p = t.Get()) p->SetText(s);
    };
    const auto setActive = [](const eng::Handle<eng::GameObject>& o, bool on) {
        if (eng::GameObject* p = o.Get()) p->SetActive(on);
    };
    // The popup is used again for each draw, so everything is emptied and hidden first; otherwise
    // a word won after an icon would appear with the old icon frame.
    setText(title_, "");
    setText(firstWord_, "");
    setText(secondWord_, "");
    setActive(iconFrame_, false);
    setActive(firstFrame_, false);
    setActive(secondFrame_, false);
    // An unknown kind leaves the popup blank, and the check keeps kind - 1 within 0 to 2 for the
    // title keys below.
    if (kind < 1 || kind > 3) return;
    setText(title_, GameManager::Localize(kTitleKeys[kind - 1]));
    // The header's own text key fills it when the popup first shows: it names the same text.
    if (eng::Text* t = title_.Get())
        if (auto* key = t->Object().GetComponent<LocalizedText>()) key->key = kTitleKeys[kind - 1];
    if (kind == 1) {
        setActive(iconFrame_, true);
        CardText::ShowIcon(icon_.Get(), itemId);
    } else if (kind == 2) {
        setActive(firstFrame_, true);
        // Id 0 gives an empty word without asking CardText for one.
        setText(firstWord_, itemId == 0 ? std::string() : CardText::FirstWord(itemId));
    } else {
        setActive(secondFrame_, true);
        setText(secondWord_, itemId == 0 ? std::string() : CardText::SecondWord(itemId));
    }
}

}  // namespace jiffy
