#pragma once
// The click targets of one menu, row or button set, with the queries and bulk setters every menu
// view uses. Several targets may share one id (a button made of two clickable parts).
#include <vector>

#include "engine/scene/Handle.h"
#include "ui/framework/MenuButtonTarget.h"

namespace jiffy {

class AnimatedButtonGroup {
public:
    void Add(MenuButtonTarget* target) { targets_.emplace_back(target); }
    void ResetAll();
    void SetEnabledAll(bool value);
    void SetEnabled(int key, bool value);
    void SetEnabledExcept(int key);
    void SetShownAll(bool value);
    void SetShown(int key, bool value);
    bool AnyClicked() const { return ClickedId() >= 0; }
    int ClickedId() const;  // the first clicked target's id, -1 when none
    void ClearClicked();
    bool AnyHovered() const { return HoveredId() >= 0; }
    int HoveredId() const;
    void ClearHovered();

private:
    template <typename F>
    void Each(F f) const {
        for (const auto& t : targets_)
            if (MenuButtonTarget* p = t.Get()) f(*p);
    }
    std::vector<eng::Handle<MenuButtonTarget>> targets_;
};

}  // namespace jiffy
