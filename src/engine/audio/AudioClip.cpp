#include "engine/audio/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace eng {

namespace {

struct MemoryReader {
    const unsigned char* data;
    size_t size;
    size_t at = 0;
};

size_t Read(void* out, size_t size, size_t count, void* source) {
    auto* r = static_cast<MemoryReader*>(source);
    size_t wanted = size * count;
    size_t n = std::min(wanted, r->size - r->at);
    std::memcpy(out, r->data + r->at, n);
    r->at += n;
    return size ? n / size : 0;
}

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

AudioClipPtr AudioClip::DecodeOgg(const void* data, size_t size, const std::string& name,
                                  std::string& error) {
    MemoryReader reader{static_cast<const unsigned char*>(data), size};
    ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        error = name + ": not an Ogg Vorbis file";
        return nullptr;
    }
    vorbis_info* info = ov_info(&file, -1);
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
    if (total > 0) clip->samples_.reserve(static_cast<size_t>(total) * clip->channels_);
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames == OV_HOLE) continue;  // a gap in the stream: go on with what follows
        if (frames < 0) {
            ov_clear(&file);
            error = name + ": damaged Ogg Vorbis data";
            return nullptr;
        }
        if (frames == 0) break;
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < clip->channels_; ++c) {
                float v = std::clamp(pcm[c][i], -1.0f, 1.0f);
                clip->samples_.push_back(static_cast<int16_t>(std::lround(v * 32767.0f)));
            }
        }
    }
    ov_clear(&file);
    if (clip->samples_.empty()) {
        error = name + ": holds no sound";
        return nullptr;
    }
    return clip;
}

AudioClipPtr AudioClip::LoadOggFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open";
        return nullptr;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeOgg(bytes.data(), bytes.size(), path, error);
}

AudioClipPtr AudioClip::FromSamples(std::vector<int16_t> samples, int channels, int frequency,
                                    std::string name) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->channels_ = channels == 2 ? 2 : 1;
    clip->frequency_ = std::max(1, frequency);
    clip->samples_ = std::move(samples);
    clip->samples_.resize(clip->samples_.size() - clip->samples_.size() % clip->channels_);
    clip->name_ = std::move(name);
    return clip;
}

}  // namespace eng
