#include "engine/platform/FramePacer.h"

#include <epoxy/gl.h>

#include <cstdint>

namespace eng {

namespace {
// A frame that takes longer than this is let through rather than stall the game for good.
constexpr uint64_t kWaitLimitNs = 2'000'000'000;
}  // namespace

FramePacer::~FramePacer() {
    for (void* f : fences_) glDeleteSync(static_cast<GLsync>(f));
}

void FramePacer::EndFrame() {
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (!fence) return;
    fences_.push_back(fence);
    while (fences_.size() > framesAhead_) {
        auto oldest = static_cast<GLsync>(fences_.front());
        fences_.pop_front();
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitLimitNs);
        glDeleteSync(oldest);
    }
}

}  // namespace eng
