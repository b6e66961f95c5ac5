#pragma once
// The world's movie service: where movie files are found by key, and the texture store that video
// players draw their frames into. Players find it through their world.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class World;
class TextureStore;

class VideoSystem {
public:
    // `textures` may be null (no drawing): frames are still stepped, not converted.
    VideoSystem(World& world, TextureStore* textures, std::string contentRoot = {});
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;

    static VideoSystem* Of(const World& world);

    TextureStore* Textures() const { return textures_; }
    // The bytes of a movie by key ("movies/intro" is <root>/movies/intro.ogv), read once and kept;
    // null with `error` set when the file cannot be read.
    std::shared_ptr<const std::vector<uint8_t>> LoadBytes(const std::string& key, std::string& error);

private:
    World& world_;
    TextureStore* textures_;
    std::string root_;
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>, std::less<>> files_;
};

}  // namespace eng
