/*
 * Turns an object's place in the tree into a comparable key, and keeps one change counter shared
 * by all worlds.
 */
#include "engine/scene/TreeOrder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace eng {

namespace {

unsigned long long treeVersion = 1;

}  // namespace

unsigned long long TreeVersion() {
    return treeVersion;
}

void TouchTree() {
    ++treeVersion;
}

std::vector<int> TreeOrderKey(const GameObject& object) {
    std::vector<int> key;
    for (const GameObject* o = &object; o; o = o->Parent()) key.push_back(o->SiblingIndex());
    const auto& scenes = object.GetWorld().Scenes();
    int scene = 0;
    while (scene < static_cast<int>(scenes.size()) && scenes[scene].get() != object.GetScene()) ++scene;
    key.push_back(scene);
    // Collected from the object upwards: child 1 of root 2 in scene 0 gives {1, 2, 0}, reversed to
    // {0, 2, 1}.
    std::reverse(key.begin(), key.end());
    return key;
}

const GameObject& TreeRoot(const GameObject& object) {
    const GameObject* o = &object;
    while (o->Parent()) o = o->Parent();
    return *o;
}

}  // namespace eng
