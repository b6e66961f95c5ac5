/*
 * A worker thread decodes the frame in `next_`, queues it and moves on, sleeping while the queue
 * is full or nothing is left to decode. The caller takes frames from the queue, or points `next_`
 * elsewhere and waits. One mutex guards the queue, the spare buffers and the seek counter, but
 * decoding runs outside it. Picture buffers circulate between worker, queue and caller instead of
 * being allocated for each frame.
 */
#include "engine/video/MovieStream.h"

#include <algorithm>

#include "engine/video/MovieDecoder.h"

namespace eng {

std::unique_ptr<MovieStream> MovieStream::Open(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                               const std::string& name, bool convert, bool loop,
                                               std::string& error) {
    auto decoder = MovieDecoder::Open(std::move(bytes), name, error);
    if (!decoder) return nullptr;
    return std::unique_ptr<MovieStream>(new MovieStream(std::move(decoder), convert, loop));
}

// The sizes are read before `decoder` is moved from, which relies on `decoder_` being declared
// after them.
MovieStream::MovieStream(std::unique_ptr<MovieDecoder> decoder, bool convert, bool loop)
    : width_(decoder->Width()),
      height_(decoder->Height()),
      frameRate_(decoder->FrameRate()),
      frameCount_(decoder->FrameCount()),
      convert_(convert),
      decoder_(std::move(decoder)),
      loop_(loop) {
    thread_ = std::thread([this] { Run(); });
}

MovieStream::~MovieStream() {
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

// With 10 frames, 9 is followed by 0 when looping and by -1 otherwise. Reads `loop_`, so the
// caller must hold the mutex.
int64_t MovieStream::After(int64_t index) const {
    if (index + 1 < frameCount_) return index + 1;
    return loop_ ? 0 : -1;
}

void MovieStream::SeekLocked(int64_t index) {
    for (Ready& r : queue_) spare_.push_back(std::move(r.rgba));
    queue_.clear();
    next_ = index;
    // Tells the worker that the frame it may be decoding right now is no longer wanted.
    ++seeks_;
    wake_.notify_one();
}

void MovieStream::SetLoop(bool loop) {
    std::lock_guard lock(mutex_);
    if (loop == loop_) return;
    loop_ = loop;
    // What follows the last frame changed: decode again from the frame after the current one.
    const int64_t next = current_ < 0 ? 0 : After(current_);
    SeekLocked(next);
}

void MovieStream::Prefetch(int64_t index) {
    index = std::clamp<int64_t>(index, 0, frameCount_ - 1);
    std::lock_guard lock(mutex_);
    const bool held =
        std::any_of(queue_.begin(), queue_.end(), [&](const Ready& r) { return r.index == index; });
    // Seeking to a frame that is queued or under way would only throw that work away.
    if (!held && next_ != index) SeekLocked(index);
}

bool MovieStream::Take(int64_t index) {
    index = std::clamp<int64_t>(index, 0, frameCount_ - 1);
    std::unique_lock lock(mutex_);
    auto held = std::find_if(queue_.begin(), queue_.end(), [&](const Ready& r) { return r.index == index; });
    if (held != queue_.end()) {
        for (auto it = queue_.begin(); it != held; ++it) spare_.push_back(std::move(it->rgba));
        queue_.erase(queue_.begin(), held);
    } else if (next_ == index) {
        // Being decoded: what is queued before it was passed over.
        for (Ready& r : queue_) spare_.push_back(std::move(r.rgba));
        queue_.clear();
    } else {
        SeekLocked(index);
    }
    wake_.notify_one();  // the queue may have had no room for the frame asked for
    // Each branch above leaves the wanted frame at the front or makes it the next one queued, so
    // the front is the right one.
    ready_.wait(lock, [&] { return !queue_.empty(); });
    Ready frame = std::move(queue_.front());
    queue_.pop_front();
    wake_.notify_one();
    if (!frame.ok) {
        spare_.push_back(std::move(frame.rgba));
        return false;
    }
    // The picture shown until now becomes a spare buffer for the worker.
    spare_.push_back(std::move(rgba_));
    rgba_ = std::move(frame.rgba);
    current_ = frame.index;
    return true;
}

void MovieStream::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // After frame 0 is taken, 1, 2 and 3 fill the queue and the worker sleeps with `next_` at
        // 4.
        wake_.wait(lock, [&] { return stop_ || (next_ >= 0 && queue_.size() < kAhead); });
        if (stop_) return;
        const int64_t index = next_;
        const uint64_t seeks = seeks_;
        std::vector<uint8_t> rgba;
        if (!spare_.empty()) {
            rgba = std::move(spare_.back());
            spare_.pop_back();
        }
        // Only this thread uses the decoder, so the caller can take queued frames or seek during
        // the slow part.
        lock.unlock();
        bool ok = decoder_->SeekFrame(index, false) && decoder_->CurrentFrame() == index;
        if (ok && convert_) ok = decoder_->ConvertInto(rgba);
        lock.lock();
        if (seeks != seeks_) {  // asked for elsewhere meanwhile
            spare_.push_back(std::move(rgba));
            continue;
        }
        queue_.push_back({index, ok, std::move(rgba)});
        // After a failure the worker rests until a seek; the failed entry stays queued so that
        // Take can report it.
        next_ = ok ? After(index) : -1;
        ready_.notify_one();
    }
}

}  // namespace eng
