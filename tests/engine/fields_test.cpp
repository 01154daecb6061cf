/*
 * Checks two ways of filling structs through their static Fields function: saved JSON, by way of
 * ToJson and FromJson, and tuning text, by way of JsonReader and ReadValue. The saved form stores
 * an enum as its number and skips unknown keys, whereas tuning text spells the enum's name and
 * refuses a key it does not know. Both report bad input by throwing JsonError.
 */
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/render/sprite.h"
#include "engine/storage/tuning.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Metal { BRONZE = 3, IRON = 7 };
constexpr auto EnumNames(Metal) {
    return std::array{EnumName{Metal::BRONZE, "BRONZE"}, EnumName{Metal::IRON, "IRON"}};
}

struct Blade {
    float length = 0.4F;
    Metal metal = Metal::BRONZE;
    std::uint8_t notches = 0;

    // One list of fields serves both writing and reading. The order of the calls is the order of
    // the keys in the saved text.
    static void Fields(auto &self, auto &field) {
        field("length", self.length);
        field("metal", self.metal);
        field("notches", self.notches);
    }
    // Judges the blade as a whole after its fields are in, so length 0 is reported at a.blades[0]
    // and not at a.blades[0].length.
    void AfterRead() const { Check(length > 0, "a blade has a length"); }
};

struct Smithy {
    std::vector<Blade> blades;
    Color glow;
    Vec2 place;
    Curve heat;
    Sprite sign;

    static void Fields(auto &self, auto &field) {
        field("blades", self.blades);
        field("glow", self.glow);
        field("place", self.place);
        field("heat", self.heat);
        field("sign", self.sign);
    }
};

Named<Smithy> Tune(std::string_view text) {
    Named<Smithy> smithies;
    ReadValue(JsonReader::Parse(text, "town.json", JsonReader::Dialect::Tuning), smithies);
    return smithies;
}

TEST(Fields, SavedFormIsInOrderAndToleratesMissingAndUnknownKeys) {
    EXPECT_EQ(ToJson(Blade{}), R"({"length":0.4,"metal":3,"notches":0})");

    Blade blade;
    // Length is absent and keeps its default; "later" is unknown and is skipped together with its
    // array.
    FromJson(R"({"later":[1],"metal":7})", "blade", blade);
    EXPECT_EQ(blade.metal, Metal::IRON);
    EXPECT_EQ(blade.length, 0.4F);

    // Written digits must bring back the identical float. 6.9999995F is the float just below 7, so
    // printing six digits would turn it into 7.
    for (const float length : {1.0F / 3, 16777216.0F, 1e-20F, 6.9999995F}) {
        FromJson(ToJson(Blade{length}), "blade", blade);
        EXPECT_EQ(blade.length, length);
    }
}

TEST(Fields, RefusesImpossibleSavedTexts) {
    // The nesting sits under an unknown key, so even skipping a value must refuse 100,000 levels.
    const std::string deep =
        R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + '}';
    // 1e300 fits a double but not a float, and 4 lies between the two valid metals.
    // 18446744073709551615 is 2^64 - 1, which a plain cast to eight bits would turn into 255.
    for (const std::string &text : std::vector<std::string>{
             "", "[]", "null", R"({"length":"1"})", R"({"length":1e300})", R"({"length":1e999})",
             R"({"metal":4})", R"({"notches":256})", R"({"notches":-1})", R"({"notches":1.5})",
             R"({"notches":18446744073709551615})", deep, "{}" + std::string(1'000'000, ' ')}) {
        Blade blade;
        EXPECT_THROW(FromJson(text, "blade", blade), JsonError) << text.substr(0, 40);
    }
}

TEST(Tuning, ReadsEachKindOfValueInTheOrderWritten) {
    const test::TestApp app;
    // Alpha 33 is hexadecimal for 51, and 51 / 255 = 0.2. Heat is given once as points, 15 halfway
    // from 10 to 20, and once as a bare number, which holds at every time asked for.
    const auto town = Tune(R"({"west": {"blades": [{"metal": "IRON"}], "glow": "#FF000033",
        "place": [1, -2], "heat": [[0, 10], [1, 20]], "sign": "icons/bag"}, "east": {"heat": 4}})");

    ASSERT_EQ(town.size(), 2U);
    const auto &[name, west] = town.front();
    EXPECT_EQ(name, "west");
    EXPECT_EQ(west.blades.at(0).metal, Metal::IRON);
    EXPECT_EQ(west.glow, (Color{1, 0, 0, 0.2F}));
    EXPECT_EQ(west.place, (Vec2{1, -2}));
    EXPECT_EQ(west.heat.Evaluate(0.5F), 15);
    EXPECT_EQ(west.sign.Key(), "icons/bag");
    EXPECT_EQ(town.back().second.heat.Evaluate(9), 4);
}

TEST(Tuning, ErrorsNameTheFileAndTheKey) {
    const test::TestApp app;
    for (const auto &[text, message] : std::vector<std::pair<const char *, const char *>>{
             {R"({"a": {"blades": [{}, {"lenght": 1}]}})",
              "town.json: a.blades[1].lenght: unknown"},
             {R"({"a": {"blades": [{"metal": "TIN"}]}})",
              "metal: \"TIN\" is not one of BRONZE, IRON"},
             {R"({"a": {"blades": [{"length": 0}]}})", "a.blades[0]: a blade has a length"},
             {R"({"a": {"glow": "#12345G"}})", "town.json: a.glow: "},
             {R"({"a": {"place": [1]}})", "town.json: a.place: "},
             {R"({"a": {"heat": [[1, 0], [0, 0]]}})", "town.json: a.heat[1]: "},
             {R"({"a": {"sign": "icons/nothing"}})", "town.json: a.sign: there is no sprite"},
             {R"({"a": {}, "a": {}})", "town.json: the key \"a\" is given twice"},
             {"{\n\"a\": {,}}", "line 2"}})
        EXPECT_THAT([text = text] { Tune(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));

    EXPECT_THAT([] { OpenTuning("nothing"); },
                ThrowsMessage<JsonError>(HasSubstr("tuning/nothing.json")));
}

} // namespace
} // namespace lochos
