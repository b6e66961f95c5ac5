#pragma once
// What the two result panels share: binding a kit button to the cursor menu, and the eased entrance
// of a panel. Kept apart so that both panels bind and move alike.
#include <string>

namespace eng {
class GameObject;
}

namespace jiffy {

class CursorMenu;
class SceneContentLoader;

namespace result_parts {

// Binds the kit button at `path` as choice `id` of `menu`: its look, its two click parts and its label.
void BindButton(const SceneContentLoader& content, const char* view, const std::string& path, int id,
                CursorMenu& menu);
// The panel rises into place and grows from 92 % over `seconds`, eased out; `time` is the time since
// the panel opened and `restY` its height at rest.
void PlaceEntrance(eng::GameObject* panel, float time, float seconds, float restY);
// The height the panel was laid out at.
float RestHeight(eng::GameObject* panel);
// Ease-out with a little overshoot, 0 to 1.
float EaseOutBack(float t);

}  // namespace result_parts
}  // namespace jiffy
