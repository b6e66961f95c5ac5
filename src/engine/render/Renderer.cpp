/*
 * Keeps the renderer's bookkeeping that needs no graphics calls: the registered canvas and
 * billboard sources, textures cached by key, and the cover that hides what lies beneath a screen
 * canvas. For a cover, CoverFrom notes the request, BeginCover makes it active for one drawing,
 * and ScreenCanvases then leaves out the canvases below it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace eng {

void Renderer::AddCanvasSource(CanvasDrawSource* s) {
    // Null and repeated sources are ignored. The bare pointer is kept, so a source must be removed
    // before it is destroyed.
    if (s && std::find(canvases_.begin(), canvases_.end(), s) == canvases_.end()) canvases_.push_back(s);
}
void Renderer::RemoveCanvasSource(CanvasDrawSource* s) {
    std::erase(canvases_, s);
}
void Renderer::AddBillboardSource(BillboardSource* s) {
    if (s && std::find(billboards_.begin(), billboards_.end(), s) == billboards_.end())
        billboards_.push_back(s);
}
void Renderer::RemoveBillboardSource(BillboardSource* s) {
    std::erase(billboards_, s);
}

TextureId Renderer::TextureForKey(const std::string& key) {
    if (key.empty()) return kNoTexture;
    auto it = keyed_.find(key);
    if (it != keyed_.end()) return it->second;
    TextureId id = kNoTexture;
    Picture image;
    std::string error;
    if (!loader_) {
        Log::Error("texture \"{}\": no texture loader is installed", key);
    } else if (!loader_(key, image, error)) {
        Log::Error("texture \"{}\": {}", key, error);
    } else {
        TextureDesc desc;
        desc.mipmaps = true;
        desc.repeat = true;
        id = CreateTexture(image, desc);
    }
    keyed_[key] = id;  // a failure is remembered too, so it is reported once
    return id;
}

TextureId Renderer::CreateTexture(const Picture& image, TextureDesc desc) {
    // Size and format always come from the picture; filtering, mipmaps and repeat stay as the
    // caller set them.
    desc.width = image.width;
    desc.height = image.height;
    desc.format = TextureFormat::Rgba8;
    return CreateTexture(desc, image.pixels.empty() ? nullptr : image.pixels.data());
}

void Renderer::CoverFrom(const World& world, int sortKey) {
    cover_ = {world.GetTime().frameCount, sortKey};
}

std::optional<int> Renderer::BeginCover(const World& world) {
    activeCover_.reset();
    // A request stamped in another frame has lapsed, and nothing is covered.
    if (cover_.frame != world.GetTime().frameCount) return activeCover_;
    activeCover_ = cover_.sortKey;
    cover_.frame = -1;  // one drawing: a cover is asked for again each frame it holds
    for (auto* c : canvases_) {
        // Canvases hidden by the cover, camera ones included, still have their batches collected
        // and thrown away, so whatever work that call does goes on. With a cover at 10, a screen
        // canvas at 10 is skipped here and one at 5 is collected.
        if (!c->TargetCamera() && c->SortKey() >= cover_.sortKey) continue;
        coveredBatches_.clear();
        c->CollectBatches(frameSize_, coveredBatches_);
    }
    coveredBatches_.clear();
    return activeCover_;
}

std::vector<CanvasDrawSource*> Renderer::ScreenCanvases() const {
    std::vector<CanvasDrawSource*> out;
    for (auto* c : canvases_)
        if (!c->TargetCamera() && (!activeCover_ || c->SortKey() >= *activeCover_)) out.push_back(c);
    // Stable, so canvases with equal keys keep the order they were added in.
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->SortKey() < b->SortKey(); });
    return out;
}

void Renderer::SizeCameras(World& world, glm::ivec2 size) {
    // BeginCover passes this size to the covered canvases, so it has to be set first.
    frameSize_ = size;
    Camera::SizeAll(world, size);
}

}  // namespace eng
