#pragma once
// Small binding helpers the views of the menu screens share: the part at a path below a view's holder (logged
// when missing) and the click target on a part, added once however often the view is bound.
#include <string>

namespace eng {
class GameObject;
class Text;
class Image;
}  // namespace eng

namespace jiffy {

class MenuButtonTarget;

namespace viewparts {

eng::GameObject* Find(eng::GameObject* holder, const char* view, const std::string& path);
eng::Text* FindText(eng::GameObject* holder, const char* view, const std::string& path);
eng::Image* FindImage(eng::GameObject* holder, const char* view, const std::string& path);
MenuButtonTarget* TargetOn(eng::GameObject* object, int id);
// Sets a text only when it differs, so that a view refreshed every frame lays nothing out again.
void SetText(eng::Text* text, const std::string& value);
// Writes the bottom bar's hint line, only when it changes, so that its scroll does not restart.
void SetTickerHint(const std::string& text);

}  // namespace viewparts
}  // namespace jiffy
