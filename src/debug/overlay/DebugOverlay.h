#pragma once
// The diagnostic overlay of development builds. Added to the first scene's singletons at launch, it
// turns diagnostics on at start and puts its displays on its own canvas: the frame-rate display, the
// frame-timing display and two text panels (the debug menu joins them once it has a prefab). It keeps
// the last lines that any part of the game logs to it, and each frame, when the main loop asks, it
// writes the selected page into the two panels: the frame and the stage, the state of the stage's
// counters, the process's memory, the pads, the renderer and the log. Every figure is read from its
// source as it is now.
#include <deque>
#include <string>

#include "core/app/DebugToolsLink.h"
#include "core/generic/SingletonBehaviour.h"
#include "engine/scene/Fields.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace jiffy {

enum class DiagnosticPage : int32_t { None = 0, Frame, Memory, Input, Quality, Spare, Log };

class DebugOverlay : public SingletonBehaviour<DebugOverlay>, public DebugTools {
public:
    static constexpr size_t kLogCapacity = 20;
    static constexpr int kPageCount = 7;
    // Diagnostics are forced on where the tools are built; tests switch this off to see the overlay
    // that a scene alone decides about.
    static inline bool developmentBuild = true;

    int32_t page = 0;  // DiagnosticPage
    bool diagnosticsEnabled = false;
    bool fpsShown = true;
    bool timingShown = true;
    std::string menuPrefab, fpsDisplayPrefab, timingDisplayPrefab, firstTextPrefab, secondTextPrefab;
    eng::Handle<eng::GameObject> anchor;  // the canvas object the displays are placed under

    // What start spawned (empty when diagnostics are off or a prefab did not spawn).
    eng::Handle<eng::GameObject> menu;
    eng::Handle<eng::GameObject> menuRoot;  // the menu's shown part, which it names at its start
    eng::Handle<eng::GameObject> fpsDisplay;
    eng::Handle<eng::GameObject> timingDisplay;
    eng::Handle<eng::Text> firstText;
    eng::Handle<eng::Text> secondText;

    static void Fields(eng::FieldList<DebugOverlay>& f);
    ~DebugOverlay() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- DebugTools
    void AddLogLine(const std::string& text) override;
    void UpdatePage() override;
    bool IsEnabled() const override { return diagnosticsEnabled; }
    // The menu's instance holds its shown root; the menu is open while that is active.
    bool IsMenuOpen() const override;

    // Steps the page by `step`, wrapping over the seven pages (the debug menu's page entry).
    void CyclePage(int step);
    void SetFpsShown(bool shown);
    void SetTimingShown(bool shown);
    const std::deque<std::string>& Log() const { return log_; }

    // --- page builders, each appending its lines
    void BuildFramePage(std::string& out) const;
    void BuildStateDump(std::string& out) const;
    void BuildMemoryPage(std::string& out) const;
    void BuildInputPage(std::string& out) const;
    void BuildQualityPage(std::string& out) const;
    void BuildLogPage(std::string& out) const;

private:
    int FrameCounter() const;
    eng::GameObject* Spawn(const std::string& key, eng::GameObject* parent);

    std::deque<std::string> log_;
};

}  // namespace jiffy
