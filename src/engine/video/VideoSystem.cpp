/*
 * Registers itself as a service of the world, through which players find it, and supplies them
 * with movie files read whole into memory. Loaded files are kept by key, so players of the same
 * clip share one buffer.
 */
#include "engine/video/VideoSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/scene/World.h"

namespace eng {

VideoSystem::VideoSystem(World& world, TextureStore* textures, std::string contentRoot)
    : world_(world), textures_(textures), root_(std::move(contentRoot)) {
    world_.SetService<VideoSystem>(this);
}

VideoSystem::~VideoSystem() {
    // Calls into the world, which therefore has to outlive this object.
    world_.RemoveService(this);
}

VideoSystem* VideoSystem::Of(const World& world) {
    return world.Service<VideoSystem>();
}

std::shared_ptr<const std::vector<uint8_t>> VideoSystem::LoadBytes(const std::string& key,
                                                                   std::string& error) {
    if (auto it = files_.find(key); it != files_.end()) return it->second;
    std::filesystem::path path(key);
    if (!path.has_extension()) path += ".ogv";
    // With root "data", the key "intro" becomes data/intro.ogv; an absolute key ignores the root.
    if (!root_.empty() && path.is_relative()) path = std::filesystem::path(root_) / path;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot open";
        return nullptr;
    }
    auto bytes = std::make_shared<std::vector<uint8_t>>((std::istreambuf_iterator<char>(in)),
                                                        std::istreambuf_iterator<char>());
    // Only successful reads are stored, so a missing file is tried again on the next call.
    files_.emplace(key, bytes);
    return bytes;
}

}  // namespace eng
