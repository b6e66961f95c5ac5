/*
 * Turns Ogg Vorbis bytes or ready-made samples into clips of 16-bit PCM by one of two paths. Short
 * sounds are decoded in full before the call returns, into samples_. Long files get a buffer of
 * their final length and a thread that fills it from the front, publishing its progress in the
 * atomic decoded_. WaitForFrames is the readers' side of that counter: samples below the published
 * count may be read without a lock, since the thread writes only above it.
 */
#include "engine/audio/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace eng {

namespace {

struct MemoryReader {
    const unsigned char* data;
    size_t size;
    size_t at = 0;
};

// Follows fread, as libvorbisfile expects: it returns whole items, and 0 once the bytes run out,
// which the library takes for the end. The subtraction relies on the cursor never passing size,
// which Seek upholds; being unsigned, it would otherwise wrap to a huge count.
size_t Read(void* out, size_t size, size_t count, void* source) {
    auto* r = static_cast<MemoryReader*>(source);
    size_t wanted = size * count;
    size_t n = std::min(wanted, r->size - r->at);
    std::memcpy(out, r->data + r->at, n);
    r->at += n;
    return size ? n / size : 0;
}

// A target equal to size is allowed, because libvorbisfile finds the length by seeking to the end
// and asking Tell. A refused seek leaves the cursor where it was.
int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* r = static_cast<MemoryReader*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->at)
                                            : static_cast<ogg_int64_t>(r->size);
    ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(r->size)) return -1;
    r->at = static_cast<size_t>(to);
    return 0;
}

long Tell(void* source) {
    return static_cast<long>(static_cast<MemoryReader*>(source)->at);
}

}  // namespace

namespace {

int16_t ToSample(float v) {
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

// Files longer than this many seconds are decoded beside the game.
constexpr int kStreamAfterSeconds = 3;
// Frames decoded between two reports of progress to readers.
constexpr long kChunkFrames = 4096;

}  // namespace

// These members point at one another: file keeps the address of reader, and reader points into
// bytes. So the struct lives on the heap and only its owning pointer moves, and bytes must not be
// resized once reader is set.
struct AudioClip::Stream {
    std::vector<char> bytes;
    MemoryReader reader{nullptr, 0};
    OggVorbis_File file{};
};

// The order matters: the thread uses stream_->file until it is joined, so the decoder state is
// cleared last. The stop flag is read between chunks, so the join waits for the current chunk and
// the silent fill after it.
AudioClip::~AudioClip() {
    stop_ = true;
    if (decoder_.joinable()) decoder_.join();
    if (stream_) ov_clear(&stream_->file);
}

std::vector<int16_t> AudioClip::Samples() const {
    WaitForFrames(Frames());
    return {data_, data_ + frames_ * channels_};
}

void AudioClip::WaitForFrames(int64_t frames) const {
    if (!stream_) return;  // decoded whole
    // Without this cap, a request past the end would wait for a count that is never reached.
    frames = std::min(frames, Frames());
    // wait() sleeps only while the counter still equals the value just read, so progress made in
    // between is not missed. The acquire load pairs with the release store in DecodeRest and makes
    // the samples written before it visible here.
    for (int64_t done = decoded_.load(std::memory_order_acquire); done < frames;
         done = decoded_.load(std::memory_order_acquire))
        decoded_.wait(done, std::memory_order_acquire);
}

void AudioClip::DecodeRest() {
    const int64_t total = Frames();
    int16_t* samples = streamed_.get();
    int64_t at = 0;
    while (at < total && !stop_) {
        float** pcm = nullptr;
        int section = 0;
        long frames = ov_read_float(&stream_->file, &pcm, kChunkFrames, &section);
        if (frames == OV_HOLE) continue;  // a gap in the stream: go on with what follows
        if (frames <= 0) break;           // the end, or damage: the rest stays silent
        // The buffer was sized from the announced total, so anything the decoder yields beyond it
        // is cut off.
        frames = static_cast<long>(std::min<int64_t>(frames, total - at));
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < channels_; ++c)
                samples[static_cast<size_t>((at + i) * channels_ + c)] = ToSample(pcm[c][i]);
        at += frames;
        decoded_.store(at, std::memory_order_release);
        decoded_.notify_all();
    }
    // Whatever could not be decoded stays silent; nobody waits for it.
    std::fill(samples + at * channels_, samples + total * channels_, int16_t{0});
    decoded_.store(total, std::memory_order_release);
    decoded_.notify_all();
}

AudioClipPtr AudioClip::DecodeOgg(const void* data, size_t size, const std::string& name,
                                  std::string& error) {
    MemoryReader reader{static_cast<const unsigned char*>(data), size};
    // There is no close callback because the bytes belong to the caller.
    ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        error = name + ": not an Ogg Vorbis file";
        return nullptr;
    }
    vorbis_info* info = ov_info(&file, -1);
    // A chained file may change rate or channel count from one stream to the next, while a clip
    // has a single value of each.
    if (!info || info->channels < 1 || info->channels > 2 || ov_streams(&file) != 1) {
        ov_clear(&file);
        error = name + ": only single-stream mono or stereo Ogg Vorbis is supported";
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = name;
    clip->channels_ = info->channels;
    clip->frequency_ = static_cast<int>(info->rate);
    ogg_int64_t total = ov_pcm_total(&file, -1);
    // The announced total, which is negative on error, only sizes the reservation; the clip's
    // length is counted from what was really decoded.
    if (total > 0) clip->samples_.reserve(static_cast<size_t>(total) * clip->channels_);
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        long frames = ov_read_float(&file, &pcm, kChunkFrames, &section);
        if (frames == OV_HOLE) continue;  // a gap in the stream: go on with what follows
        if (frames < 0) {
            ov_clear(&file);
            error = name + ": damaged Ogg Vorbis data";
            return nullptr;
        }
        if (frames == 0) break;
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < clip->channels_; ++c) clip->samples_.push_back(ToSample(pcm[c][i]));
    }
    ov_clear(&file);
    // Taken only after the last push_back, since a growing vector moves its storage.
    clip->data_ = clip->samples_.data();
    if (clip->samples_.empty()) {
        error = name + ": holds no sound";
        return nullptr;
    }
    clip->frames_ = static_cast<int64_t>(clip->samples_.size()) / clip->channels_;
    return clip;
}

AudioClipPtr AudioClip::LoadOggFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open";
        return nullptr;
    }
    auto stream = std::make_unique<Stream>();
    // Read whole at once: a track is read again each time a screen asks for it after it was let go.
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which becomes an empty buffer; the second resize then keeps only
    // the bytes that were really read.
    stream->bytes.resize(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
    in.seekg(0, std::ios::beg);
    in.read(stream->bytes.data(), static_cast<std::streamsize>(stream->bytes.size()));
    stream->bytes.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
    stream->reader = {reinterpret_cast<const unsigned char*>(stream->bytes.data()), stream->bytes.size()};
    ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    if (ov_open_callbacks(&stream->reader, &stream->file, nullptr, 0, callbacks) != 0)
        return DecodeOgg(stream->bytes.data(), stream->bytes.size(), path, error);  // says what is wrong
    vorbis_info* info = ov_info(&stream->file, -1);
    const ogg_int64_t total = ov_pcm_total(&stream->file, -1);
    // At 48000 Hz, 144000 frames or fewer are decoded whole. A negative total, meaning an error,
    // takes this way too.
    if (!info || info->channels < 1 || info->channels > 2 || ov_streams(&stream->file) != 1 ||
        total <= static_cast<ogg_int64_t>(info->rate) * kStreamAfterSeconds) {
        // Short sounds are wanted whole at once; and a file that is not plain is judged as a whole.
        ov_clear(&stream->file);
        return DecodeOgg(stream->bytes.data(), stream->bytes.size(), path, error);
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = path;
    clip->channels_ = info->channels;
    clip->frequency_ = static_cast<int>(info->rate);
    clip->frames_ = total;
    // Left unfilled (the decoding thread writes every sample), so that making it costs no time here
    // and none before the first frames are decoded.
    clip->streamed_.reset(new int16_t[static_cast<size_t>(total) * static_cast<size_t>(info->channels)]);
    clip->data_ = clip->streamed_.get();
    clip->stream_ = std::move(stream);
    AudioClip* raw = clip.get();
    // Started last, when all the fields the thread reads are set. It captures a plain pointer: a
    // shared one would keep the clip alive, and if it were the last, the destructor would run on
    // this thread and try to join itself.
    clip->decoder_ = std::thread([raw] { raw->DecodeRest(); });
    return clip;
}

AudioClipPtr AudioClip::FromSamples(std::vector<int16_t> samples, int channels, int frequency,
                                    std::string name) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->channels_ = channels == 2 ? 2 : 1;
    clip->frequency_ = std::max(1, frequency);
    clip->samples_ = std::move(samples);
    // Drops an incomplete last frame: 7 stereo samples become 6, or 3 frames.
    clip->samples_.resize(clip->samples_.size() - clip->samples_.size() % clip->channels_);
    clip->frames_ = static_cast<int64_t>(clip->samples_.size()) / clip->channels_;
    clip->data_ = clip->samples_.data();
    clip->name_ = std::move(name);
    return clip;
}

}  // namespace eng
