/*
 * Lays out UTF-8 text as positioned quads and keeps the results in a least-recently-used cache.
 * Get packs its inputs into a byte key and answers from the cache while the entry's quads still
 * match the atlas; otherwise it runs Build, which parses, picks a face per item, shapes runs,
 * breaks lines and places quads. The stages of Build share arrays indexed by item number, so a
 * character or sprite keeps one index from parsing to placement. Open must succeed before any text
 * appears. Calls share the shaping buffer, atlas and cache without locking, so they must not
 * overlap.
 */
#include "engine/text/TextEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/render/RenderTypes.h"
#include "engine/scene/Log.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontTable.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextMarkup.h"

namespace eng {

namespace {

// Counted in layouts, not bytes; Get drops the least recently used one beyond this.
constexpr size_t kLayoutCacheSize = 4096;
constexpr float kMaxRasterPixels = 256;  // larger text is drawn from 256-pixel glyphs, scaled up
// Float sums of the same widths can differ in their last digits; without slack, a box exactly as
// wide as its text could wrap the last word.
constexpr float kFit = 0.01f;            // slack when comparing widths, in layout units
// Both markers are negative so that they cannot meet an index into Impl::faces; Build tests for a
// real face with >= 0.
constexpr int kNoFace = -1;
constexpr int kSpriteFace = -2;

struct LanguageCodes {
    const char* shaping;
    const char* breaking;
};

// Han characters share code points across languages, so HarfBuzz gets the script subtag that lets
// a font choose its simplified or traditional forms. Line breaking gets plain "zh" for both.
LanguageCodes CodesOf(TextLanguage language) {
    switch (language) {
        case TextLanguage::Japanese:
            return {"ja", "ja"};
        case TextLanguage::English:
            return {"en", "en"};
        case TextLanguage::SimplifiedChinese:
            return {"zh-Hans", "zh"};
        case TextLanguage::TraditionalChinese:
            return {"zh-Hant", "zh"};
    }
    return {"en", "en"};
}

hb_unicode_general_category_t Category(char32_t cp) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), cp);
}

// A line feed is a control character, not a space separator, so it is tested by itself. No-break
// and ideographic spaces are separators and count as spaces here.
bool IsSpace(char32_t cp) {
    return cp == '\n' || Category(cp) == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR;
}

// Characters that belong to the one before them: marks, joiners and variation selectors.
bool Attaches(char32_t cp) {
    switch (Category(cp)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
            return true;
        default:
            return (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0100 && cp <= 0xE01EF);
    }
}

// Controls and format characters draw nothing when no font gives them a glyph.
bool Invisible(char32_t cp) {
    const auto c = Category(cp);
    return c == HB_UNICODE_GENERAL_CATEGORY_CONTROL || c == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

// Small kana and the prolonged sound mark may not start a line (strict kinsoku); the Unicode rules
// leave that to the implementation and libunibreak allows it.
bool ClosesUp(char32_t cp) {
    static constexpr char32_t kSmall[] = {0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083,
                                          0x3085, 0x3087, 0x308E, 0x3095, 0x3096, 0x30A1, 0x30A3,
                                          0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7,
                                          0x30EE, 0x30F5, 0x30F6, 0x30FC, 0xFF70};
    return std::find(std::begin(kSmall), std::end(kSmall), cp) != std::end(kSmall) ||
           (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xFF67 && cp <= 0xFF6F);
}

// Clamped before scaling, because a value outside 0..1 would not fit a byte. Rounding takes 0.5 to
// 127.5 and then to 128.
glm::u8vec4 ToBytes(glm::vec4 c) {
    const glm::vec4 v = glm::round(glm::clamp(c, 0.0f, 1.0f) * 255.0f);
    return glm::u8vec4(v);
}

// The item is the one that starts the glyph's cluster: a ligature of items 4 and 5 carries 4, and
// one item may own several glyphs.
struct ShapedGlyph {
    int face = kNoFace;  // kSpriteFace: an inline sprite, glyph holds its index
    uint32_t glyph = 0;
    int item = 0;
    float advance = 0, dx = 0, dy = 0;  // layout units
};

// The range is half-open and includes trailing spaces and the line feed, which width leaves out.
struct Line {
    int begin = 0, end = 0;  // items
    float width = 0;         // up to the last visible item
};

void AppendBytes(std::string& key, const void* data, size_t size) {
    key.append(static_cast<const char*>(data), size);
}

}  // namespace

// A face number is an index into faces. Chains and atlas entries both use these numbers, so the
// three have to be replaced together, as Open does.
struct TextEngine::Impl {
    explicit Impl(TextureStore& s) : store(s), atlas(s) {
        // A failed start leaves a null library, which Open reports as its error.
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
        // A function-local static, so libunibreak is set up once per process however many engines
        // are created.
        static const bool breakingReady = (init_linebreak(), true);
        (void)breakingReady;
    }
    ~Impl() {
        // The faces go first: FT_Done_FreeType also destroys the faces still open in the library,
        // so releasing them afterwards would touch freed memory.
        faces.clear();
        if (library) FT_Done_FreeType(library);
    }

    struct Sheet {
        InlineSpriteResolver resolver;
    };
    struct CacheEntry {
        std::string key;
        // Shared with the callers, so a layout that someone still holds outlives its eviction.
        std::shared_ptr<const TextLayout> layout;
        // The atlas generation the quads were made for. It has no meaning for an entry that was
        // only measured.
        uint32_t generation = 0;
    };

    TextureStore& store;
    GlyphAtlas atlas;
    FT_Library library = nullptr;
    TextLanguage language = TextLanguage::English;
    std::vector<std::unique_ptr<FontFace>> faces;
    std::map<std::string, std::vector<int>> chains;
    std::map<std::string, Sheet> sheets;
    std::set<std::string> unknownRolesLogged;
    bool unreadyLogged = false;
    std::list<CacheEntry> lru;
    // List iterators stay valid while other nodes come and go or a node is spliced to the front,
    // so the map can point straight into the list.
    std::unordered_map<std::string, std::list<CacheEntry>::iterator> cache;
    Stats stats;
    hb_buffer_t* buffer = hb_buffer_create();

    // Returns a reference into chains, good until the next Open. A role without a chain falls back
    // to "body" and is logged once, not on each layout.
    const std::vector<int>& ChainOf(const std::string& role) {
        auto it = chains.find(role);
        if (it != chains.end()) return it->second;
        if (unknownRolesLogged.insert(role).second)
            Log::Warning("No font role \"{}\"; drawing it with \"body\"", role);
        return chains.at("body");
    }

    // The map holds iterators into the list, so neither may be emptied without the other.
    void ClearCache() {
        lru.clear();
        cache.clear();
    }

    bool Open(const FontTable& table, TextLanguage language, std::string& error);
    std::shared_ptr<const TextLayout> Get(std::string_view text, const TextStyle& style, glm::vec2 box,
                                          float pixelScale, bool rasterise);
    TextLayout Build(std::string_view text, const TextStyle& style, glm::vec2 box, float pixelScale,
                     bool rasterise);
};

TextEngine::TextEngine(TextureStore& store) : impl_(std::make_unique<Impl>(store)) {}

TextEngine::~TextEngine() {
    hb_buffer_destroy(impl_->buffer);
}

bool TextEngine::Init(const FontTable& table, TextLanguage language, std::string& error) {
    if (impl_->Open(table, language, error)) return true;
    // Half a set of fonts would leave roles without "body" to fall back on.
    impl_->chains.clear();
    impl_->faces.clear();
    return false;
}

bool TextEngine::Impl::Open(const FontTable& table, TextLanguage language, std::string& error) {
    // The parameter named language hides the member, so members are reached through m.
    Impl& m = *this;
    m.ClearCache();
    m.atlas.Clear();  // glyphs are cached by face number, and the numbers are about to mean other faces
    m.chains.clear();
    m.faces.clear();
    m.language = language;
    if (!m.library) {
        error = "FreeType could not start";
        return false;
    }
    // Checked before any font is opened, since ChainOf and Ready both depend on this role.
    if (!table.Find("body", language)) {
        error = fmt::format("The font table has no \"body\" fonts for {}", LanguageName(language));
        return false;
    }
    // Shares a face between roles that name the same font. The Latin-only flag is part of the key,
    // so a file used both with and without that limit gets two faces.
    std::map<std::tuple<std::string, int, bool>, int> opened;
    for (const std::string& role : table.Roles()) {
        const FontTable::Chain* sources = table.Find(role, language);
        // A role with no fonts for this language gets no chain, and its text is drawn with "body"
        // by ChainOf.
        if (!sources) continue;
        std::vector<int> chain;
        std::string chosen;
        for (const FontSource& source : *sources) {
            ResolvedFont font;
            std::string why;
            const std::string name = source.file.empty() ? source.family : source.file;
            if (!FontTable::Resolve(source, font, why)) {
                if (source.optional) {
                    Log::Info("Optional font for \"{}\" ({}) skipped: {}", role, LanguageName(language), why);
                    continue;
                }
                error = fmt::format("No font for \"{}\" text in {}: {}", role, LanguageName(language), why);
                return false;
            }
            const auto key = std::make_tuple(font.file, font.faceIndex, source.latinOnly);
            auto it = opened.find(key);
            if (it == opened.end()) {
                auto face = FontFace::Open(m.library, font, why);
                if (!face) {
                    error =
                        fmt::format("No font for \"{}\" text in {}: {}", role, LanguageName(language), why);
                    return false;
                }
                // The number is taken before the push, so it is the index the new face is about to
                // get.
                it = opened.emplace(key, static_cast<int>(m.faces.size())).first;
                m.faces.push_back(std::move(face));
            }
            chain.push_back(it->second);
            chosen += fmt::format("{}{} ({}#{})", chosen.empty() ? "" : ", ", font.description, font.file,
                                  font.faceIndex);
        }
        // Reached when every source was optional and none resolved. Build calls front() on the
        // chain, so an empty one must not be stored.
        if (chain.empty()) {
            error = fmt::format("No font for \"{}\" text in {}", role, LanguageName(language));
            return false;
        }
        Log::Info("Fonts for \"{}\" text in {}: {}", role, LanguageName(language), chosen);
        m.chains[role] = std::move(chain);
    }
    return true;
}

bool TextEngine::Ready() const {
    return impl_->chains.count("body") > 0;
}

TextLanguage TextEngine::Language() const {
    return impl_->language;
}

// An empty resolver leaves the sheet registered but unusable: HasSpriteSheet says false and Build
// counts its tags as missing.
void TextEngine::SetSpriteSheet(const std::string& name, InlineSpriteResolver resolver) {
    impl_->sheets[name].resolver = std::move(resolver);
    impl_->ClearCache();
}

bool TextEngine::HasSpriteSheet(const std::string& name) const {
    auto it = impl_->sheets.find(name);
    return it != impl_->sheets.end() && it->second.resolver;
}

std::shared_ptr<const TextLayout> TextEngine::Layout(std::string_view text, const TextStyle& style,
                                                     glm::vec2 box, float pixelScale) {
    // A scale of zero or less becomes 1, which also keeps scale 0 in the cache key for
    // PreferredSize alone; a measured layout without quads can therefore never answer a Layout
    // call.
    return impl_->Get(text, style, box, pixelScale > 0 ? pixelScale : 1.0f, true);
}

glm::vec2 TextEngine::PreferredSize(std::string_view text, const TextStyle& style) {
    return impl_->Get(text, style, glm::vec2(0), 0, false)->preferredSize;
}

// The pointers belong to the engine and die with the next Init. An unknown role gives an empty
// list here, not the "body" chain.
std::vector<const FontFace*> TextEngine::Chain(const std::string& role) const {
    std::vector<const FontFace*> out;
    auto it = impl_->chains.find(role);
    if (it != impl_->chains.end())
        for (int id : it->second) out.push_back(impl_->faces[id].get());
    return out;
}

const GlyphAtlas& TextEngine::Atlas() const {
    return impl_->atlas;
}

const TextEngine::Stats& TextEngine::GetStats() const {
    return impl_->stats;
}

std::shared_ptr<const TextLayout> TextEngine::Impl::Get(std::string_view text, const TextStyle& style,
                                                        glm::vec2 box, float pixelScale, bool rasterise) {
    // Build needs at least one face for its metrics, so an engine without fonts returns an empty
    // layout, which is not cached, and logs the error once.
    if (chains.empty()) {
        if (!unreadyLogged) Log::Error("Text laid out without fonts: the text engine did not start");
        unreadyLogged = true;
        return std::make_shared<TextLayout>();
    }
    std::string key;
    key.reserve(text.size() + style.font.size() + style.sprites.size() + 96);
    key.append(text);
    // Without separators, text "ab" in font "c" and text "a" in font "bc" would run together into
    // one key.
    key += '\0';
    key += style.font;
    key += '\0';
    key += style.sprites;
    key += '\0';
    // Every style field that Build reads must be in the key, here or in the flags below, or a
    // change to it would return an old layout. Floats are compared as bytes, so 0.0 and -0.0
    // merely cost a second build.
    const float numbers[] = {style.size,      style.lineSpacing, style.characterSpacing, style.margins.x,
                             style.margins.y, style.margins.z,   style.margins.w,        style.color.r,
                             style.color.g,   style.color.b,     style.color.a,          box.x,
                             box.y,           pixelScale};
    AppendBytes(key, numbers, sizeof numbers);
    const uint8_t flags[] = {static_cast<uint8_t>(style.alignX), static_cast<uint8_t>(style.alignY),
                             static_cast<uint8_t>(style.wrap), static_cast<uint8_t>(style.literal)};
    AppendBytes(key, flags, sizeof flags);

    if (auto it = cache.find(key); it != cache.end()) {
        // Measured entries have no quads, so an atlas restart does not age them. A rasterised
        // entry from an older generation is dropped and built again.
        if (!rasterise || it->second->generation == atlas.Generation()) {
            lru.splice(lru.begin(), lru, it->second);
            ++stats.cacheHits;
            return it->second->layout;
        }
        // The list node goes first, because erasing the map entry destroys the iterator that leads
        // to it.
        lru.erase(it->second);
        cache.erase(it);
    }
    // Read before Build, since placing glyphs can restart the atlas. An entry stored with an older
    // number misses on the next Layout call.
    uint32_t generation = atlas.Generation();
    auto layout = std::make_shared<TextLayout>(Build(text, style, box, pixelScale, rasterise));
    if (rasterise && atlas.Generation() != generation) {
        // The atlas started over while this text was being placed: its first quads point at glyphs
        // that are gone. Once more, into the fresh atlas.
        generation = atlas.Generation();
        *layout = Build(text, style, box, pixelScale, rasterise);
    }
    ++stats.layoutsBuilt;
    lru.push_front({key, layout, generation});
    cache.emplace(std::move(key), lru.begin());
    if (lru.size() > kLayoutCacheSize) {
        // The key lives in the list node, so the map entry must be erased before the node is
        // popped.
        cache.erase(lru.back().key);
        lru.pop_back();
    }
    return layout;
}

TextLayout TextEngine::Impl::Build(std::string_view text, const TextStyle& style, glm::vec2 box,
                                   float pixelScale, bool rasterise) {
    TextLayout out;
    const std::vector<int>& chain = ChainOf(style.font);
    // The first face of the chain sets the line metrics for the whole text, so a fallback glyph
    // does not change the spacing of its line.
    FontFace& primary = *faces[chain.front()];
    const TextMarkup markup = TextMarkup::Parse(text, style.literal);
    const auto& items = markup.items;
    const int n = static_cast<int>(items.size());
    const float size = std::max(style.size, 0.0f);
    const float em = size / primary.UnitsPerEm();
    const float ascent = primary.Ascender() * em;
    const float descent = primary.Descender() * em;  // negative
    const float spacing = style.characterSpacing * size;
    const glm::vec4 margins = style.margins;

    // Inline sprites, one line high.
    std::vector<InlineSprite> sprites(markup.spriteNames.size());
    std::vector<bool> spriteFound(sprites.size(), false);
    if (!sprites.empty()) {
        auto sheet = sheets.find(style.sprites);
        for (size_t s = 0; s < sprites.size(); ++s) {
            // The short circuit keeps the resolver from being called when the sheet is unknown or
            // its resolver is empty.
            spriteFound[s] = sheet != sheets.end() && sheet->second.resolver &&
                             sheet->second.resolver(markup.spriteNames[s], sprites[s]);
            if (!spriteFound[s]) {
                ++out.missingSprites;
                Log::Info("No sprite \"{}\" in sprite sheet \"{}\"", markup.spriteNames[s], style.sprites);
            }
        }
    }

    // A face per item: the first of the chain that has the character.
    std::vector<int> faceOf(n, kNoFace);
    for (int i = 0; i < n; ++i) {
        const MarkupItem& item = items[i];
        if (item.sprite >= 0) {
            faceOf[i] = kSpriteFace;
            continue;
        }
        const char32_t cp = item.cp;
        if (cp == '\n') continue;
        const int previous = i > 0 && faceOf[i - 1] >= 0 ? faceOf[i - 1] : kNoFace;
        // A mark shaped in another run could not be positioned on its base, and a space from
        // another font would split the run. In a chain of a Latin and then a Japanese font, the
        // space between two kana stays with the Japanese face if it has one.
        if (previous != kNoFace && (Attaches(cp) || IsSpace(cp)) && faces[previous]->HasGlyph(cp)) {
            faceOf[i] = previous;
            continue;
        }
        for (int id : chain) {
            if (faces[id]->Covers(cp)) {
                faceOf[i] = id;
                break;
            }
        }
        if (faceOf[i] == kNoFace) {
            // Left without a face, the item is passed over by shaping: it gets no glyph and no
            // width, and is not counted as missing.
            if (Invisible(cp)) continue;
            if (Attaches(cp) && previous != kNoFace) {
                faceOf[i] = previous;
                continue;
            }
            ++out.missingGlyphs;
            faceOf[i] = chain.front();  // shapes to the font's missing-glyph box, so it shows
        }
    }

    // Shaping, in runs of one face and one script.
    std::vector<uint32_t> cps(n);
    for (int i = 0; i < n; ++i) cps[i] = items[i].cp;
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(n);
    const hb_language_t hbLanguage = hb_language_from_string(CodesOf(language).shaping, -1);
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(n, HB_SCRIPT_COMMON);
    hb_script_t running = HB_SCRIPT_COMMON;
    for (int i = 0; i < n; ++i) {
        const hb_script_t s = hb_unicode_script(unicode, cps[i]);
        // Common and inherited characters continue the script before them, so punctuation and
        // digits do not cut a run: in "かな、かな" the comma stays Hiragana.
        if (s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN) running = s;
        scripts[i] = running;
    }
    // Leading neutral characters take the script of what follows.
    for (int i = n - 2; i >= 0; --i)
        if (scripts[i] == HB_SCRIPT_COMMON) scripts[i] = scripts[i + 1];
    for (int i = 0; i < n;) {
        const int face = faceOf[i];
        if (face == kSpriteFace) {
            const int s = items[i].sprite;
            const float height = ascent - descent;
            // An unknown sprite still gets a glyph, with zero advance, so it keeps its place in
            // the text but draws nothing.
            glyphs.push_back({kSpriteFace, static_cast<uint32_t>(s), i,
                              spriteFound[s] ? height * std::max(sprites[s].aspect, 0.0f) : 0.0f, 0, 0});
            ++i;
            continue;
        }
        if (face == kNoFace) {
            ++i;
            continue;
        }
        // i + 1 starts the run, so each pass takes at least one item and the loop ends.
        int end = i + 1;
        while (end < n && faceOf[end] == face && scripts[end] == scripts[i]) ++end;
        FontFace& f = *faces[face];
        hb_buffer_clear_contents(buffer);
        // The whole text is passed with the run as a window, so HarfBuzz sees the characters
        // around it and numbers clusters from the start of the text. That is why a cluster can be
        // used as an item index below.
        hb_buffer_add_utf32(buffer, cps.data(), n, static_cast<unsigned>(i), end - i);
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, scripts[i] == HB_SCRIPT_COMMON ? HB_SCRIPT_LATIN : scripts[i]);
        hb_buffer_set_language(buffer, hbLanguage);
        hb_shape(f.Shaper(), buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        // Shaped positions are treated as font units: at size 36 with 1000 units per em, an
        // advance of 500 becomes 18 layout units.
        const float scale = size / f.UnitsPerEm();
        for (unsigned g = 0; g < count; ++g)
            glyphs.push_back({face, info[g].codepoint, static_cast<int>(info[g].cluster),
                              pos[g].x_advance * scale, pos[g].x_offset * scale, pos[g].y_offset * scale});
        i = end;
    }
    // Glyphs come out in item order (left to right only); index the first glyph of each item.
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [](const ShapedGlyph& a, const ShapedGlyph& b) { return a.item < b.item; });
    std::vector<float> width(n, 0);
    std::vector<bool> visible(n, false);  // an item that starts a cluster and is not a space
    for (const ShapedGlyph& g : glyphs) width[g.item] += g.advance;
    {
        std::vector<bool> startsCluster(n, false);
        for (const ShapedGlyph& g : glyphs) startsCluster[g.item] = true;
        for (int i = 0; i < n; ++i) {
            if (!startsCluster[i]) continue;
            // Spacing goes on once per cluster, so a ligature or a letter with its marks is not
            // pulled apart. Line widths take the last one off again.
            width[i] += spacing;
            visible[i] = !IsSpace(items[i].cp);
        }
    }

    // Line breaking.
    std::vector<char> breaks(n, LINEBREAK_NOBREAK);
    // breaks[i] describes the gap after item i. Sprites take part as U+FFFC, the object
    // replacement character.
    if (n > 0) set_linebreaks_utf32(cps.data(), n, CodesOf(language).breaking, breaks.data());
    for (int i = 0; i + 1 < n; ++i)
        if (breaks[i] == LINEBREAK_ALLOWBREAK && ClosesUp(cps[i + 1])) breaks[i] = LINEBREAK_NOBREAK;
    float available = box.x - margins.x - margins.z;
    // Without a box width there is no limit to fill, so only line feeds end lines.
    const bool wrapping = style.wrap && box.x > 0;

    // Splits items into lines, filling each up to `limit` when wrapping.
    auto breakLines = [&](bool wrap, float limit) {
        std::vector<Line> lines;
        Line line;
        float pen = 0;  // width of the line so far, trailing spaces included
        bool hasInk = false;
        // Ends the current line before item `end` and starts the next one there, so lines cover
        // the items without gaps.
        auto close = [&](int end) {
            line.end = end;
            lines.push_back(line);
            line = Line{end, end, 0};
            pen = 0;
            hasInk = false;
        };
        auto add = [&](int k) {
            pen += width[k];
            if (visible[k]) {
                line.width = pen - spacing;
                hasInk = true;
            }
        };
        // Each pass takes one unbreakable segment, items i to j. A line feed alone makes an empty
        // line, so "a", two feeds and "b" give three lines.
        for (int i = 0; i < n;) {
            int j = i;
            while (j < n - 1 && breaks[j] != LINEBREAK_MUSTBREAK && breaks[j] != LINEBREAK_ALLOWBREAK) ++j;
            // The segment's width up to its last visible item: trailing spaces may hang past the edge.
            float ink = 0, run = 0;
            for (int k = i; k <= j; ++k) {
                run += width[k];
                if (visible[k]) ink = run - spacing;
            }
            // With a limit of 100, a pen at 70 and a next word of 40, 110 is too wide and the word
            // starts a new line. A line without ink is never closed here, so no empty line appears
            // before a long word.
            if (wrap && hasInk && ink > 0 && pen + ink > limit + kFit) close(i);
            if (wrap && !hasInk && ink > limit + kFit) {
                // Nothing to break at: break between clusters, keeping at least one per line.
                for (int k = i; k <= j; ++k) {
                    // Only a visible item may start the new line, and such an item begins a
                    // cluster, so clusters stay whole. With a limit of 100 and clusters 30 wide,
                    // three fit (90) and the fourth moves down.
                    if (hasInk && visible[k] && pen + width[k] - spacing > limit + kFit) close(k);
                    add(k);
                }
            } else {
                for (int k = i; k <= j; ++k) add(k);
            }
            if (breaks[j] == LINEBREAK_MUSTBREAK || j == n - 1) close(j + 1);
            i = j + 1;
        }
        return lines;
    };

    const std::vector<Line> unwrapped = breakLines(false, 0);
    const std::vector<Line> lines = wrapping ? breakLines(true, available) : unwrapped;
    float widest = 0, widestUnwrapped = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    for (const Line& l : unwrapped) widestUnwrapped = std::max(widestUnwrapped, l.width);

    // Baseline to baseline, line gap included, while blockHeight leaves the gap off the last line.
    // With ascent 16, descent -4, gap 2 and no extra spacing, three lines take 20 + 2 * 22 = 64.
    const float lineAdvance =
        (primary.Ascender() - primary.Descender() + primary.LineGap()) * em + style.lineSpacing * size;
    auto blockHeight = [&](size_t count) {
        return count == 0 ? 0.0f : (ascent - descent) + static_cast<float>(count - 1) * lineAdvance;
    };
    const float height = blockHeight(lines.size());
    out.lineCount = static_cast<int>(lines.size());
    out.usedSize = {widest, height};
    out.preferredSize = {widestUnwrapped + margins.x + margins.z, height + margins.y + margins.w};
    const float availableHeight = box.y - margins.y - margins.w;
    out.overflows =
        (box.x > 0 && widest > available + kFit) || (box.y > 0 && height > availableHeight + kFit);
    // Measuring stops here, before the atlas is touched. Empty text also leaves here, with zero
    // lines and a preferred size of just the margins.
    if (!rasterise || lines.empty()) return out;

    // Placement.
    if (box.x <= 0) available = widest;
    // The top edge of the block, with y up. For a middle-aligned block 20 high in a box of 100
    // without margins it is 60, so the block spans 40 to 60.
    float top = box.y - margins.y;
    if (style.alignY == TextAlignY::Middle)
        top = margins.w + (availableHeight + height) * 0.5f;
    else if (style.alignY == TextAlignY::Bottom)
        top = margins.w + height;
    if (box.y <= 0) top = height + margins.w;

    // At size 400 and scale 1 the glyphs are rasterised at 256 pixels and glyphScale is 1.5625; at
    // size 36 and scale 1.5 they are rasterised at 54 and glyphScale is 1.
    const float rasterPixels = std::clamp(size * pixelScale, 1.0f, kMaxRasterPixels);
    // The exact size (FreeType takes 1/64 pixels), so that bitmaps map one texel to one pixel; only
    // text above the raster limit is scaled up.
    const int pixelSize64 = static_cast<int>(std::lround(rasterPixels * 64));
    const float glyphScale = std::max(1.0f, size * pixelScale / rasterPixels);
    const glm::u8vec4 color = ToBytes(style.color);
    // White leaves the sprite's own colours alone; only the text's alpha carries over, so sprites
    // fade with the text.
    const glm::u8vec4 spriteColor(255, 255, 255, color.a);
    out.quads.reserve(glyphs.size());

    // Never reset between lines: glyphs are sorted by item and lines follow each other in item
    // order, so one pass serves them all.
    size_t g = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float x = margins.x;
        if (style.alignX == TextAlignX::Center)
            x += (available - line.width) * 0.5f;
        else if (style.alignX == TextAlignX::Right)
            x += available - line.width;
        const float baseline = top - ascent - static_cast<float>(li) * lineAdvance;
        // Rounded once per line, so that all its glyphs stand on the same pixel row.
        const float baselinePixels = std::round(baseline * pixelScale);
        TextLine info;
        info.firstQuad = static_cast<int>(out.quads.size());
        info.baseline = baseline;
        info.left = x;
        info.width = line.width;
        while (g < glyphs.size() && glyphs[g].item < line.begin) ++g;
        int item = line.begin;
        // Moves by the same item widths that breakLines summed, so placed text matches the
        // measured line width.
        float pen = x;
        for (; g < glyphs.size() && glyphs[g].item < line.end; ++g) {
            const ShapedGlyph& sg = glyphs[g];
            while (item < sg.item) pen += width[item++];  // items without glyphs of their own
            const float origin = pen;
            // Several glyphs of one item sit side by side.
            float within = 0;
            for (size_t h = g; h > 0 && glyphs[h - 1].item == sg.item; --h) within += glyphs[h - 1].advance;
            if (sg.face == kSpriteFace) {
                const int s = static_cast<int>(sg.glyph);
                if (spriteFound[s]) {
                    GlyphQuad q;
                    q.min = {origin, baseline + descent};
                    q.max = {origin + sg.advance, baseline + ascent};
                    q.uvMin = sprites[s].uvMin;
                    q.uvMax = sprites[s].uvMax;
                    q.texture = sprites[s].texture;
                    q.coverage = false;
                    q.color = spriteColor;
                    out.quads.push_back(q);
                }
                continue;
            }
            // Spaces need no quad and take no room in the atlas; their width still reaches the pen
            // when a later item is placed.
            if (!visible[sg.item] && IsSpace(items[sg.item].cp)) continue;
            // Copied: placing a glyph may restart the atlas and drop the entries.
            const AtlasGlyph a = atlas.Get(*faces[sg.face], sg.face, sg.glyph, pixelSize64);
            // Skipping a glyph leaves the pen alone, since it advances by item widths, so the
            // glyphs after it keep their places.
            if (!a.valid || a.texture == kNoTexture) continue;
            const glm::vec2 originPixels{std::round((origin + within + sg.dx) * pixelScale),
                                         baselinePixels + std::round(sg.dy * pixelScale)};
            GlyphQuad q;
            // Rounded in pixels and only then divided back to layout units, so the corner falls on
            // a whole pixel at any scale.
            q.min = glm::round(originPixels + glm::vec2(a.offset) * glyphScale) / pixelScale;
            q.max = q.min + glm::vec2(a.size) * glyphScale / pixelScale;
            q.uvMin = a.uvMin;
            q.uvMax = a.uvMax;
            q.texture = a.texture;
            q.coverage = true;
            q.color = color;
            out.quads.push_back(q);
        }
        // Counted from the quads actually added, so skipped glyphs leave no holes and an empty
        // line gets 0.
        info.quadCount = static_cast<int>(out.quads.size()) - info.firstQuad;
        out.lines.push_back(info);
    }
    return out;
}

}  // namespace eng
