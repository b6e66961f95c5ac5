/*
 * Builds the category, sound, display and help views together on first use and hands them out by
 * reference. The four getters and LateUpdate go through Bind, so they never dereference an unset
 * pointer.
 */
#include "ui/options/OptionsViewRoot.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/options/AudioSettingsView.h"
#include "ui/options/HelpPagesView.h"
#include "ui/options/OptionsCategoryView.h"
#include "ui/options/SettingsPanel.h"

namespace jiffy {

// Defined here because the unique_ptr members need the complete view types, which the header only
// declares.
OptionsViewRoot::OptionsViewRoot() = default;
OptionsViewRoot::~OptionsViewRoot() = default;

void OptionsViewRoot::Bind() {
    // categories_ stands for all four views: they are created in this one call, so a set pointer
    // means the binding has been done.
    if (categories_) return;
    eng::GameObject* holder = &Object();
    categories_ = std::make_unique<OptionsCategoryView>(holder);
    audio_ = std::make_unique<AudioSettingsView>(holder);
    display_ = std::make_unique<SettingsPanel>(holder);
    help_ = std::make_unique<HelpPagesView>(holder);
}

OptionsCategoryView& OptionsViewRoot::Categories() {
    Bind();
    return *categories_;
}
AudioSettingsView& OptionsViewRoot::Audio() {
    Bind();
    return *audio_;
}
SettingsPanel& OptionsViewRoot::Display() {
    Bind();
    return *display_;
}
HelpPagesView& OptionsViewRoot::Help() {
    Bind();
    return *help_;
}

void OptionsViewRoot::LateUpdate() {
    const auto& time = GetWorld().GetTime();
    if (time.timeScale == 0) return;
    Bind();
    categories_->Handle().Apply();
    audio_->Handle().Apply();
    display_->ApplyVisibility(time.deltaTime);
    help_->ApplyVisibility(time.deltaTime);
}

JIFFY_COMPONENT(OptionsViewRoot)

}  // namespace jiffy
