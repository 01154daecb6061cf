/*
 * Covers the two kinds of text the game reads: localized strings and map blocks in XML. The
 * localization tests start from a fresh app, switch languages and look at the strings, at errors
 * in a language file and at a label that follows the language. The map block tests write a block
 * to a temporary file and read it back, then try which flaws in the text are accepted.
 */
#include "data/text/file_management.h"
#include "data/text/localization.h"
#include "data/text/localization_by_editor.h"
#include "engine/storage/resources.h"
#include "engine/ui/label.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using Localization::ENGLISH;
using Localization::RUSSIAN;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace Files = Tools::FileManagement;

TEST(Localization, EachLanguageFillsEveryKeyByItself) {
    for (const LanguageCode language : {ENGLISH, RUSSIAN}) {
        // A fresh app for each language, so that a key missing from one cannot pass with the text
        // left by the other.
        const test::TestApp app;
        ASSERT_EQ(LocalizedStrings::yes(), "");
        Localization::SetLanguage(language);
        for (const std::string_view key : LocalizedStrings::Keys())
            EXPECT_NE(*LocalizedStrings::Find(key), "") << language << ' ' << key;
    }
}

TEST(Localization, LaterFilesWinAndUnknownCodesAreEnglish) {
    const test::TestApp app;
    // The names of the outer elements do not matter. Entities and CDATA are resolved, the comment
    // is dropped and the spaces are kept, which gives " a & <b> ".
    Resources::Get().RegisterText("TextAssets/Localization/ENG/zz", R"(<any><group>
        <string name="yes"> a &amp;<!-- no --> <![CDATA[<b>]]> </string><string name="no"/>
        </group></any>)");

    EXPECT_TRUE(Localization::SetLanguage(RUSSIAN));
    // The answer tells whether the language changed, so asking for the current one gives false.
    // The unknown 6 gives true, as it leads from Russian to English.
    EXPECT_FALSE(Localization::SetLanguage(RUSSIAN));
    EXPECT_TRUE(Localization::SetLanguage(6));
    EXPECT_EQ(Localization::CurrentLanguage(), ENGLISH);
    EXPECT_EQ(Localization::GetString("yes"), " a & <b> ");
    // An empty text counts as missing, just like an empty key or a key in the wrong case.
    for (const char *key : {"no", "", "Yes"})
        EXPECT_EQ(Localization::GetString(key), LocalizedStrings::missing_string()) << key;
}

TEST(Localization, ABrokenFileIsNamedAndLeavesTheLanguage) {
    const test::TestApp app;
    Localization::SetLanguage(ENGLISH);
    for (const auto &[xml, message] :
         {std::pair{R"(<r><string name="foo">x</string></r>)",
                    "Поля строкового ресурса с именем \"foo\" не существует."},
          {R"(<r><string name="no"><b>x</b></string></r>)", "<b>"},
          {R"(<r><string name="no">x</r>)", "mismatch"}}) {
        // Each pass replaces the same file, so only one fault is present at a time.
        Resources::Get().RegisterText("TextAssets/Localization/RU/broken", xml);
        EXPECT_THAT(
            [] { Localization::SetLanguage(RUSSIAN); },
            ThrowsMessage<std::exception>(AllOf(HasSubstr("RU/broken"), HasSubstr(message))));
        // The next pass depends on this too: had Russian stayed current, asking for it again would
        // be no change.
        EXPECT_EQ(Localization::CurrentLanguage(), ENGLISH);
    }
}

TEST(Localization, AHiddenLabelCatchesUpWhenItIsShown) {
    const test::TestApp app;
    Localization::SetLanguage(ENGLISH);
    Node &node = Node::Create("Caption");
    const Label &label = node.Add<Label>();
    node.Add<LocalizationByEditor>("yes");
    EXPECT_EQ(label.Text(), "Yes");

    // The language changes while the node is inactive, so the label has to take the new text on
    // being shown again.
    node.SetActive(false);
    Localization::SetLanguage(RUSSIAN);
    node.SetActive(true);
    EXPECT_EQ(label.Text(), "Да");
}

TEST(MapBlockFile, SurvivesWritingAndReading) {
    using enum MapBlock::Direction;
    // The rows differ, the entrances are not in the order in which ToString writes them, and 1e-5
    // is small enough to be lost if written with few decimals.
    const MapBlock block{{{true, false, false}, {false, true, true}},
                         {RIGHT, BOTTOM},
                         {47.5F, 1e-5F},
                         true,
                         LEFT,
                         GroundType::SWAMP};
    const test::TempDir folder;
    Files::Serialize(folder.Path() / "block.xml", block);
    MapBlock read = Files::DeserializeFile(folder.Path() / "block.xml");

    EXPECT_EQ(read.Grid, block.Grid);
    EXPECT_EQ(read.Entrance, block.Entrance);
    // The comparison is exact, so the digits written must give back the very same floats.
    EXPECT_EQ(read.WorldPosition, block.WorldPosition);
    EXPECT_EQ(read.ToString(), "[ (BOTTOM) (RIGHT) ] [EXIT LEFT] [SWAMP]");
    // A file that is not there throws and does not pass for an empty block.
    EXPECT_ANY_THROW(Files::DeserializeFile(folder.Path() / "none.xml"));
}

// Elements left out, unknown elements and spaces around a name are accepted. Broken XML, a wrong
// root, an unknown direction, an empty boolean, a decimal comma and a boolean of 2 all throw, with
// the given source name in front of the message.
TEST(MapBlockFile, ToleratesOmissionsButNotNonsense) {
    EXPECT_EQ(Files::Deserialize("<MapBlock><later/><type> SWAMP </type></MapBlock>").ToString(),
              "[ ] [SWAMP]");

    // NOLINTBEGIN(bugprone-suspicious-missing-comma): the last is one text, too long for a line.
    for (const char *xml :
         {"", "<Block/>", "<MapBlock><Grid>", "<MapBlock><Exit>UP</Exit></MapBlock>",
          "<MapBlock><HasExit/></MapBlock>",
          "<MapBlock><WorldPosition><x>1,5</x></WorldPosition></MapBlock>",
          "<MapBlock><Grid><ArrayOfBoolean><boolean>2</boolean></ArrayOfBoolean></Grid></"
          "MapBlock>"})
        EXPECT_THAT([xml] { Files::Deserialize(xml, "meadow"); },
                    ThrowsMessage<std::exception>(HasSubstr("meadow: ")))
            << xml;
    // NOLINTEND(bugprone-suspicious-missing-comma)
}

} // namespace
} // namespace lochos
