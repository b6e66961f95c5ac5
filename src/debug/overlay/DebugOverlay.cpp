/*
 * Runs the on-screen diagnostics. Start spawns the menu, the displays and two text panels under
 * the anchor; UpdatePage then rewrites both panels from the selected page. The page builders
 * append finished lines to a string and read the world's services and the GameManager afresh on
 * each call. Log lines arrive through AddLogLine and wait in a bounded queue until the log page
 * shows them. DebugToolsLink knows the overlay from Awake until it is destroyed.
 */
#include "debug/overlay/DebugOverlay.h"

#include <fmt/format.h>

#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/app/SceneAnchors.h"
#include "debug/overlay/FrameTimingDisplay.h"
#include "debug/overlay/LogFormat.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Text.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Host.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

// The overlay's texts. Each page opens with its label.
constexpr const char* kSeparator = "\n";
// The placeholders here must agree in number, order and type with the arguments of the Line calls
// that use them.
constexpr const char* kFrameLabel = "Frame";
constexpr const char* kFrameCounter = "Frame {}";
constexpr const char* kFrameTime = "Frame time {:.2f} ms";
constexpr const char* kGameStep = "Game step {:.2f} ms";
constexpr const char* kDrawTime = "Draw time {:.2f} ms";
// Zero padding keeps the width steady: 7 milliseconds print as ".007".
constexpr const char* kDateTime = "{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}";
constexpr const char* kStageTimer = "Stage timer {:.2f} s";
constexpr const char* kStageAmount = "Stage amount {}";
constexpr const char* kStageCounter = "Stage counter {}";
constexpr const char* kNoGame = "No game state";
constexpr const char* kStateLabel = "Stage state";
constexpr const char* kCounter = "{} {}";
constexpr const char* kListElement = " {}";
constexpr const char* kYes = "yes";
constexpr const char* kNo = "no";
constexpr const char* kMemoryLabel = "Memory";
constexpr const char* kMachine = "Machine {:.0f} MiB, {:.0f} MiB available";
constexpr const char* kResident = "Resident {:.1f} MiB";
constexpr const char* kPeak = "Peak resident {:.1f} MiB";
constexpr const char* kAddressSpace = "Address space {:.1f} MiB";
constexpr const char* kData = "Data and heap {:.1f} MiB";
constexpr const char* kPadsLabel = "Pads";
constexpr const char* kCurrentPad = "Current: {}";
constexpr const char* kPadCount = "Connected: {}";
constexpr const char* kPadEntry = "{}: {} ({})";
constexpr const char* kNoPad = "No pad connected";
constexpr const char* kQualityLabel = "Renderer";
constexpr const char* kFrameSize = "Frame {} x {}";
constexpr const char* kShadowMap = "Shadow map {} x {}";
constexpr const char* kNoShadows = "Shadows off";
constexpr const char* kAntialias = "Anti-aliasing {}";
constexpr const char* kFxaa = "FXAA";
constexpr const char* kOff = "off";
constexpr const char* kDrawCalls = "Draw calls {}, triangles {}";
constexpr const char* kMeshes = "Meshes {}, instanced {}";
constexpr const char* kNoDisplay = "No display";
constexpr const char* kLogLabel = "Log";

constexpr double kMebibyte = 1024.0 * 1024.0;

// Each line ends with the separator. UpdatePage removes the last one with a single pop_back, so
// kSeparator must stay one character long.
template <typename... A>
void Line(std::string& out, fmt::format_string<A...> f, A&&... a) {
    out += fmt::format(f, std::forward<A>(a)...);
    out += kSeparator;
}

void Blank(std::string& out) {
    out += kSeparator;
}

// Divides by 1048576, so 3145728 bytes give 3.0.
double Mib(uint64_t bytes) {
    return static_cast<double>(bytes) / kMebibyte;
}

// Values are cast to int, so enums print as numbers. The values 2 and 0 under "Course A" give
// "Course A 2 0"; an empty list leaves the label alone on its line.
template <typename T>
void ListLine(std::string& out, const char* label, const std::vector<T>& values) {
    out += label;
    for (const T& v : values) out += fmt::format(kListElement, static_cast<int>(v));
    out += kSeparator;
}

void FlagLine(std::string& out, const char* label, bool value) {
    Line(out, kCounter, label, value ? kYes : kNo);
}

// Accepts null, so the result of a failed Spawn can be passed straight in and leaves the panel's
// handle empty.
eng::Text* TextOf(eng::GameObject* o) {
    return o ? o->GetComponentInChildren<eng::Text>(true) : nullptr;
}

}  // namespace

// The handles of the spawned objects are left out, because Start fills them.
void DebugOverlay::Fields(eng::FieldList<DebugOverlay>& f) {
    f("page", &DebugOverlay::page)("diagnosticsEnabled", &DebugOverlay::diagnosticsEnabled)(
        "fpsShown", &DebugOverlay::fpsShown)("timingShown", &DebugOverlay::timingShown)(
        "menuPrefab", &DebugOverlay::menuPrefab)("fpsDisplayPrefab", &DebugOverlay::fpsDisplayPrefab)(
        "timingDisplayPrefab", &DebugOverlay::timingDisplayPrefab)("firstTextPrefab",
                                                                   &DebugOverlay::firstTextPrefab)(
        "secondTextPrefab", &DebugOverlay::secondTextPrefab)("anchor", &DebugOverlay::anchor);
}

// Detaches here as well as in OnDestroy, so that the link holds no pointer to a freed overlay if
// it goes without that call. Detach can therefore run twice for one overlay.
DebugOverlay::~DebugOverlay() {
    DebugToolsLink::Detach(this);
}

void DebugOverlay::Awake() {
    DebugToolsLink::Attach(this);
}

void DebugOverlay::OnDestroy() {
    DebugToolsLink::Detach(this);
}

// An empty key or a world without an asset store gives null, and the callers carry on without that
// object.
eng::GameObject* DebugOverlay::Spawn(const std::string& key, eng::GameObject* parent) {
    if (key.empty()) return nullptr;
    auto* assets = GetWorld().Service<eng::AssetStore>();
    if (!assets) return nullptr;
    auto prefab = assets->LoadPrefab(key);  // a missing prefab is logged by the store
    return GameObjectUtil::Spawn(prefab.get(), parent);
}

void DebugOverlay::Start() {
    // A development build overrides the stored field; otherwise the field decides. Until this line
    // has run, AddLogLine drops its lines unless the field was already set.
    if (developmentBuild) diagnosticsEnabled = true;
    if (!diagnosticsEnabled) return;
    eng::GameObject* parent = anchor.Get();
    // Without an anchor nothing is spawned, but diagnosticsEnabled stays set, so log lines are
    // still collected. The handles stay empty, which the methods below check for.
    if (!parent) return;
    menu = Spawn(menuPrefab, parent);
    fpsDisplay = Spawn(fpsDisplayPrefab, parent);
    // Before the timing display, so that its label finds the figures on its first frame.
    if (!Object().GetComponent<FrameTimingDisplay>()) Object().AddComponent<FrameTimingDisplay>();
    timingDisplay = Spawn(timingDisplayPrefab, parent);
    firstText = TextOf(Spawn(firstTextPrefab, parent));
    secondText = TextOf(Spawn(secondTextPrefab, parent));
    // The setters act on the spawned objects, so they come after the spawns to bring both displays
    // in line with the stored flags.
    SetFpsShown(fpsShown);
    SetTimingShown(timingShown);
}

// Looks at menuRoot first and falls back to the spawned menu object when it is unset. With
// neither, the menu counts as closed.
bool DebugOverlay::IsMenuOpen() const {
    const eng::GameObject* m = menuRoot.Get() ? menuRoot.Get() : menu.Get();
    return m && m->ActiveInHierarchy();
}

void DebugOverlay::CyclePage(int step) {
    // In C++ the remainder of a negative number is negative or zero, so the count is added and the
    // remainder taken again. From page 0 a step of -1 gives -1, then kPageCount - 1, the last
    // page. The result stays within 0 to kPageCount - 1 for steps in either direction.
    page = ((page + step) % kPageCount + kPageCount) % kPageCount;
}

// The flag is stored even when no display exists yet, so a choice made before Start is applied
// there.
void DebugOverlay::SetFpsShown(bool shown) {
    fpsShown = shown;
    if (eng::GameObject* o = fpsDisplay.Get()) o->SetActive(shown);
}

void DebugOverlay::SetTimingShown(bool shown) {
    timingShown = shown;
    if (eng::GameObject* o = timingDisplay.Get()) o->SetActive(shown);
}

// The frame page and the log prefixes both take their number from here, so a log line can be
// matched to the frame shown. The world's own count serves when there are no scene anchors.
int DebugOverlay::FrameCounter() const {
    if (SceneAnchors::Exists()) return SceneAnchors::Instance()->FrameCount;
    return static_cast<int>(GetWorld().GetTime().frameCount);
}

void DebugOverlay::AddLogLine(const std::string& text) {
    if (!diagnosticsEnabled) return;
    // A full log loses its oldest line before the new one goes in. The frame number is put into
    // the text now, so it tells when the line was added, not when it is shown.
    if (log_.size() >= kLogCapacity) log_.pop_front();
    log_.push_back(LogFormat::FramePrefix(FrameCounter()) + text);
}

// Both strings start empty and both panels are set on each call, so moving to a page that fills
// only the first panel clears the second. A page value without a case blanks both.
void DebugOverlay::UpdatePage() {
    std::string first, second;
    switch (static_cast<DiagnosticPage>(page)) {
        case DiagnosticPage::Frame:
            BuildFramePage(first);
            BuildStateDump(second);
            break;
        case DiagnosticPage::Memory:
            BuildMemoryPage(first);
            break;
        case DiagnosticPage::Input:
            BuildInputPage(first);
            break;
        case DiagnosticPage::Quality:
            BuildQualityPage(first);
            break;
        case DiagnosticPage::Log:
            BuildLogPage(first);
            break;
        default:
            break;
    }
    // The panels' last line ends without a separator, so that the plates hold no empty line.
    if (!first.empty()) first.pop_back();
    // Calling pop_back on an empty string is undefined, hence the check. The second string is
    // filled on the frame page only, and only while a GameManager exists.
    if (!second.empty()) second.pop_back();
    if (eng::Text* t = firstText.Get()) t->SetText(std::move(first));
    if (eng::Text* t = secondText.Get()) t->SetText(std::move(second));
}

void DebugOverlay::BuildFramePage(std::string& out) const {
    const eng::Time& time = GetWorld().GetTime();
    const eng::Host* host = GetWorld().Service<eng::Host>();
    Line(out, "{}", kFrameLabel);
    Line(out, kFrameCounter, FrameCounter());
    // Times are in seconds, so a step of 0.016 prints as 16.00 ms. This one is unscaled and so
    // shows the real frame time even while game time is held.
    Line(out, kFrameTime, time.unscaledDeltaTime * 1000.0f);
    Line(out, kGameStep, time.deltaTime * 1000.0f);  // 0 while time stands still
    Line(out, kDrawTime, host ? host->LastDrawMilliseconds() : 0.0);
    // Read once, so that the date, the time and the milliseconds come from the same reading.
    const CalendarReading now = ReadCalendar();
    Line(out, kDateTime, now.time.year, now.time.month, now.time.day, now.time.hour, now.time.minute,
         now.time.second, now.millisecond);
    // Instance is used only after Exists has confirmed a manager; the general lines above do not
    // need one.
    if (!GameManager::Exists()) {
        Line(out, "{}", kNoGame);
        return;
    }
    const GameManager& gm = *GameManager::Instance();
    Line(out, kStageTimer, gm.StageTime);
    Line(out, kStageAmount, gm.StageAmount);
    Line(out, kStageCounter, gm.MoveCount);
}

void DebugOverlay::BuildStateDump(std::string& out) const {
    // The frame page already reports the missing game state in the first panel, so this one just
    // stays empty.
    if (!GameManager::Exists()) return;
    const GameManager& gm = *GameManager::Instance();
    Line(out, "{}", kStateLabel);
    // The array is rebuilt on each call and copies the current values. Another counter needs only
    // a new row here.
    const std::pair<const char*, int> counters[] = {
        {"Partner walkers", gm.PartnerWalkers}, {"Partners lost", gm.PartnerWalkersLost},
        {"Tally targets", gm.TallyTargets},     {"Tally hits", gm.TallyHits},
        {"Contacts A", gm.PartnerContactA},     {"Contacts B", gm.PartnerContactB},
        {"Contacts C", gm.PartnerContactC},     {"Contacts D", gm.PartnerContactD},
        {"Board power", gm.BoardFinalPower},
    };
    for (const auto& [label, value] : counters) Line(out, kCounter, label, value);
    ListLine(out, "Sort tops", gm.SortTopColours);
    FlagLine(out, "Block mark A", gm.BlockMarkA);
    FlagLine(out, "Block mark B", gm.BlockMarkB);
    ListLine(out, "Goal order", gm.BlockGoalOrder);
    FlagLine(out, "Fatal hit", gm.CourseFatalHit);
    ListLine(out, "Course A", gm.CourseResultsA);
    ListLine(out, "Course B", gm.CourseResultsB);
    ListLine(out, "Course C", gm.CourseResultsC);
    ListLine(out, "Course D", gm.CourseResultsD);
}

void DebugOverlay::BuildMemoryPage(std::string& out) const {
    // One reading feeds all the lines, first the machine's figures, then those of this process.
    const eng::ProcessMemory m = eng::ProcessMemory::Read();
    Line(out, "{}", kMemoryLabel);
    Line(out, kMachine, Mib(m.systemTotal), Mib(m.systemAvailable));
    Blank(out);
    Line(out, kResident, Mib(m.resident));
    Line(out, kPeak, Mib(m.peakResident));
    Blank(out);
    Line(out, kAddressSpace, Mib(m.virtualSize));
    Line(out, kData, Mib(m.data));
}

void DebugOverlay::BuildInputPage(std::string& out) const {
    const eng::InputSystem* input = GetWorld().Service<eng::InputSystem>();
    // A missing input system and a missing current pad both end in the "no pad" line. Past that
    // check input cannot be null, so it is used below without another test.
    const eng::PadState* current = input ? input->CurrentPad() : nullptr;
    Line(out, "{}", kPadsLabel);
    if (!current) {
        Line(out, "{}", kNoPad);
        return;
    }
    Line(out, kCurrentPad, current->name);
    Line(out, kPadCount, input->Pads().size());
    // Raised before it is printed, so the pads are numbered from 1 in the order of the list.
    int i = 0;
    for (const eng::PadState& pad : input->Pads())
        Line(out, kPadEntry, ++i, pad.name, eng::PadFamilyName(pad.family));
}

void DebugOverlay::BuildQualityPage(std::string& out) const {
    Line(out, "{}", kQualityLabel);
    eng::Host* host = GetWorld().Service<eng::Host>();
    const eng::Renderer* renderer = GetWorld().Service<eng::Renderer>();
    const eng::Window* window = GetWorld().Service<eng::Window>();
    // Default settings stand in when there is no renderer, so the lines about settings still print
    // something.
    const eng::RendererSettings settings = renderer ? renderer->Settings() : eng::RendererSettings{};
    Line(out, "{}", settings.name);
    Line(out, "{}", window ? window->GlDescription() : std::string(kNoDisplay));
    if (host) Line(out, kFrameSize, host->FrameSize().x, host->FrameSize().y);
    if (settings.shadowMapSize > 0)
        Line(out, kShadowMap, settings.shadowMapSize, settings.shadowMapSize);
    else
        Line(out, "{}", kNoShadows);
    Line(out, kAntialias, settings.antialias ? kFxaa : kOff);
    if (!renderer) return;
    const eng::FrameStats& stats = renderer->Stats();
    Line(out, kDrawCalls, stats.drawCalls, stats.triangles);
    Line(out, kMeshes, stats.meshes, stats.instanced);
}

void DebugOverlay::BuildLogPage(std::string& out) const {
    Line(out, "{}", kLogLabel);
    // Oldest line first. The text goes in as an argument, so braces in a logged message print as
    // they are.
    for (const std::string& line : log_) Line(out, "{}", line);
}

JIFFY_COMPONENT(DebugOverlay)

}  // namespace jiffy
