/*
 * Installs a Sprite loader in an AssetStore. For each key it reads the optional JSON description,
 * resolves the texture, then converts the pixel rectangle into texture coordinates. A bad
 * description fails the whole load with a message naming the file and mostly the key at fault, so
 * no half-filled sprite is returned.
 */
#include "engine/canvas/SpriteAssets.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/canvas/Sprite.h"

namespace eng {

namespace {

// An absent key counts as success and leaves `out` untouched, so the caller must fill in the
// default first. `out` needs room for n floats, and may be partly overwritten when a later entry
// is not a number.
bool ReadNumbers(const nlohmann::json& j, const char* key, float* out, int n, const std::string& file,
                 std::string& error) {
    if (!j.contains(key)) return true;
    const auto& v = j[key];
    if (!v.is_array() || static_cast<int>(v.size()) != n) {
        error = file + ": /" + key + ": expected a list of " + std::to_string(n) + " numbers";
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if (!v[i].is_number()) {
            error = file + ": /" + key + ": expected a list of numbers";
            return false;
        }
        out[i] = v[i].get<float>();
    }
    return true;
}

}  // namespace

void RegisterSpriteAssets(AssetStore& store, TextureResolver textures, const TextureStore& sizes,
                          TextureRows rows) {
    // The loader owns the resolver but holds `sizes` by reference, so that TextureStore must
    // outlive any loading through this store.
    store.RegisterLoader<Sprite>(
        [textures = std::move(textures), &sizes, rows](AssetStore& s, const std::string& key,
                                                       std::string& error) -> std::shared_ptr<const Sprite> {
            // Without a description, or without a "texture" entry in it, the sprite's key is
            // itself the texture key.
            std::string textureKey = key;
            nlohmann::json desc = nlohmann::json::object();
            const std::string file = key + ".sprite.json";
            std::string readError;
            if (auto text = s.ReadText(file, &readError)) {
                // With exceptions off, malformed text parses to a discarded value, which the
                // object test below rejects.
                desc = nlohmann::json::parse(*text, nullptr, false);
                if (!desc.is_object()) {
                    error = "content/" + file + ": not a JSON object";
                    return nullptr;
                }
                // Unknown keys are errors, so a misspelt "border" is reported instead of silently
                // ignored.
                for (const auto& [k, v] : desc.items()) {
                    if (k != "texture" && k != "rect" && k != "border" && k != "pixelsPerUnit") {
                        error = "content/" + file + ": /" + k + ": unknown key";
                        return nullptr;
                    }
                }
                if (desc.contains("texture")) {
                    if (!desc["texture"].is_string()) {
                        error = "content/" + file + ": /texture: expected a texture key";
                        return nullptr;
                    }
                    textureKey = desc["texture"].get<std::string>();
                }
            }
            TextureId id = textures(textureKey);
            if (id == kNoTexture) {
                error = "no texture \"" + textureKey + "\"";
                return nullptr;
            }
            glm::vec2 texSize(sizes.TextureSize(id));
            auto sprite = std::make_shared<Sprite>();
            sprite->texture = id;
            glm::vec4 rect(0, 0, texSize);
            if (!ReadNumbers(desc, "rect", &rect[0], 4, "content/" + file, error) ||
                !ReadNumbers(desc, "border", &sprite->border[0], 4, "content/" + file, error)) {
                return nullptr;
            }
            if (desc.contains("pixelsPerUnit")) {
                if (!desc["pixelsPerUnit"].is_number() || desc["pixelsPerUnit"].get<float>() <= 0) {
                    error = "content/" + file + ": /pixelsPerUnit: expected a number above 0";
                    return nullptr;
                }
                sprite->pixelsPerUnit = desc["pixelsPerUnit"].get<float>();
            }
            sprite->size = {rect.z, rect.w};
            // A texture without a size keeps the default 0 to 1 range, which avoids dividing by
            // zero.
            if (texSize.x > 0 && texSize.y > 0) {
                sprite->uvMin = glm::vec2(rect.x, rect.y) / texSize;
                sprite->uvMax = glm::vec2(rect.x + rect.z, rect.y + rect.w) / texSize;
                // Example: rect [0, 64, 96, 96] in a texture 256 high gives v from 0.25 to 0.625,
                // which becomes 0.75 to 0.375. The corners keep their meaning, so uvMin.y ends up
                // the larger.
                if (rows == TextureRows::TopFirst) {
                    sprite->uvMin.y = 1 - sprite->uvMin.y;
                    sprite->uvMax.y = 1 - sprite->uvMax.y;
                }
            }
            return sprite;
        });
}

}  // namespace eng
