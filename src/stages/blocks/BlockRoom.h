#pragma once
// Lays a block room out from its stage record: the floor, the rim and the lane around it with its
// four zones and the delivery, the posts and workbenches, the gate and its plates, the patrolling
// guard and the blocks, and the workshop dressing around the room. Cells are 1.5 units: column c,
// row r stands at x = 1.5 c, z = -1.5 r, row 0 at the far side.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace eng {
class GameObject;
class Prefab;
}  // namespace eng

namespace jiffy {

struct BlockRoomLayout;
class PushableBlock;

struct BlockRoomPrefabs {
    const eng::Prefab* guard = nullptr;
};

class BlockRoom {
public:
    static constexpr float kCell = 1.5f;
    static constexpr float kWallHeight = 1.1f;
    // From a rim's outer face: the lane's middle line, and where its zone begins (a block has left
    // the rim wholly once its front is that far out).
    static constexpr float kLaneOffset = 1.2f, kZoneStart = 1.45f, kZoneDepth = 1.0f;
    static constexpr float kGuardSpeed = 0.9f;  // units a second

    static glm::vec3 CellCentre(int column, int row) { return {column * kCell, 0.0f, -row * kCell}; }
    // The middle of the cell a point lies in (height kept).
    static glm::vec3 SnapToCell(const glm::vec3& p);

    struct Bounds {
        glm::vec3 min{0}, max{0};
    };

    // Builds the room under `parent`; the blocks come back in the order of the record.
    static Bounds Build(const BlockRoomLayout& room, const BlockRoomPrefabs& prefabs, eng::GameObject& parent,
                        std::vector<PushableBlock*>& blocks);
};

}  // namespace jiffy
