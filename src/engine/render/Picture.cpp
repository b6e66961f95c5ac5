/*
 * Holds pixels as tightly packed RGBA bytes and converts to and from SDL surfaces at the edges.
 * Load reads a file and passes its bytes to Decode; failures come back as false with a message in
 * `error`.
 */
#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace eng {

Picture::Picture(int w, int h, glm::u8vec4 fill) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4) {
    for (size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], &fill, 4);
}

glm::u8vec4 Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Four bytes per pixel, row by row: in a picture 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4
    // = 36.
    const uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Picture::Set(int x, int y, glm::u8vec4 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::memcpy(&pixels[(size_t(y) * size_t(width) + size_t(x)) * 4], &c, 4);
}

bool Picture::Decode(const void* data, size_t size, Picture& out, std::string& error, glm::ivec2 svgSize) {
    // Reads the caller's bytes in place, so they must stay alive until the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* surface = nullptr;
    if (IMG_isSVG(rw)) {
        surface = IMG_LoadSizedSVG_RW(rw, svgSize.x, svgSize.y);
    } else {
        // The 0 leaves the stream open, so that the one close below serves both branches.
        surface = IMG_Load_RW(rw, 0);
    }
    SDL_RWclose(rw);
    if (!surface) {
        error = std::string("cannot decode the picture: ") + IMG_GetError();
        return false;
    }
    // RGBA32 means the byte order R, G, B, A on any platform, which At and Set rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    // Replaced only once decoding has succeeded; a failure leaves `out` as it was.
    out = Picture(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied by rows because SDL may pad them: `pitch` can exceed width * 4.
        std::memcpy(&out.pixels[size_t(y) * size_t(rgba->w) * 4],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, size_t(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool Picture::Load(const std::string& path, Picture& out, std::string& error, glm::ivec2 svgSize) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!Decode(bytes.data(), bytes.size(), out, error, svgSize)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool Picture::SavePng(const std::string& path, std::string& error) const {
    if (Empty()) {
        error = path + ": nothing to write";
        return false;
    }
    // The surface borrows `pixels` without copying, and freeing it leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height,
                                                        32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) error = path + ": " + IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng
