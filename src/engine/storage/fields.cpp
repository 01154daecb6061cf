/*
 * Converts single field values between JSON and engine types, as the leaf step of the record
 * templates in the header, which call these overloads once per named field. Colours and sprites
 * read differently when tuned than when saved, so their readers ask the JsonReader for its dialect
 * first. Bad input ends in Fail, which does not return, so code after such a check may rely on it.
 */
#include "engine/storage/fields.h"

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/storage/resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace lochos {
namespace {

// The saved form of a colour. Having Fields makes it a Record, so the generic templates read and
// write it.
struct ColorBytes {
    ColorBytes(Color color)
        : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

    static std::uint8_t ToByte(float channel) {
        // Clamping first keeps the product within 0 to 255, so the cast cannot wrap: 1.5 is stored
        // as 255.
        return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255));
    }
    static float ToChannel(std::uint8_t byte) { return static_cast<float>(byte) / 255; }
    Color ToColor() const { return {ToChannel(r), ToChannel(g), ToChannel(b), ToChannel(a)}; }

    static void Fields(auto &self, auto &field) {
        field("r", self.r);
        field("g", self.g);
        field("b", self.b);
        field("a", self.a);
    }

    std::uint8_t r, g, b, a;
};

Color ReadHexColor(const JsonReader &json) {
    std::string text = json.Text();
    if (text.size() == std::string_view("#RRGGBB").size())
        text += "FF";
    std::uint32_t rgba = 0;
    const char *end = text.data() + text.size();
    // The length is tested first, so front() never sees an empty text. Parsing must reach the end,
    // or "#12G45678" would pass as 0x12.
    if (text.size() != std::string_view("#RRGGBBAA").size() || text.front() != '#' ||
        std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        json.Fail("expected #RRGGBB or #RRGGBBAA");
    return Color::Hex(rgba >> 8U, ColorBytes::ToChannel(static_cast<std::uint8_t>(rgba)));
}

} // namespace

void detail::RefuseUnknownKeys(const JsonReader &json, std::span<const std::string_view> known) {
    for (const std::string &key : json.Keys())
        if (std::ranges::find(known, key) == known.end())
            json.Find(key)->Fail(fmt::format("unknown key (known: {})", fmt::join(known, ", ")));
}

void detail::RefuseName(const JsonReader &json, std::span<const std::string_view> known) {
    json.Fail(fmt::format("\"{}\" is not one of {}", json.Text(), fmt::join(known, ", ")));
}

void ReadValue(const JsonReader &json, bool &value) { value = json.Bool(); }
void ReadValue(const JsonReader &json, float &value) { value = json.Float(); }
void ReadValue(const JsonReader &json, std::string &value) { value = json.Text(); }

void ReadValue(const JsonReader &json, Vec2 &value) {
    std::array<float, 2> pair{};
    ReadValue(json, pair);
    value = {pair[0], pair[1]};
}

void ReadValue(const JsonReader &json, Color &value) {
    if (json.IsTuning()) {
        value = ReadHexColor(json);
        return;
    }
    // Starts from the present colour, so a channel whose key is missing keeps its value, rounded
    // to a byte.
    ColorBytes bytes(value);
    ReadValue(json, bytes);
    value = bytes.ToColor();
}

void ReadValue(const JsonReader &json, Curve &value) {
    if (json.IsNumber()) {
        value = Curve(std::vector{Curve::Key{0, json.Float()}});
        return;
    }
    std::vector<Curve::Key> keys;
    for (const JsonReader &item : json.Items()) {
        Vec2 point;
        ReadValue(item, point);
        // Equal times pass: 0, 1, 1 is accepted, while 0, 2, 1 fails at the third key.
        if (!keys.empty() && point.x < keys.back().time)
            item.Fail("the keys of a curve must be in order of time");
        keys.push_back({point.x, point.y});
    }
    value = Curve(std::move(keys));
}

void ReadValue(const JsonReader &json, Sprite &value) {
    // A saved sprite leaves the field as it was.
    if (!json.IsTuning())
        return;
    value = Sprite::TryFind(json.Text());
    if (!value && !json.Text().empty())
        json.Fail(fmt::format("there is no sprite \"{}\"", json.Text()));
}

void ReadValue(const JsonReader &json, Template &value) {
    value = Resources::Get().FindTemplate(json.Text());
    if (!value && !json.Text().empty())
        json.Fail(fmt::format("there is no template \"{}\"", json.Text()));
}

void WriteValue(JsonWriter json, bool value) { json.SetBool(value); }
void WriteValue(JsonWriter json, float value) { json.SetFloat(value); }
void WriteValue(JsonWriter json, const std::string &value) { json.SetText(value); }
void WriteValue(JsonWriter json, const Color &value) {
    WriteValue(std::move(json), ColorBytes(value));
}
void WriteValue(JsonWriter json, const Sprite &value) { json.SetText(value ? value.Key() : ""); }

} // namespace lochos
