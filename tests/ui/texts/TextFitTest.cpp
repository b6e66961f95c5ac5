// The text table against what reads it, the fonts and the screens, in all four languages:
// - every key that content or code names has a text, and every text has all four languages;
// - every character of every text is drawn by a font of its language's chains (the fonts' own cmaps);
// - on a tour of every screen at 1280x800 (and 1280x720), no label's text overflows its rectangle,
//   neither as shown nor with the longest text of its family in its place (the longest stage name in
//   a stage tile, the longest goal name in a goal row, ...).
// With JIFFY_TEXT_PICTURES set, the tour also leaves a picture of every stop in test-output/texts/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/flow/GameRig.h"
#include "core/text/LocalizationTableAsset.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontTable.h"
#include "engine/text/MemoryTextureStore.h"
#include "engine/text/TextEngine.h"
#include "engine/text/Utf8.h"
#include "save/data/SaveData.h"
#include "ui/framework/LocalizedText.h"
#include "ui/messages/MessageQueuePanel.h"
#include "ui/messages/MessageWindow.h"

namespace jiffy {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = JIFFY_SOURCE_DIR;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const LocalizationTableAsset& Table() {
    static const LocalizationTableAsset table = [] {
        LocalizationTableAsset t;
        ContentErrors errors;
        LoadLocalizationTable(
            [](const std::string& key) -> std::optional<std::string> {
                const fs::path path = kSource / "content" / key;
                if (!fs::is_regular_file(path)) return std::nullopt;
                return ReadFile(path);
            },
            t, errors);
        t.BuildIndex();
        return t;
    }();
    return table;
}

std::string Lines(const std::set<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

// Every value of a "key" field that names a text: LocalizedText components and overrides of them.
void KeysInJson(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        const bool localized = j.contains("type") && j["type"] == "LocalizedText";
        for (const auto& [name, value] : j.items()) {
            const bool keyField =
                (localized && name == "key") || (name.size() > 18 && name.ends_with("LocalizedText.key"));
            if (keyField && value.is_string()) out.push_back(value.get<std::string>());
            KeysInJson(value, out);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) KeysInJson(v, out);
    }
}

TEST(TextTable, EveryKeyThatContentOrCodeNamesHasEveryLanguage) {
    const LocalizationTableAsset& table = Table();
    ASSERT_GT(table.entries.size(), 1000u);
    std::set<std::string> faults;
    std::set<std::string> prefixes;  // the first segment of every key: "menu", "stage", ...
    for (const LocalizationEntry& e : table.entries) {
        prefixes.insert(e.key.substr(0, e.key.find('.')));
        for (int l = 0; l < kLanguageCount; ++l)
            if (e.texts[l].empty())
                faults.insert(e.key + " has no " + std::string(LanguageCode(static_cast<Language>(l))));
    }
    const auto known = [&](const std::string& key) {
        if (table.Lookup(key)) return true;
        // A key built from a stem and a number or a name ("world.name" + "3") names its family.
        return std::any_of(table.entries.begin(), table.entries.end(),
                           [&](const LocalizationEntry& e) { return e.key.starts_with(key); });
    };

    for (const auto& f : fs::recursive_directory_iterator(kSource / "content")) {
        if (f.path().extension() != ".json") continue;
        const auto json = nlohmann::json::parse(ReadFile(f.path()), nullptr, false);
        std::vector<std::string> keys;
        KeysInJson(json, keys);
        for (const std::string& key : keys)
            if (!table.Lookup(key))
                faults.insert(fs::relative(f.path(), kSource).string() + " names the missing text " + key);
    }

    // Keys in code: the literals given to a constant or field whose name says it holds a text key
    // (kTitleKey, kTabKeys[] = {...}, nameKey = ...), and the literals handed to Localize itself.
    const std::regex declared(R"re(\b\w*Keys?\w*\s*(\[\w*\])?\s*(=|\{)\s*([^;]*);)re");
    const std::regex localized(R"re(Localize\(\s*("[^"]*"))re");
    const std::regex literal(R"re("([a-z][a-z0-9_]*(\.[a-z0-9_]+)+)")re");
    int seen = 0;
    for (const auto& f : fs::recursive_directory_iterator(kSource / "src")) {
        const auto ext = f.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string code = ReadFile(f.path());
        std::vector<std::string> spans;
        for (std::sregex_iterator m(code.begin(), code.end(), declared), end; m != end; ++m)
            spans.push_back((*m)[3]);
        for (std::sregex_iterator m(code.begin(), code.end(), localized), end; m != end; ++m)
            spans.push_back((*m)[1]);
        for (const std::string& span : spans) {
            for (std::sregex_iterator m(span.begin(), span.end(), literal), end; m != end; ++m) {
                const std::string key = (*m)[1];
                if (!prefixes.count(key.substr(0, key.find('.')))) continue;
                ++seen;
                if (!known(key))
                    faults.insert(fs::relative(f.path(), kSource).string() + " names the missing text " +
                                  key);
            }
        }
    }
    EXPECT_GT(seen, 100);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// Characters that draw nothing and need no glyph: controls, spaces and format characters.
bool NeedsNoGlyph(char32_t cp) {
    return cp < 0x20 || cp == 0x20 || cp == 0xA0 || cp == 0x3000 || (cp >= 0x200B && cp <= 0x200F) ||
           cp == 0x2060 || (cp >= 0xFE00 && cp <= 0xFE0F);
}

// A text as the font sees it: tokens ({nl}, {confirm}, {0}) and tags (<sprite name=...>) taken out.
std::string Drawn(const std::string& text) {
    static const std::regex tokens(R"(\{[^}]*\}|<[^>]*>)");
    return std::regex_replace(text, tokens, " ");
}

TEST(TextTable, EveryCharacterHasAGlyphInItsLanguagesFonts) {
    const LocalizationTableAsset& table = Table();
    testing_text::MemoryTextureStore store;
    eng::TextEngine engine(store);
    const eng::FontTable fonts = eng::FontTable::Standard();
    std::set<std::string> faults;
    for (int l = 0; l < kLanguageCount; ++l) {
        std::string error;
        ASSERT_TRUE(engine.Init(fonts, static_cast<eng::TextLanguage>(l), error)) << error;
        for (const std::string& role : fonts.Roles()) {
            const std::vector<const eng::FontFace*> chain = engine.Chain(role);
            ASSERT_FALSE(chain.empty()) << role;
            for (const LocalizationEntry& e : table.entries) {
                for (char32_t cp : eng::DecodeUtf8(Drawn(e.texts[l]))) {
                    if (NeedsNoGlyph(cp)) continue;
                    if (std::none_of(chain.begin(), chain.end(),
                                     [cp](const eng::FontFace* f) { return f->Covers(cp); })) {
                        std::string ch;
                        eng::AppendUtf8(ch, cp);
                        faults.insert(fmt::format("{} ({}, {}): U+{:04X} {}", e.key,
                                                  LanguageCode(static_cast<Language>(l)), role,
                                                  static_cast<uint32_t>(cp), ch));
                    }
                }
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// ---- Overflow, on a tour of the screens.

struct Tour {
    const char* language;  // store language name
    glm::ivec2 size;
    const char* name;
};

void PrintTo(const Tour& t, std::ostream* os) {
    *os << t.name;
}

// The family of a key: its numbers taken out, and the world of a stage name too, since every world's
// names share one tile ("stage.board.012" -> "stage.*.#", "collection.goal.3.name" ->
// "collection.goal.#.name"). Keys without a number have no family.
std::string FamilyOf(const std::string& key) {
    static const std::regex digits("[0-9]+");
    std::string family = std::regex_replace(key, digits, "#");
    if (family == key) return "";
    static const std::regex stage(R"(^stage\.[a-z]+\.#$)");
    if (std::regex_match(family, stage)) return "stage.*.#";
    return family;
}

// Shown to the player: not scaled to nothing and not faded out by a group, up to the root. Views that
// are not on screen stay active at scale 0.
bool OnScreen(const eng::GameObject& object) {
    for (const eng::GameObject* o = &object; o; o = o->Parent()) {
        const glm::vec3 scale = o->GetTransform().LocalScale();
        if (scale.x == 0 || scale.y == 0) return false;
        if (const auto* group = o->GetComponent<eng::CanvasGroup>(); group && group->alpha <= 0.01f)
            return false;
    }
    return true;
}

// Texts that scroll through a window of their own by design: the bottom bar's hint line.
bool Scrolls(const eng::GameObject& object) {
    return object.Path().find("Ticker/Hint/") != std::string::npos;
}

class TextFit : public ::testing::TestWithParam<Tour> {
protected:
    void SetUp() override {
        const Tour& t = GetParam();
        folder_ = std::make_unique<test::DataFolder>(std::string("text-fit-") + t.name);
        rig_ = std::make_unique<test::GameRig>(folder_->path, t.language, nullptr, t.size);
        // The texts as this language shows them, and the members of each family.
        for (const LocalizationEntry& e : Table().entries) {
            const std::string shown = GameManager::Localize(e.key);
            if (shown.empty()) continue;
            keyOf_.emplace(shown, e.key);
            const std::string family = FamilyOf(e.key);
            if (!family.empty()) families_[family].push_back(shown);
        }
        // Pictures of every stop cost a drawn frame each; asked for when a person will look at them.
        draws_ = std::getenv("JIFFY_TEXT_PICTURES") != nullptr;
        out_ = fs::path(JIFFY_TEST_OUTPUT) / "texts";
        if (draws_) fs::create_directories(out_);
    }
    void TearDown() override {
        rig_.reset();
        folder_.reset();
    }

    // Every label on screen now: its text and its family's longest must fit its rectangle.
    void Check(const std::string& stop) {
        ++stops_;
        std::vector<eng::Text*> texts;
        for (const auto& scene : rig_->World().Scenes())
            for (const auto& root : scene->Roots()) root->GetComponentsInChildren(texts, false);
        for (eng::Text* text : texts) {
            if (!text->Enabled() || text->text.empty() || text->color.a <= 0.01f) continue;
            if (!OnScreen(text->Object()) || Scrolls(text->Object())) continue;
            if (text->Object().GetComponent<LocalizedText>() == nullptr && text->literal) continue;
            const glm::vec2 box = text->LocalRect().size;
            if (box.x <= 0 || box.y <= 0) continue;
            ++labels_;
            const auto fault = [&](const std::string& shown, const char* what) {
                faults_.emplace(fmt::format("{} \"{}\" {} its {:.0f}x{:.0f} box", text->Object().Path(),
                                            shown, what, box.x, box.y),
                                stop);
            };
            const eng::TextLayout& layout = text->Layout();
            if (layout.overflows) fault(text->text, "overflows");
            if (layout.missingGlyphs > 0) fault(text->text, "misses glyphs in");
            auto key = keyOf_.find(text->text);
            if (key == keyOf_.end()) continue;
            auto family = families_.find(FamilyOf(key->second));
            if (family == families_.end()) continue;
            const std::string shown = text->text;
            for (const std::string& other : family->second) {
                text->SetText(other);
                if (text->Layout().overflows) fault(other, "(of its family) overflows");
            }
            text->SetText(shown);
            text->Layout();
        }
    }

    void Picture(const std::string& stop) {
        if (!draws_) return;
        rig_->Host().Frame(test::GameRig::kFrame, true);
        std::string error;
        rig_->Host().Screenshot((out_ / (std::string(GetParam().name) + "_" + stop + ".png")).string(),
                                error);
    }

    eng::GameObject* Popup() {
        for (const auto& scene : rig_->World().Scenes())
            for (const auto& root : scene->Roots())
                if (root->Name() == "UiRoot")
                    if (eng::GameObject* o = root->FindChild("Popup");
                        o && o->ActiveInHierarchy() && OnScreen(*o))
                        return o;
        return nullptr;
    }

    // Checks each message and notice a screen put up as it comes up, then closes it.
    void Messages(const std::string& stop) {
        int shown = 0;
        for (int i = 0; i < 1200; ++i) {
            auto* panel = rig_->Find<MessageQueuePanel>();
            MessageWindow* w = panel ? panel->CurrentWindow() : nullptr;
            const bool waiting = (w && !w->done) || (!panel && Popup());
            if (!panel && !waiting) return;
            if (waiting && rig_->World().GetTime().frameCount % 30 == 0) {
                const std::string name = stop + "_message_" + std::to_string(++shown);
                Check(name);
                Picture(name);
                rig_->Tap("Return");
            } else {
                rig_->Frame();
            }
        }
    }

    void Enter(SceneId id, const std::string& stop) {
        GameServices::RequestScene(id);
        const bool entered = rig_->Until([&] {
            if (rig_->Find<MessageQueuePanel>()) Messages(stop);
            return rig_->Scene() == static_cast<int>(id) && GameServices::IsFadeSettled();
        });
        ASSERT_TRUE(entered) << stop;
        rig_->Seconds(1.0f);
        Messages(stop);
        Check(stop);
        Picture(stop);
    }

    // Steps through a screen's lists, tabs and pages with keys that never leave it.
    void Browse(const std::string& stop, const std::vector<std::string>& keys) {
        int n = 0;
        for (const std::string& key : keys) {
            rig_->Tap(key);
            rig_->Seconds(0.4f);
            Messages(stop);
            Check(stop + "_" + std::to_string(++n));
        }
        Picture(stop + "_browsed");
    }

    std::unique_ptr<test::DataFolder> folder_;
    std::unique_ptr<test::GameRig> rig_;
    std::multimap<std::string, std::string> keyOf_;
    std::map<std::string, std::vector<std::string>> families_;
    std::map<std::string, std::string> faults_;  // the fault, and the first stop it was seen at
    fs::path out_;
    bool draws_ = false;
    int stops_ = 0, labels_ = 0;
};

TEST_P(TextFit, NoLabelOfAnyScreenOverflows) {
    ASSERT_TRUE(rig_->Until([&] { return rig_->Scene() == static_cast<int>(SceneId::Title); }, 120));
    rig_->Seconds(1.0f);
    Check("title");

    // Enough progress that the menus show their lists full: worlds open, stages cleared, goals met.
    SaveData& save = *GameServices::GetSaveData();
    for (int id = 0; id < 12; ++id) save.SetCollectionBit(id, true);

    Enter(SceneId::MainMenu, "main_menu");
    Browse("main_menu", {"Down", "Down", "Down", "Down", "Down", "Down"});
    Enter(SceneId::WorldSelect, "worlds");
    Browse("worlds", {"Right", "Right", "Right", "Right", "Right"});
    rig_->Tap("Return");
    ASSERT_TRUE(rig_->Until([&] { return rig_->Scene() == static_cast<int>(SceneId::StageSelect); }));
    rig_->Seconds(1.5f);
    Messages("stages");
    Check("stages");
    Picture("stages");
    Browse("stages", {"Right", "Down", "Right"});
    Enter(SceneId::RunSelect, "run_select");
    Browse("run_select", {"Down", "Right", "Down", "Right"});
    Enter(SceneId::Options, "options");
    Browse("options",
           {"Down", "Down", "Down", "Down", "E", "Down", "E", "Right", "Right", "Right", "Right", "Right"});
    Enter(SceneId::Records, "records");
    Browse("records", {"Down", "Right", "E", "Down", "E"});
    Enter(SceneId::Collection, "collection");
    Browse("collection", {"Down", "Down", "Down", "E", "Down", "E"});
    Enter(SceneId::PlayerCard, "player_card");
    Browse("player_card", {"Down", "Right", "Down", "Return", "Down", "Escape"});
    Enter(SceneId::DailyDraw, "draw");

    // A stage of each kind, its HUD and its pause menu.
    for (const char* kind : {"walkers", "board", "blocks", "course", "amounts", "units"}) {
        std::string error;
        ASSERT_TRUE(EnterStage(rig_->Host(), kind, 1, error)) << error;
        rig_->Seconds(1.5f);
        Check(std::string("stage_") + kind);
        Picture(std::string("stage_") + kind);
        rig_->Tap("P");
        rig_->Seconds(0.6f);
        Check(std::string("pause_") + kind);
        Picture(std::string("pause_") + kind);
        rig_->Tap("P");
        rig_->Seconds(0.3f);
    }

    EXPECT_GT(labels_, 500);
    std::set<std::string> lines;
    for (const auto& [fault, stop] : faults_) lines.insert(stop + ": " + fault);
    EXPECT_TRUE(faults_.empty()) << faults_.size() << " labels do not fit:" << Lines(lines);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
                         ::testing::Values(Tour{"japanese", {1280, 800}, "ja_1280x800"},
                                           Tour{"english", {1280, 800}, "en_1280x800"},
                                           Tour{"schinese", {1280, 800}, "zh_hans_1280x800"},
                                           Tour{"tchinese", {1280, 800}, "zh_hant_1280x800"},
                                           Tour{"japanese", {1280, 720}, "ja_1280x720"},
                                           Tour{"english", {1280, 720}, "en_1280x720"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jiffy
