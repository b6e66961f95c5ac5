#pragma once
// One animated model as the game keeps it: its prefab (and a second look of it), the animation
// entries its owner plays, and, once prepared, the length of each entry's clip. Read from
// `models/<name>.json`: {"prefab": key, "altPrefab": key, "clips": ["idle", "walk", ...]}.
#include <memory>
#include <string>
#include <vector>

namespace eng {
class AnimationLibrary;
class AssetStore;
class Prefab;
}  // namespace eng

namespace jiffy {

struct LoadedAsset {
    std::string name;  // the asset's name, set when the library loads it
    std::shared_ptr<const eng::Prefab> prefab;
    std::shared_ptr<const eng::Prefab> altPrefab;
    std::vector<std::string> clips;  // clip names, one per animation entry
    std::vector<float> clipLengths;  // seconds, one per entry; filled by Prepare

    // The model is the prefab, else the alternative. Its root's AnimationQueue names the object
    // whose Animator plays (its own without a target); that animator's controller gives the clips.
    // Every entry gets its clip's length; an entry without a clip is logged and stays 0. Nothing is
    // filled when the model has no queue, animator or controller.
    void Prepare(eng::AnimationLibrary& animations);

    // Reads the file of `key` and loads its prefabs; null with a message naming the file and the
    // place when it does not load.
    static std::shared_ptr<LoadedAsset> Read(eng::AssetStore& assets, const std::string& key,
                                             std::string& error);
};

}  // namespace jiffy
