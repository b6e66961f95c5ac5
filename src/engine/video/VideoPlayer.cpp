#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/video/MovieStream.h"
#include "engine/video/VideoSystem.h"

namespace eng {

JIFFY_COMPONENT(VideoPlayer)

namespace {

// A frame is due once the clock reaches its start; the margin keeps 5 x (1/60 s) on frame 1 of a
// 12 fps movie despite rounding.
constexpr double kFrameEpsilon = 1e-6;

}  // namespace

void VideoPlayer::Fields(FieldList<VideoPlayer>& f) {
    f("clip", &VideoPlayer::clip)("loop", &VideoPlayer::loop)("playOnAwake", &VideoPlayer::playOnAwake);
    f("playbackSpeed", &VideoPlayer::playbackSpeed);
    f.Enum("timeMode", &VideoPlayer::timeMode,
           {{"scaled", VideoTime::Scaled}, {"unscaled", VideoTime::Unscaled}});
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Awake() {
    system_ = VideoSystem::Of(GetWorld());
    if (!system_)
        Log::Warning("video: '{}' has a video player but its world has no video system", Object().Name());
}

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDestroy() {
    ReleaseTexture();
    stream_.reset();
}

VideoSystem* VideoPlayer::System() const {
    // Asked anew each time: the video system may be gone before the world that holds this player.
    return system_ && VideoSystem::Of(GetWorld()) == system_ ? system_ : nullptr;
}

void VideoPlayer::ReleaseTexture() {
    VideoSystem* system = System();
    if (texture_ != kNoTexture && system && system->Textures()) system->Textures()->DestroyTexture(texture_);
    texture_ = kNoTexture;
}

void VideoPlayer::SetClip(const std::string& key) {
    Stop();
    clip = key;
}

bool VideoPlayer::Open() {
    if (stream_ && openKey_ == clip) return true;
    stream_.reset();
    openKey_ = clip;
    VideoSystem* system = System();
    if (!system || clip.empty()) return false;
    std::string error;
    auto bytes = system->LoadBytes(clip, error);
    if (bytes) stream_ = MovieStream::Open(bytes, clip, system->Textures() != nullptr, loop, error);
    if (!stream_) {
        Log::Error("video: {}", error);
        return false;
    }
    return true;
}

void VideoPlayer::Play() {
    if (playing_) return;
    if (!Open()) return;
    playing_ = true;
    startedFrame_ = GetWorld().GetTime().frameCount;
    if (shown_ < 0) Show(static_cast<int64_t>(std::floor(time_ * FrameRate() + kFrameEpsilon)));
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0;
    shown_ = -1;
    if (stream_) stream_->Prefetch(0);  // where the next Play starts
}

void VideoPlayer::Pause() {
    playing_ = false;
}

int64_t VideoPlayer::Frame() const {
    return shown_;
}
int64_t VideoPlayer::FrameCount() const {
    return stream_ ? stream_->FrameCount() : 0;
}
double VideoPlayer::FrameRate() const {
    return stream_ ? stream_->FrameRate() : 0;
}
double VideoPlayer::Length() const {
    return stream_ ? stream_->Length() : 0;
}
glm::ivec2 VideoPlayer::Size() const {
    return stream_ ? glm::ivec2(stream_->Width(), stream_->Height()) : glm::ivec2(0);
}

void VideoPlayer::SetTime(double seconds) {
    if (!Open()) return;
    time_ = std::clamp(seconds, 0.0, std::max(0.0, Length()));
    if (shown_ >= 0 || playing_)
        Show(std::min(FrameCount() - 1,
                      static_cast<int64_t>(std::floor(time_ * FrameRate() + kFrameEpsilon))));
}

void VideoPlayer::Update() {
    if (!playing_ || !stream_) return;
    const eng::Time& clock = GetWorld().GetTime();
    if (clock.frameCount == startedFrame_) return;  // the first frame stands for the frame it was started in
    double dt = timeMode == VideoTime::Unscaled ? clock.unscaledDeltaTime : clock.deltaTime;
    time_ += dt * std::max(0.0f, playbackSpeed);
    const int64_t count = FrameCount();
    auto frame = static_cast<int64_t>(std::floor(time_ * FrameRate() + kFrameEpsilon));
    if (frame >= count) {
        if (loop) {
            time_ = std::fmod(time_, Length());
            frame = static_cast<int64_t>(std::floor(time_ * FrameRate() + kFrameEpsilon)) % count;
        } else {
            frame = count - 1;
            time_ = Length();
            playing_ = false;
        }
    }
    if (frame != shown_) Show(frame);
}

void VideoPlayer::Show(int64_t frame) {
    stream_->SetLoop(loop);
    if (!stream_->Take(frame)) {
        Log::Error("video: {}: damaged at frame {}", openKey_, frame);
        playing_ = false;
        return;
    }
    shown_ = stream_->Current();
    VideoSystem* system = System();
    TextureStore* textures = system ? system->Textures() : nullptr;
    if (!textures || stream_->Rgba().empty()) return;
    // Every frame goes into a texture of its own: writing into the one drawn last would make the
    // driver finish drawing with it first (the software rasteriser waits for all of its queued work).
    TextureDesc desc;
    desc.width = stream_->Width();
    desc.height = stream_->Height();
    desc.format = TextureFormat::Rgba8;
    const TextureId fresh = textures->CreateTexture(desc, stream_->Rgba().data());
    ReleaseTexture();
    texture_ = fresh;
}

}  // namespace eng
