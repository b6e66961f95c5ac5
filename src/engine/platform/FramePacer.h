#pragma once
// Keeps the drawing of earlier frames from piling up behind the current one. OpenGL returns from a
// frame's calls before the frame is drawn; on a software rasteriser the frames queued that way each
// hold their own copy of the vertices, commands and bins, and with no vertical sync to wait on (a
// hidden window, scripted play) dozens of frames were seen queued: hundreds of megabytes that came and
// went with the rasteriser's pace. After each frame the pacer waits until the frame before it is drawn,
// so the rasteriser still draws one frame while the game steps the next, and no more is queued.
#include <cstddef>
#include <deque>

namespace eng {

class FramePacer {
public:
    explicit FramePacer(size_t framesAhead = 1) : framesAhead_(framesAhead) {}
    ~FramePacer();  // the context must still be current
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    // Marks the end of a frame's drawing calls, then waits while more than `framesAhead` frames are
    // still being drawn.
    void EndFrame();

private:
    size_t framesAhead_;
    std::deque<void*> fences_;  // GLsync, oldest first
};

}  // namespace eng
