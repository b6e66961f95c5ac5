#pragma once
// The fixed anchor objects of the first scene under which loaders, effects, popups and message windows
// are placed, the cameras that canvases and scaled objects use, and a frame counter.
#include "core/generic/SingletonBehaviour.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class SceneAnchors : public SingletonBehaviour<SceneAnchors> {
public:
    eng::Handle<eng::GameObject> canvasCamera;
    eng::Handle<eng::GameObject> camera0, camera1, camera2;
    eng::Handle<eng::GameObject> loaderParent;   // the two scene-prefab loaders
    eng::Handle<eng::GameObject> contentParent;  // the three content loaders
    eng::Handle<eng::GameObject> effectRoot;     // effects, the intro video, the title actor, stage props
    eng::Handle<eng::GameObject> overlayRoot;    // popups and message windows
    eng::Handle<eng::GameObject> backdrop;       // switched by GameManager::SetBackdropActive
    eng::Handle<eng::GameObject> loadingParent;  // the records screen's loading indicator
    int FrameCount = 0;

    static void Fields(eng::FieldList<SceneAnchors>& f);
    void Update() override { ++FrameCount; }
};

}  // namespace jiffy
