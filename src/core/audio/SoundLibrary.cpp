#include "core/audio/SoundLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Log.h"

namespace jiffy {

namespace {

using Json = nlohmann::json;

}  // namespace

SoundLibrary::SoundLibrary(std::vector<SoundEntry> entries) : entries_(std::move(entries)) {
    BuildIndex();
}

void SoundLibrary::BuildIndex() {
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        auto [it, added] = index_.emplace(entries_[i].name, static_cast<int>(i));
        if (!added)
            eng::Log::Error("sound library: the name '{}' is listed twice; the first stays", it->first);
    }
}

int SoundLibrary::IndexOf(std::string_view name) const {
    auto it = index_.find(std::string(name));
    if (it == index_.end()) {
        eng::Log::Error("sound library: no sound named '{}'", name);
        return -1;
    }
    return it->second;
}

const SoundEntry* SoundLibrary::Find(std::string_view name) const {
    int i = IndexOf(name);
    return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)];
}

std::shared_ptr<const SoundLibrary> SoundLibrary::Parse(std::string_view text, const std::string& file,
                                                        std::string& error) {
    Json j = Json::parse(text, nullptr, false);
    auto fail = [&](const std::string& where, const std::string& what) {
        error = file + ": " + where + ": " + what;
        return nullptr;
    };
    if (j.is_discarded()) return fail("/", "not valid JSON");
    if (!j.is_object() || !j.contains("sounds") || !j["sounds"].is_array()) {
        return fail("/", "expected an object with a list \"sounds\"");
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "sounds") return fail("/" + it.key(), "unknown field");
    }
    std::vector<SoundEntry> entries;
    const Json& sounds = j["sounds"];
    for (size_t i = 0; i < sounds.size(); ++i) {
        std::string where = "/sounds/" + std::to_string(i);
        const Json& s = sounds[i];
        if (!s.is_object()) return fail(where, "expected an object");
        SoundEntry e;
        for (auto it = s.begin(); it != s.end(); ++it) {
            const std::string& k = it.key();
            const Json& v = *it;
            std::string at = where + "/" + k;
            if (k == "name" || k == "clip") {
                if (!v.is_string() || v.get_ref<const std::string&>().empty())
                    return fail(at, "expected a text");
                (k == "name" ? e.name : e.clipKey) = v.get<std::string>();
            } else if (k == "loop") {
                if (!v.is_boolean()) return fail(at, "expected true or false");
                e.loop = v.get<bool>();
            } else if (k == "volume" || k == "loopStart" || k == "loopLength") {
                if (!v.is_number()) return fail(at, "expected a number");
                float f = v.get<float>();
                if (k == "volume") {
                    if (f < 0 || f > 1) return fail(at, "expected a volume from 0 to 1");
                    e.volume = f;
                } else {
                    if (f < 0) return fail(at, "expected seconds, not below 0");
                    (k == "loopStart" ? e.loopStart : e.loopLength) = f;
                }
            } else {
                return fail(at, "unknown field");
            }
        }
        if (e.name.empty()) return fail(where, "missing \"name\"");
        if (e.clipKey.empty()) return fail(where, "missing \"clip\"");
        entries.push_back(std::move(e));
    }
    return std::make_shared<SoundLibrary>(std::move(entries));
}

void SoundLibrary::RegisterLoader(eng::AssetStore& store) {
    store.RegisterLoader<SoundLibrary>([](eng::AssetStore& s, const std::string& key,
                                          std::string& error) -> std::shared_ptr<const SoundLibrary> {
        std::optional<std::string> text = s.ReadText(key + ".json", &error);
        if (!text) return nullptr;
        return Parse(*text, key + ".json", error);
    });
}

}  // namespace jiffy
