#pragma once
// An RGBA picture in memory (rows from the top, straight alpha): what textures are made from and
// what a rendered frame is read back into. Decodes PNG and SVG (at any size) and writes PNG.
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    Picture() = default;
    Picture(int w, int h, glm::u8vec4 fill = {0, 0, 0, 0});

    bool Empty() const { return width <= 0 || height <= 0; }
    glm::u8vec4 At(int x, int y) const;  // y from the top
    void Set(int x, int y, glm::u8vec4 c);

    // `svgSize` sets the size an SVG is drawn at (zero: the size the file gives); other formats ignore it.
    static bool Decode(const void* data, size_t size, Picture& out, std::string& error,
                       glm::ivec2 svgSize = {0, 0});
    static bool Load(const std::string& path, Picture& out, std::string& error, glm::ivec2 svgSize = {0, 0});
    bool SavePng(const std::string& path, std::string& error) const;
};

}  // namespace eng
