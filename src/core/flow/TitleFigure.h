#pragma once
// What the title screen asks of its title figure, which lives with the stage actors: write the
// heading, show the heading's treatment for the player's language, and play the start animation.
#include <string>

namespace jiffy {

class TitleFigure {
public:
    virtual ~TitleFigure() = default;
    virtual void SetHeadingText(const std::string& text) = 0;
    // Shows the heading's treatment for the current language.
    virtual void Apply() = 0;
    virtual void PlayStart() = 0;
};

}  // namespace jiffy
