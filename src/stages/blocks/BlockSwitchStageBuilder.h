#pragma once
// The block stage's root (stage kind 3): the shared stage life cycle, plus the room laid out from the
// level record, the list of blocks and the selection: which block is selected, whether it is grabbed,
// and the picks by direction, by nearness and by click. Each play frame it clears the stage once no
// block is left and moves the selection on.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/builders/StageBuilder.h"

namespace eng {
class Prefab;
}

namespace jiffy {

class PushableBlock;
struct BlockStageRecord;

class BlockSwitchStageBuilder : public StageBuilder {
public:
    static constexpr float kFirstCone = 90.0f, kSecondCone = 112.5f;
    static constexpr const char* kRoomName = "Room";
    // Framing: the camera's tilt below the horizon and the share of the picture's height kept for the HUD.
    static constexpr float kTiltDegrees = 58.0f, kHudShare = 0.16f;

    // Content field.
    std::string guardPrefab;

    std::vector<eng::Handle<PushableBlock>> Blocks;
    int ActiveIndex = 0;
    bool SelectionLocked = false;

    static void Fields(eng::FieldList<BlockSwitchStageBuilder>& f);

    bool IsBlockSelectable(int index) const;
    void RefreshMarkers();
    bool SelectNearest();
    bool DirectionalPick(int code);
    void HandleSelectionInput();
    bool SelectBlock(const PushableBlock* block);
    float GetNearestBlockDistance(const PushableBlock& block, bool forward) const;
    int CountLive() const;
    int NextSelectable(int step) const;
    void HideAllMarkers();
    PushableBlock* Selected() const;
    int NextLaneOrder() { return ++laneOrder_; }

    static double BearingDegrees(const glm::vec3& from, const glm::vec3& to);
    static bool IsWithinCone(double bearing, int code, double cone);
    static float SquaredDistance(const glm::vec3& a, const glm::vec3& b);
    // The level record played: the one of stage index + 1.
    static const BlockStageRecord* Level();

    // Lays the room out under the stage instance and frames the camera on it.
    void Build();

protected:
    StageBuilderSettings Settings() const override;
    void SetSlot(GameManager& gm, bool filled) override;
    void OnBuilderStart() override;
    void OnStageSpawned() override;
    void PlayFrame(bool fadeSettled, bool decided) override;
    void OnStageOver() override;

private:
    void FrameCamera(const glm::vec3& min, const glm::vec3& max);

    std::shared_ptr<const eng::Prefab> guard_;
    int laneOrder_ = 0;
};

}  // namespace jiffy
