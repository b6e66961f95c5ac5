/*
 * Builds the block stage once it has spawned and then keeps track of which block the player has
 * selected. OnStageSpawned lays out the room, refills Blocks, frames the camera and resets the
 * selection; PlayFrame then clears the stage when no block is left, or reads input and redraws the
 * markers. ActiveIndex and SelectionLocked are shared with the blocks: a block sets the lock when
 * it is grabbed, drops it when it is pushed or let go, and reads its own marker to learn that it
 * is selected.
 */
#include "stages/blocks/BlockSwitchStageBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "core/input/InputAction.h"
#include "engine/assets/AssetStore.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "stages/actors/BlockStageNames.h"
#include "stages/blocks/BlockRoom.h"
#include "stages/blocks/PushableBlock.h"
#include "ui/framework/MenuButtonTarget.h"

namespace jiffy {

JIFFY_COMPONENT(BlockSwitchStageBuilder)

void BlockSwitchStageBuilder::Fields(eng::FieldList<BlockSwitchStageBuilder>& f) {
    BaseFields(f);
    f("guardPrefab", &BlockSwitchStageBuilder::guardPrefab);
}

StageBuilderSettings BlockSwitchStageBuilder::Settings() const {
    StageBuilderSettings s;
    s.stageKind = 3;
    s.skyboxIndex = 0;
    s.fog = StageFog::Enable;
    s.cameraMode = kStageCameraOverhead;
    s.spawnByStageIndex = false;
    return s;
}

void BlockSwitchStageBuilder::SetSlot(GameManager& gm, bool filled) {
    gm.BlockSwitchBuilder = filled ? this : nullptr;
}

void BlockSwitchStageBuilder::OnBuilderStart() {
    eng::AssetStore* assets = GetWorld().Service<eng::AssetStore>();
    std::string error;
    if (assets && !guardPrefab.empty()) {
        // A failed load is only logged: guard_ stays null and Build hands the room a null guard
        // prefab.
        guard_ = assets->TryLoad<eng::Prefab>(guardPrefab, error);
        if (!guard_) eng::Log::Error("BlockSwitchStageBuilder: guard prefab {}: {}", guardPrefab, error);
    }
}

const BlockStageRecord* BlockSwitchStageBuilder::Level() {
    const GameDatabase* db = GameManager::GetGameDatabase();
    const GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    // Records are counted from 1 and StageIndex from 0, so index 4 plays record 5. Without a
    // GameManager record 1 is used, and without a database the result is null.
    return db ? db->blockRecords.Get((gm ? gm->StageIndex : 0) + 1) : nullptr;
}

void BlockSwitchStageBuilder::OnStageSpawned() {
    if (eng::Physics3D* physics = eng::Physics3D::Of(GetWorld()))
        physics->Layers().SetIgnore(block_names::kSensorLayer, block_names::kZoneLayer, true);
    Build();
    ActiveIndex = 0;
    SelectionLocked = false;
    RefreshMarkers();
    if (GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr) gm->MoveCount = 0;
}

void BlockSwitchStageBuilder::Build() {
    Blocks.clear();
    const BlockStageRecord* level = Level();
    eng::GameObject* instance = StageInstance.Get();
    if (!level || !instance) {
        if (!level) eng::Log::Error("BlockSwitchStageBuilder: no block level to build");
        return;
    }
    eng::GameObject* room = FindStageChild(kRoomName, "room");
    if (!room) room = instance;
    std::vector<PushableBlock*> made;
    BlockRoomPrefabs prefabs;
    prefabs.guard = guard_.get();
    const BlockRoom::Bounds bounds = BlockRoom::Build(level->room, prefabs, *room, made);
    // The stage's blocks: its objects named as blocks that carry a block.
    for (PushableBlock* b : made)
        if (b && block_names::IsBlockName(b->Object().Name())) Blocks.push_back(b);
    FrameCamera(bounds.min, bounds.max);
}

void BlockSwitchStageBuilder::FrameCamera(const glm::vec3& min, const glm::vec3& max) {
    eng::Camera* camera = eng::Camera::Main(GetWorld());
    if (!camera) return;
    const float tilt = glm::radians(kTiltDegrees);
    const float vfov = glm::radians(camera->fieldOfView);
    const float aspect = 1280.0f / 800.0f;
    const float hfov = 2 * std::atan(std::tan(vfov / 2) * aspect);
    const glm::vec3 centre = (min + max) * 0.5f;
    const float depth = max.z - min.z, width = max.x - min.x;
    // The room's depth seen foreshortened by the tilt, the HUD's share kept free above it.
    const float seen = depth * std::sin(tilt) + 1.5f * std::cos(tilt);
    // Half the seen height over the tangent of half the angle is the distance that just fits it. A
    // depth of 15 is seen as about 13.5; divided by 0.84 that is 16.1, so a 60 degree camera needs
    // 13.9 units.
    const float byHeight = seen / (1.0f - kHudShare) / 2 / std::tan(vfov / 2);
    const float byWidth = width / 2 / std::tan(hfov / 2);
    const float distance = std::max(byHeight, byWidth) * 1.02f;
    // Row 0 lies at the greatest z, so aiming past the centre pushes the room down the picture and
    // leaves the free share at the top.
    const glm::vec3 look = centre + glm::vec3(0, 0, depth * kHudShare * 0.45f);
    const glm::vec3 from = look + glm::vec3(0, std::sin(tilt), -std::cos(tilt)) * distance;
    eng::Transform& t = camera->GetTransform();
    t.SetPosition(from);
    t.SetRotation(glm::quat(glm::vec3(tilt, 0, 0)));
}

void BlockSwitchStageBuilder::PlayFrame(bool fadeSettled, bool decided) {
    if (!fadeSettled || decided) return;
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (!gm) return;
    if (CountLive() == 0) {
        gm->StageCleared = true;
        return;
    }
    // While a block is grabbed the selection stays on it: moving it would strand the grab.
    if (SelectionLocked) return;
    // Input goes first, because a pick by direction still works from a block that has just been
    // pushed and is no longer selectable. If that block is gone, SelectNearest has nowhere to
    // measure from and the next selectable index is taken.
    HandleSelectionInput();
    if (!IsBlockSelectable(ActiveIndex) && !SelectNearest()) {
        const int next = NextSelectable(1);
        if (next >= 0) ActiveIndex = next;
    }
    RefreshMarkers();
}

void BlockSwitchStageBuilder::OnStageOver() {
    HideAllMarkers();
}

PushableBlock* BlockSwitchStageBuilder::Selected() const {
    if (ActiveIndex < 0 || ActiveIndex >= static_cast<int>(Blocks.size())) return nullptr;
    return Blocks[static_cast<size_t>(ActiveIndex)].Get();
}

// A grabbed block switches its inputEnabled off and gets it back on entering Idle, so held and
// pushed blocks are passed over.
bool BlockSwitchStageBuilder::IsBlockSelectable(int index) const {
    if (index < 0 || index >= static_cast<int>(Blocks.size())) return false;
    const PushableBlock* b = Blocks[static_cast<size_t>(index)].Get();
    const MenuButtonTarget* button = b ? b->Button.Get() : nullptr;
    return button && button->inputEnabled && button->shown;
}

// Must not run while a block is grabbed: that block is not selectable, so its marker would go off
// and it would stop listening for directions.
void BlockSwitchStageBuilder::RefreshMarkers() {
    for (int i = 0; i < static_cast<int>(Blocks.size()); ++i)
        if (PushableBlock* b = Blocks[static_cast<size_t>(i)].Get())
            b->SetActiveMarker(i == ActiveIndex && IsBlockSelectable(i));
}

void BlockSwitchStageBuilder::HideAllMarkers() {
    for (auto& h : Blocks)
        if (PushableBlock* b = h.Get()) b->SetActiveMarker(false);
}

// Destroyed blocks keep their place in Blocks as empty handles, so indices stay valid and only the
// live ones are counted.
int BlockSwitchStageBuilder::CountLive() const {
    int n = 0;
    for (const auto& h : Blocks) n += h.Get() != nullptr;
    return n;
}

int BlockSwitchStageBuilder::NextSelectable(int step) const {
    const int n = static_cast<int>(Blocks.size());
    for (int i = 1; i <= n; ++i) {
        // The double remainder wraps both ways: with 4 blocks, index 3 and step 1 give 0, and
        // index 0 and step -1 give 3. With such steps the last turn comes back to ActiveIndex
        // itself.
        const int k = ((ActiveIndex + step * i) % n + n) % n;
        if (IsBlockSelectable(k)) return k;
    }
    return -1;
}

// 0 degrees points along +x and 90 along +z, the far side, so each direction code times 90 is its
// own bearing.
double BlockSwitchStageBuilder::BearingDegrees(const glm::vec3& from, const glm::vec3& to) {
    // In double, so that the bearings of cells on a diagonal come out exact.
    return std::atan2(static_cast<double>(to.z) - from.z, static_cast<double>(to.x) - from.x) * 180.0 / M_PI;
}

bool BlockSwitchStageBuilder::IsWithinCone(double bearing, int code, double cone) {
    // Turned so that the wanted direction is 0, then wrapped: a bearing of -80 against code 3
    // gives -350, wrapped to 10. Both edges count, so a block exactly on a diagonal lies in the
    // first cone of two directions.
    bearing -= code * 90.0;
    while (bearing <= -180.0) bearing += 360.0;
    while (bearing > 180.0) bearing -= 360.0;
    return std::abs(bearing) <= cone / 2.0;
}

float BlockSwitchStageBuilder::SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    return dx * dx + dz * dz;
}

bool BlockSwitchStageBuilder::SelectNearest() {
    const PushableBlock* from = Selected();
    if (!from) return false;
    const glm::vec3 at = from->GetTransform().Position();
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < static_cast<int>(Blocks.size()); ++i) {
        const PushableBlock* b = Blocks[static_cast<size_t>(i)].Get();
        if (i == ActiveIndex || !b || !IsBlockSelectable(i)) continue;
        const float d = SquaredDistance(at, b->GetTransform().Position());
        // On a tie the lower index wins, since only a smaller distance replaces the best.
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (best < 0) return false;
    ActiveIndex = best;
    return true;
}

bool BlockSwitchStageBuilder::DirectionalPick(int code) {
    const PushableBlock* from = Selected();
    if (!from) return false;
    const glm::vec3 at = from->GetTransform().Position();
    // The wider cone is tried only if the first finds nothing, so a far block within 45 degrees
    // beats a near one outside it. A block 4 cells across and 5 up bears 51.3 degrees: Up takes it
    // in the first cone, Right in the second.
    for (double cone : {static_cast<double>(kFirstCone), static_cast<double>(kSecondCone)}) {
        int best = -1;
        float bestDistance = 0;
        for (int i = 0; i < static_cast<int>(Blocks.size()); ++i) {
            const PushableBlock* b = Blocks[static_cast<size_t>(i)].Get();
            if (i == ActiveIndex || !b || !IsBlockSelectable(i)) continue;
            const glm::vec3 p = b->GetTransform().Position();
            if (!IsWithinCone(BearingDegrees(at, p), code, cone)) continue;
            const float d = SquaredDistance(at, p);
            if (best < 0 || d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        if (best >= 0) {
            ActiveIndex = best;
            return true;
        }
    }
    return false;
}

void BlockSwitchStageBuilder::HandleSelectionInput() {
    const PlayerInputState* in = GameManager::GetInputFrame();
    if (!in) return;
    auto held = [&](InputAction a, InputAction b) {
        return in->IsPressed(a) || in->IsRepeated(a) || in->IsPressed(b) || in->IsRepeated(b);
    };
    // Codes are quarter turns from +x. With several directions held at once the first test that
    // passes wins, Up before Down, Left and Right.
    int code = -1;
    if (held(InputAction::Up, InputAction::LeftStickUp)) {
        code = 1;
    } else if (held(InputAction::Down, InputAction::LeftStickDown)) {
        code = 3;
    } else if (held(InputAction::Left, InputAction::LeftStickLeft)) {
        code = 2;
    } else if (held(InputAction::Right, InputAction::LeftStickRight)) {
        code = 0;
    }
    if (code < 0) return;
    const int before = ActiveIndex;
    if (DirectionalPick(code) && ActiveIndex != before) GameManager::PlayCursorSound();
}

bool BlockSwitchStageBuilder::SelectBlock(const PushableBlock* block) {
    for (int i = 0; i < static_cast<int>(Blocks.size()); ++i) {
        // A null block is refused, as it would equal the empty handle of a destroyed one.
        if (Blocks[static_cast<size_t>(i)].Get() == block && block) {
            ActiveIndex = i;
            return true;
        }
    }
    return false;
}

// A result of 0 means nothing to wait for. A block counts only if it rides in the lane zone on the
// side this one is pushed towards and faces along the other axis, so that it crosses the path.
// GetZoneCode is also 0 for a block with no zone yet, which is why InLane is asked as well.
float BlockSwitchStageBuilder::GetNearestBlockDistance(const PushableBlock& block, bool forward) const {
    const int way = block.GetPushDirection(forward);
    const bool axis = block.IsFacingFirstAxis();
    float best = 0;
    for (const auto& h : Blocks) {
        const PushableBlock* b = h.Get();
        if (!b || b == &block || b->IsFacingFirstAxis() == axis || !b->InLane() || b->GetZoneCode() != way)
            continue;
        const float d = glm::distance(b->GetTransform().Position(), block.GetTransform().Position());
        if (best == 0 || d < best) best = d;
    }
    return best;
}

}  // namespace jiffy
