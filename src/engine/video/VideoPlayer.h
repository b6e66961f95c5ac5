#pragma once
// Plays a movie into a texture. Its clock is the world's (scaled, or unscaled so that it runs on while
// the game is stopped), so scripted play sees the same frame at the same moment on every run. Play
// shows the first frame at once; a movie that does not loop stops on its last frame. Frames are
// decoded and converted ahead on the stream's own thread; this only uploads them.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {

class MovieStream;
class VideoSystem;

enum class VideoTime : uint8_t { Scaled, Unscaled };

class VideoPlayer : public Component {
public:
    // --- content fields
    std::string clip;  // movie key, loaded through the video system
    bool loop = false;
    bool playOnAwake = false;
    float playbackSpeed = 1;
    VideoTime timeMode = VideoTime::Scaled;

    static void Fields(FieldList<VideoPlayer>& f);

    VideoPlayer();
    ~VideoPlayer() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetClip(const std::string& key);  // stops the player
    void Play();
    void Stop();  // back to the start; no frame shown
    void Pause();
    bool IsPlaying() const { return playing_; }
    bool IsPrepared() const { return stream_ != nullptr; }  // the clip is open

    int64_t Frame() const;  // the frame shown, -1 before the first
    int64_t FrameCount() const;
    double FrameRate() const;
    double Length() const;  // seconds
    double Time() const { return time_; }
    void SetTime(double seconds);

    TextureId Texture() const { return texture_; }  // kNoTexture until a frame is shown
    glm::ivec2 Size() const;

private:
    VideoSystem* System() const;
    bool Open();
    void Show(int64_t frame);
    void ReleaseTexture();

    VideoSystem* system_ = nullptr;
    std::unique_ptr<MovieStream> stream_;
    std::string openKey_;
    bool playing_ = false;
    double time_ = 0;
    int64_t shown_ = -1;
    long long startedFrame_ = -1;
    TextureId texture_ = kNoTexture;
};

}  // namespace eng
