#pragma once
// Where an object stands in a walk of its world's tree, for the registries that keep components by
// type and must answer in the order a walk of the tree would have found them; and a count of the
// changes to the tree, for the caches of what it looks like.
#include <vector>

namespace eng {

class GameObject;

// The index of the object's scene in the world, then the sibling index of each object on the way down
// to it: keys that compare less come earlier in a walk of the tree (a parent before its children).
std::vector<int> TreeOrderKey(const GameObject& object);

// The root object above `object` (itself when it is a root).
const GameObject& TreeRoot(const GameObject& object);

// Changes whenever an object of any world is made, freed, placed in the tree, moved in it or
// reordered, and whenever a component is added, marked for destruction, removed, enabled or disabled.
// Activation and transforms do not count. What is worked out from the shape of the tree (which canvas
// is the root, which components an element carries, the tree order of the canvases) is kept while the
// count stays the same.
unsigned long long TreeVersion();
void TouchTree();  // called by the scene code at each such change

}  // namespace eng
