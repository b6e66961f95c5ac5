#pragma once
// Holds the options screen's four views for the whole run: it sits on the options part of the
// interface content, binds the views the first time they are asked for, and applies their
// visibility once a frame after every screen has asked (nothing changes while time is stopped).
#include <memory>

#include "core/generic/SingletonBehaviour.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class AudioSettingsView;
class HelpPagesView;
class OptionsCategoryView;
class SettingsPanel;

class OptionsViewRoot : public SingletonBehaviour<OptionsViewRoot> {
public:
    static constexpr int kExecutionOrder = 89000;  // after the screens, before the click targets clear

    OptionsViewRoot();
    ~OptionsViewRoot() override;
    static void Fields(eng::FieldList<OptionsViewRoot>&) {}

    void Bind();
    void LateUpdate() override;

    OptionsCategoryView& Categories();
    AudioSettingsView& Audio();
    SettingsPanel& Display();
    HelpPagesView& Help();

private:
    std::unique_ptr<OptionsCategoryView> categories_;
    std::unique_ptr<AudioSettingsView> audio_;
    std::unique_ptr<SettingsPanel> display_;
    std::unique_ptr<HelpPagesView> help_;
};

}  // namespace jiffy
