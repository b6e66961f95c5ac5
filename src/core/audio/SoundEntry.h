#pragma once
// One sound of the library: the name the game plays it by, its clip and how it plays.
#include <string>

#include "engine/audio/AudioClip.h"

namespace jiffy {

struct SoundEntry {
    std::string name;
    std::string clipKey;     // content key of the clip ("audio/music/title")
    eng::AudioClipPtr clip;  // set when the clip is made in code; else loaded by key on first play
    float volume = 1;        // 0 to 1, times the channel's fade
    bool loop = false;
    float loopStart = 0;   // seconds; the part before it plays once, as an intro
    float loopLength = 0;  // seconds; 0 loops the whole clip
    std::string about;     // what the sound is for, as the content describes it
};

}  // namespace jiffy
