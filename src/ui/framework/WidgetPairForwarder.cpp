/*
 * Each setter hands its text and that text's mirror to SetPair, which writes the same string to
 * both.
 */
#include "ui/framework/WidgetPairForwarder.h"

#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"

namespace jiffy {
namespace {

void SetPair(eng::Text* a, eng::Text* b, const std::string& text) {
    // Both are checked before either is written, so a pair with one missing text stays as it was
    // instead of showing two different strings.
    if (!a || !b) return;
    a->SetText(text);
    b->SetText(text);
}

}  // namespace

void WidgetPairForwarder::Fields(eng::FieldList<WidgetPairForwarder>& f) {
    f("firstText", &WidgetPairForwarder::firstText)("secondText", &WidgetPairForwarder::secondText)(
        "firstMirror", &WidgetPairForwarder::firstMirror)("secondMirror", &WidgetPairForwarder::secondMirror);
}

void WidgetPairForwarder::SetFirstText(const std::string& text) {
    SetPair(firstText.Get(), firstMirror.Get(), text);
}

void WidgetPairForwarder::SetSecondText(const std::string& text) {
    SetPair(secondText.Get(), secondMirror.Get(), text);
}

JIFFY_COMPONENT(WidgetPairForwarder)

}  // namespace jiffy
