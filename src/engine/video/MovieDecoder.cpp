/*
 * Pulls Ogg pages out of a byte buffer, picks the first Theora stream and decodes its packets one
 * after another. Opening makes two passes: the first counts the packets after the headers without
 * decoding them, the second leaves the stream ready at its first frame. Seeking only decodes
 * forward; going back, or going on after a refused packet, rebuilds the whole library state.
 * Conversion to RGBA is a separate step, so frames that are passed through cost no colour work.
 */
#include "engine/video/MovieDecoder.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

constexpr size_t kFeedBytes = 8192;

uint8_t Clamp255(int v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

}  // namespace

// The libogg and libtheora state of one pass through the file.
struct MovieDecoder::State {
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool haveStream = false;
    int serial = -1;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    size_t fed = 0;
    // Its data pointer refers to memory owned by `stream`, so it must be handed out before that
    // stream is read or fed again.
    ogg_packet pending{};
    bool havePending = false;
    // Borrowed from the decoder's `bytes_`, which has to stay alive as long as this state.
    const std::vector<uint8_t>* bytes = nullptr;

    State() {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~State() {
        if (decoder) th_decode_free(decoder);
        if (setup) th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (haveStream) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }

    // Copies the next chunk into the sync layer; a file of 20000 bytes goes in as 8192, 8192 and
    // 3616. False means that every byte has been handed over.
    bool Feed() {
        if (fed >= bytes->size()) return false;
        size_t n = std::min(kFeedBytes, bytes->size() - fed);
        char* buffer = ogg_sync_buffer(&sync, static_cast<long>(n));
        std::memcpy(buffer, bytes->data() + fed, n);
        ogg_sync_wrote(&sync, static_cast<long>(n));
        fed += n;
        return true;
    }

    bool NextPage(ogg_page& page) {
        for (;;) {
            int r = ogg_sync_pageout(&sync, &page);
            if (r == 1) return true;
            // A negative result means bytes were skipped to find a page start, so try again at
            // once; only 0 asks for more data.
            if (r == 0 && !Feed()) return false;
        }
    }

    // The next packet of the video stream, or false at the end of the file.
    bool NextPacket(ogg_packet& packet) {
        // The first frame was already taken from the stream while Begin looked for the end of the
        // headers, so it has to come out before anything else.
        if (havePending) {
            packet = pending;
            havePending = false;
            return true;
        }
        for (;;) {
            int r = ogg_stream_packetout(&stream, &packet);
            if (r == 1) return true;
            if (r < 0) continue;  // a gap: take what follows
            ogg_page page;
            if (!NextPage(page)) return false;
            // Pages of other streams, such as sound, are dropped here.
            if (ogg_page_serialno(&page) == serial) ogg_stream_pagein(&stream, &page);
        }
    }
};

std::unique_ptr<MovieDecoder> MovieDecoder::Open(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                                 const std::string& name, std::string& error) {
    auto movie = std::unique_ptr<MovieDecoder>(new MovieDecoder());
    movie->bytes_ = std::move(bytes);
    movie->name_ = name;
    if (!movie->bytes_ || !movie->Begin(error)) return nullptr;
    // Count the frames once: every data packet of the stream is one frame (empty ones repeat the last).
    ogg_packet packet;
    while (movie->state_->NextPacket(packet)) ++movie->frameCount_;
    if (movie->frameCount_ == 0) {
        error = name + ": the movie has no frames";
        return nullptr;
    }
    // Counting ran the stream to its end, so start over for the real decoding.
    if (!movie->Begin(error)) return nullptr;
    return movie;
}

MovieDecoder::~MovieDecoder() = default;

// Replaces all library state and reads up to the first frame packet. Afterwards no frame is
// current, and `current_` is -1 until SeekFrame decodes one.
bool MovieDecoder::Begin(std::string& error) {
    state_ = std::make_unique<State>();
    State& s = *state_;
    s.bytes = bytes_.get();
    current_ = -1;
    converted_ = false;
    bool headersDone = false;
    while (!headersDone) {
        ogg_page page;
        if (!s.NextPage(page)) {
            // Not an error here: Open then counts zero frames and reports that itself.
            if (s.setup) break;  // headers, and no frames after them
            error = name_ +
                    (s.haveStream ? ": the movie's headers are incomplete" : ": no Theora video in the file");
            return false;
        }
        if (ogg_page_bos(&page)) {
            if (s.haveStream) continue;  // another stream (sound): not ours
            // A first page is tried in a temporary stream, since only its packet tells whether it
            // is Theora.
            ogg_stream_state test;
            ogg_stream_init(&test, ogg_page_serialno(&page));
            ogg_stream_pagein(&test, &page);
            ogg_packet packet;
            if (ogg_stream_packetout(&test, &packet) == 1 &&
                th_decode_headerin(&s.info, &s.comment, &s.setup, &packet) > 0) {
                // The struct copy hands the buffers of `test` over to `s.stream`, so `test` must
                // not be cleared on this path; ~State frees them.
                std::memcpy(&s.stream, &test, sizeof test);
                s.haveStream = true;
                s.serial = ogg_page_serialno(&page);
            } else {
                ogg_stream_clear(&test);
            }
            continue;
        }
        // Ogg puts the first pages of its streams ahead of their data, so a data page arriving now
        // means that no Theora stream was announced.
        if (!s.haveStream) {
            error = name_ + ": no Theora video in the file";
            return false;
        }
        if (ogg_page_serialno(&page) != s.serial) continue;
        ogg_stream_pagein(&s.stream, &page);
        ogg_packet packet;
        while (ogg_stream_packetout(&s.stream, &packet) == 1) {
            // Positive for a header packet, 0 for the first packet of video data, negative for an
            // error.
            int r = th_decode_headerin(&s.info, &s.comment, &s.setup, &packet);
            if (r < 0) {
                error = name_ + ": damaged Theora headers";
                return false;
            }
            if (r == 0) {  // the first frame: kept for the decoder
                s.pending = packet;
                s.havePending = true;
                headersDone = true;
                break;
            }
        }
    }
    s.decoder = th_decode_alloc(&s.info, s.setup);
    if (!s.decoder) {
        error = name_ + ": cannot decode this Theora stream";
        return false;
    }
    width_ = static_cast<int>(s.info.pic_width);
    height_ = static_cast<int>(s.info.pic_height);
    // A zero denominator gives a rate of 0, which the check below refuses; 30000/1001 gives about
    // 29.97.
    frameRate_ =
        s.info.fps_denominator ? static_cast<double>(s.info.fps_numerator) / s.info.fps_denominator : 0;
    if (width_ <= 0 || height_ <= 0 || frameRate_ <= 0) {
        error = name_ + ": the movie gives no picture size or frame rate";
        return false;
    }
    return true;
}

bool MovieDecoder::SeekFrame(int64_t index, bool convert) {
    // Open refuses a movie without frames, so the upper bound is at least 0.
    index = std::clamp<int64_t>(index, 0, frameCount_ - 1);
    // After a damaged packet the stream has lost its place: start again, so that frame numbers hold.
    if (index < current_ || damaged_) {
        std::string error;
        damaged_ = false;
        if (!Begin(error)) return false;
    }
    State& s = *state_;
    // From frame 10, a request for 4 restarts at -1 and decodes 0 to 4; a request for 10 again
    // decodes nothing.
    while (current_ < index) {
        ogg_packet packet;
        if (!s.NextPacket(packet)) return false;
        ogg_int64_t granule = 0;
        int r = th_decode_packetin(s.decoder, &packet, &granule);
        if (r < 0 && r != TH_DUPFRAME) {
            damaged_ = true;
            return false;
        }
        ++current_;
        converted_ = false;
    }
    // Only the frame landed on is converted, and only once while it stays current.
    if (convert && !converted_) Convert();
    return true;
}

void MovieDecoder::Convert() {
    converted_ = ConvertInto(rgba_);
}

// Leaves `rgba_` and `converted_` alone, so a caller such as MovieStream can have the picture
// written straight into its own buffer.
bool MovieDecoder::ConvertInto(std::vector<uint8_t>& rgba) {
    th_ycbcr_buffer planes;
    if (!state_ || current_ < 0 || th_decode_ycbcr_out(state_->decoder, planes) != 0) return false;
    const th_info& info = state_->info;
    // Chroma is halved across for 4:2:2 and 4:2:0, but halved down for 4:2:0 only.
    const int xShift = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int yShift = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    const int px = static_cast<int>(info.pic_x), py = static_cast<int>(info.pic_y);
    const int width = width_, height = height_;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // The picture is a window in the larger coded frame, so rows and columns are offset by its
        // corner.
        const uint8_t* yRow = planes[0].data + (py + y) * planes[0].stride + px;
        const uint8_t* cbRow = planes[1].data + ((py + y) >> yShift) * planes[1].stride;
        const uint8_t* crRow = planes[2].data + ((py + y) >> yShift) * planes[2].stride;
        uint8_t* out = rgba.data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            // ITU-R BT.601, studio range, in fixed point.
            const int c = 298 * (yRow[x] - 16) + 128;
            // The offset is added before halving to keep chroma aligned when it is odd: with px =
            // 1, columns 0 and 1 use samples 0 and 1.
            const int d = cbRow[(px + x) >> xShift] - 128;
            const int e = crRow[(px + x) >> xShift] - 128;
            // Strong colours overshoot: luma 235 with Cr 240 comes to 434, so the result is
            // clamped.
            out[4 * x] = Clamp255((c + 409 * e) >> 8);
            out[4 * x + 1] = Clamp255((c - 100 * d - 208 * e) >> 8);
            out[4 * x + 2] = Clamp255((c + 516 * d) >> 8);
            out[4 * x + 3] = 255;
        }
    }
    return true;
}

}  // namespace eng
