#pragma once
// Where a field is being read from, for error messages, and the object references to resolve once
// the whole spawned tree exists.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class GameObject;

struct FieldContext {
    std::string file;     // content file being read
    std::string pointer;  // JSON pointer of the value being read
    GameObject* self = nullptr;
    GameObject* root = nullptr;  // top of the tree being built; "/" in a reference path starts here
    std::vector<std::string> errors;
    std::vector<std::function<void()>> fixups;  // run after the tree is spawned

    void Fail(const std::string& message) { errors.push_back(file + ": " + pointer + ": " + message); }
};

// Resolves a reference path written in content, relative to `from`: "Child/Grandchild",
// "../Sibling", "." (the object itself) or "/Root/Child" (from the top of the spawned tree).
GameObject* ResolveObjectPath(GameObject& from, const std::string& path, GameObject* root = nullptr);

}  // namespace eng
