#pragma once
// Where an object stands in a walk of its world's tree, for the registries that keep components by
// type and must answer in the order a walk of the tree would have found them.
#include <vector>

namespace eng {

class GameObject;

// The index of the object's scene in the world, then the sibling index of each object on the way down
// to it: keys that compare less come earlier in a walk of the tree (a parent before its children).
std::vector<int> TreeOrderKey(const GameObject& object);

// The root object above `object` (itself when it is a root).
const GameObject& TreeRoot(const GameObject& object);

}  // namespace eng
