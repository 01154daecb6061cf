/*
 * Checks how progress and settings are kept on this device, in Preferences, and in the cloud, a
 * shelf of saved games in a temporary folder. The fixture leaves different amounts of gold in the
 * two places, and each test then starts sessions in which a chosen step of the provider fails. The
 * provider reads the failing step through a reference, so a test can also break it in the middle
 * of a session. Answers arrive in later frames, so frames must run between a save and a look at
 * its result.
 */
#include "data/saving/savable_player_data.h"
#include "data/text/localization.h"
#include "data/wrappers/gps_wrapper.h"
#include "engine/core/dispatcher.h"
#include "engine/storage/files.h"
#include "engine/storage/text_store.h"
#include "level/flow/game_manager.h"
#include "services/local/local_game_services.h"
#include "services/local/saved_game_shelf.h"
#include "services/services.h"
#include "support/game_stage.h"
#include "support/ui_driver.h"
#include "ui/dialogs/dialog_box.h"
#include "ui/dialogs/modal_info_panel.h"
#include "ui/dialogs/toast.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace lochos {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Names the call of the provider that fails; None lets all of them through.
enum class Step { None, SignIn, Open, Read, Commit };

/// The local provider, but for one step that fails.
class FaultyServices : public LocalGameServices {
public:
    // Keeps a reference, not a copy, so assigning to the fixture's field changes the fault at
    // once. The field must outlive the provider.
    FaultyServices(const std::filesystem::path &folder, const Step &failing)
        : LocalGameServices(folder, false, "player@example.invalid", {}), _failing(failing) {}

    // A failure is queued for the main thread instead of being answered within the call. Sign-in
    // answers with a bool, so it cannot share Fails with the others.
    void SignIn(bool debug, Answer answer) override {
        if (_failing == Step::SignIn)
            MainThreadDispatcher::Get().Enqueue([answer] { answer(false); });
        else
            LocalGameServices::SignIn(debug, answer);
    }
    // Fails has already queued the answer when it returns true, so the base class must not be
    // called too, or the caller would be answered twice.
    void Open(const std::string &filename, GameAnswer answer) override {
        if (!Fails(Step::Open, answer))
            LocalGameServices::Open(filename, answer);
    }
    void Read(const SavedGame &game, BytesAnswer answer) override {
        if (!Fails(Step::Read, answer))
            LocalGameServices::Read(game, answer);
    }
    void Commit(const SavedGame &game, std::string bytes, GameAnswer answer) override {
        if (!Fails(Step::Commit, answer))
            LocalGameServices::Commit(game, bytes, answer);
    }

private:
    // A template because Read takes another type of answer than Open and Commit; the empty braces
    // fit the second argument of both. The answer is copied into the queued call, which runs after
    // this one has returned.
    template <class Reply> bool Fails(Step step, const Reply &answer) {
        if (step == _failing)
            MainThreadDispatcher::Get().Enqueue([answer] { answer(SavedGameStatus::Timeout, {}); });
        return step == _failing;
    }

    const Step &_failing;
};

class CloudSaving : public testing::Test {
protected:
    /// Leaves 10 gold and half volume on this device, and 20 gold in the cloud.
    CloudSaving() {
        // Signed out, so the save reaches this device only.
        Start(Step::SignIn);
        Gold().SetValue(10);
        Volume().SetValue(0.5F);
        Game().SaveAll();
        // Signed in with an empty cloud. The gold now goes to the cloud, while the copy on this
        // device stays at 10.
        Start(Step::None);
        Gold().SetValue(20);
        Game().SaveAll();
        app.Frames(10);
    }

    // Ends the old session before the fault changes, so the new fault belongs to the new session.
    // The provider is put in place before the first frames run, and ten frames are enough for
    // signing in and loading; after two the saves are not loaded yet.
    void Start(Step step) {
        app.Restart();
        failing = step;
        Services::Get().games = std::make_unique<FaultyServices>(cloud.Path(), failing);
        app.Frames(10);
    }

    static GameManager &Game() { return *GameManager::Instance(); }
    static DSPlayerScore::Score &Gold() { return Game().Progress().Score().gold; }
    static AudioSettings::CalledValue &Volume() {
        return Game().GetSettings().audioSettings.generalVolume;
    }
    // The cast is valid because the record is made by MakeRecord<PlayerProgress>.
    static float GoldIn(const std::string &text) {
        const auto record = SavedRecord::FromText(MakeRecord<PlayerProgress>, text);
        return static_cast<PlayerProgress &>(*record).Score().gold.Value();
    }
    // Reads the stored text, not the running game, so it shows what was last saved. Throws if
    // there is no record.
    static float LocalGold() { return GoldIn(Preferences::Get().Read("PlayerProgress").value()); }
    // Opens the same folder that the provider uses, so tests can look at saved games and change
    // them without going through the game.
    SavedGameShelf Shelf() const { return SavedGameShelf(cloud.Path() / "saved-games"); }
    float CloudGold() const { return GoldIn(Shelf().Fetch("PlayerProgress").bytes); }
    // A message left in the modal panel means that some operation never reported its end.
    static bool Busy() { return !ModalInfoPanel::Instance()->Messages().empty(); }
    /// Whether a label on the screen holds the text.
    static bool Shown(const std::string &text) {
        const auto texts = test::UiDriver::VisibleTexts();
        return std::ranges::any_of(texts, [&text](const std::string &shown) {
            return shown.find(text) != std::string::npos;
        });
    }

    // Declared before app, like the cloud folder, so both are destroyed after it and outlast the
    // provider that refers to them.
    Step failing = Step::None;
    test::TempDir cloud;
    test::TestApp app{test::GameStageConfig(true)};
};

TEST_F(CloudSaving, AnEmptyCloudStartsFromThisDeviceAndAFullOneWins) {
    Start(Step::None);
    EXPECT_EQ(Gold().Value(), 20);
    // The volume was only ever set while signed out, so the cloud can have it only from this
    // device.
    EXPECT_EQ(Volume().Value(), 0.5F);
    // Loading the cloud's copy does not by itself write over the one on this device.
    EXPECT_EQ(LocalGold(), 10);
    EXPECT_EQ(Shelf().Fetch("Settings").game.description, "Settings");
}

TEST_F(CloudSaving, AtStartUpTheNewerCopyIsUsedAndThePlayerToldWhichWhenTheyDiffer) {
    // Here the cloud is newer.
    Start(Step::None);
    EXPECT_EQ(Gold().Value(), 20);
    EXPECT_TRUE(Shown(LocalizedStrings::progress_from_profile()));

    // The device's copy holds 10, and each session away from the cloud adds 1.
    float gold = 10;
    // The three sessions bring the gold to 11, 12 and 13, and each fails at a later step of
    // loading. The 13 is what both places must hold after the quit.
    for (const Step away : {Step::SignIn, Step::Open, Step::Read}) {
        SCOPED_TRACE(static_cast<int>(away));
        Start(away);
        Gold().SetValue(++gold);
        Game().SaveProgress();
        Start(Step::None);
        EXPECT_EQ(Gold().Value(), gold);
        EXPECT_TRUE(Shown(LocalizedStrings::progress_from_device()));
        EXPECT_EQ(LocalGold(), Gold().Value());
        // Saved while signed in, so the cloud catches up before the next round begins.
        Game().SaveProgress();
        app.Frames(10);
    }

    // After a quit both places hold the same, and nothing needs saying.
    Window::Get().RequestClose();
    // Quitting saves first and takes some frames, so the next start must wait until it is done.
    ASSERT_TRUE(app.RunUntil([] { return App::Get().IsQuitting(); }));
    Start(Step::None);
    EXPECT_EQ(Gold().Value(), 13);
    EXPECT_FALSE(Shown(LocalizedStrings::progress_from_device()));
    EXPECT_FALSE(Shown(LocalizedStrings::progress_from_profile()));
}

TEST_F(CloudSaving, ADamagedCloudRecordGivesWayToTheNewestReadableCopy) {
    // The 555 is saved signed out and lives on this device only. The next session takes it up as
    // the newer copy, then saves 1 to the cloud.
    Start(Step::SignIn);
    Gold().SetValue(555);
    Game().SaveProgress();
    Start(Step::None);
    Gold().SetValue(1);
    Game().SaveProgress();
    app.Frames(10);
    Start(Step::None);
    ASSERT_EQ(Gold().Value(), 1);

    // Its backup holds 20, from before the 555 on this device.
    const auto file = cloud.Path() / "saved-games" / "PlayerProgress";
    // Cutting the file in half damages the saved game itself. Of the copies left, the 555 on this
    // device is newer than the 20 in the backup, so it must win.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    Start(Step::None);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("is damaged")));
    EXPECT_EQ(Gold().Value(), 555);
    // Which copy was used comes once the error has been read.
    test::UiDriver(app).Click("DialogButton1");
    EXPECT_TRUE(Shown(LocalizedStrings::progress_from_device()));
}

TEST_F(CloudSaving, ADamagedOrUnreadableSavedGameIsToldInThePlayersLanguage) {
    const auto shelf = cloud.Path() / "saved-games";
    const auto file = shelf / "PlayerProgress";
    const auto halve = [](const std::filesystem::path &path) {
        std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    };
    // Where the device keeps a saved game that arrived whole but could not be read as a record.
    const std::string unreadable =
        Preferences::Get().PathOf("PlayerProgress.cloud.unreadable").string();
    // Each case spoils the saved game in its own way and names the full message in both languages,
    // since the texts contain paths and are compared whole.
    const struct {
        const char *what;
        std::function<void()> spoil;
        std::string english, russian;
    } cases[]{
        {"damaged, with a good save before it", [&] { halve(file); },
         "The saved game PlayerProgress is damaged. The profile goes back to the save before it. "
         "The damaged file is kept in " +
             shelf.string() + ".",
         "Сохранённая игра PlayerProgress повреждена. Профиль возвращается к предыдущему "
         "сохранению. Повреждённый файл сохранён в папке " +
             shelf.string() + "."},
        {"damaged, and so is the save before it",
         [&] {
             halve(file);
             halve(file.string() + ".bak");
         },
         "The saved game PlayerProgress is damaged. The profile has no earlier save to go back "
         "to. The damaged file is kept in " +
             shelf.string() + ".",
         "Сохранённая игра PlayerProgress повреждена. В профиле нет более раннего сохранения, к "
         "которому можно вернуться. Повреждённый файл сохранён в папке " +
             shelf.string() + "."},
        {"whole, but not a record",
         [this] {
             // Stored through the shelf, so the saved game is intact as a file and only its
             // content, a lone brace, fails to parse.
             SavedGameShelf::Version stored = Shelf().Fetch("PlayerProgress");
             stored.bytes = "{";
             Shelf().Put(stored);
         },
         "The saved game PlayerProgress cannot be read. It is kept as " + unreadable + ".",
         "Сохранённая игра PlayerProgress не читается. Она сохранена в файле " + unreadable + "."},
    };
    for (const LanguageCode language : {Localization::ENGLISH, Localization::RUSSIAN}) {
        for (const auto &fault : cases) {
            SCOPED_TRACE(fault.what);
            // Each case begins with an empty cloud, so damage and backups from the case before
            // cannot leak into it.
            std::filesystem::remove_all(shelf);
            Start(Step::None);
            // Saved with the settings, so that the next start reports its error in this language.
            Game().GetSettings().commonSettings.language = language;
            Game().SaveAll();
            app.Frames(10);
            // The same bytes again would leave the saved game, and its backup, as they are.
            Gold().SetValue(Gold().Value() + 1);
            Game().SaveAll();
            app.Frames(10);
            fault.spoil();
            Start(Step::None);
            // Exactly one error is expected, so a second report of the same damage would fail as
            // well.
            EXPECT_THAT(
                app.TakeErrors(),
                ElementsAre(language == Localization::RUSSIAN ? fault.russian : fault.english));
        }
    }
}

TEST_F(CloudSaving, DefaultsThatAFirstStartStoredNeverBeatTheProfilesCampaign) {
    // Removes the record, its date and the backups of both, as on a device where the game has
    // never run.
    for (const char *file : {"", ".bak", ".date", ".date.bak"})
        std::filesystem::remove(Preferences::Get().PathOf(std::string("PlayerProgress") + file));
    Start(Step::None);
    ASSERT_EQ(Gold().Value(), 20);
    // Killed there, before the quit's save: this device holds only the defaults.
    Start(Step::None);
    EXPECT_EQ(Gold().Value(), 20);
    EXPECT_FALSE(Shown(LocalizedStrings::progress_from_device()));
}

TEST_F(CloudSaving, ABackupRestoredAwayFromTheProfileIsNoNewerPlay) {
    // Write returns a value that is true on failure, hence the ASSERT_FALSE. The good text with 10
    // gold survives as the backup.
    ASSERT_FALSE(Preferences::Get().Write("PlayerProgress", "{ damaged"));
    Start(Step::SignIn);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("is damaged")));
    ASSERT_EQ(Gold().Value(), 10);
    // Gives the restored 10 a fresh date. It must still lose to the profile's 20, as nothing was
    // played since.
    Game().SaveProgress();

    Start(Step::None);
    EXPECT_EQ(Gold().Value(), 20);
    EXPECT_TRUE(Shown(LocalizedStrings::progress_from_profile()));
}

TEST_F(CloudSaving, AClockAheadDecidesNothingAndNeitherCopyIsSavedOverTheOtherUntilPlay) {
    using namespace std::chrono_literals;
    const auto cloudAhead = [this] {
        SavedGameShelf::Version stored = Shelf().Fetch("PlayerProgress");
        // Moves the saved game's date about four years ahead, far beyond the time of any save made
        // here.
        stored.game.lastModified = std::chrono::system_clock::now() + 24h * 365 * 4;
        Shelf().Put(stored);
    };
    const auto deviceAhead = [] {
        auto date = nlohmann::json::parse(Preferences::Get().Read("PlayerProgress.date").value());
        // The date is in milliseconds, and 86,400,000 of them make a day. Four years come to
        // 126,144,000,000, which needs 64 bits.
        date["savedMs"] = date["savedMs"].get<std::int64_t>() + 4 * 365 * 86'400'000LL;
        ASSERT_FALSE(Preferences::Get().Write("PlayerProgress.date", date.dump()));
    };
    const auto quit = [this] {
        Window::Get().RequestClose();
        ASSERT_TRUE(app.RunUntil([] { return App::Get().IsQuitting(); }));
    };
    // In the first round the device gets 31 while the profile has 20, and play then brings both to
    // 41. In the second the device gets 42 against 41, and both end at 52.
    float gold = 30;
    using Mishap = std::function<void()>;
    for (const auto &[what, mishap] :
         {std::pair<const char *, Mishap>("the profile's clock", cloudAhead),
          std::pair<const char *, Mishap>("this device's clock", deviceAhead)}) {
        SCOPED_TRACE(what);
        // Play on this device while the profile is out of reach, which would make it the newer.
        Start(Step::SignIn);
        Gold().SetValue(++gold);
        Game().SaveProgress();
        // Read before the mishap, which changes dates and leaves the gold alone.
        const float profile = CloudGold();
        mishap();

        // Starts that only look keep both copies as they are.
        for (int look = 0; look < 2; ++look) {
            // Each look loads the profile's copy, saves and quits without play. Neither the save
            // nor the quit may replace the other copy, or the player would lose one of them
            // without having chosen.
            Start(Step::None);
            EXPECT_EQ(Gold().Value(), profile);
            EXPECT_TRUE(Shown(LocalizedStrings::progress_from_profile_unordered()));
            Game().SaveProgress();
            app.Frames(10);
            quit();
            EXPECT_EQ(LocalGold(), gold);
            EXPECT_EQ(CloudGold(), profile);
        }

        // Play from the profile's goes everywhere, as always.
        Start(Step::None);
        Gold().SetValue(gold += 10);
        Game().SaveProgress();
        app.Frames(10);
        // The save reaches the cloud at once, and this device follows with the quit.
        EXPECT_EQ(CloudGold(), gold);
        quit();
        EXPECT_EQ(LocalGold(), gold);
        // Both copies now hold the same play, so there is nothing left to tell the player.
        Start(Step::None);
        EXPECT_EQ(Gold().Value(), gold);
        EXPECT_FALSE(Shown(LocalizedStrings::progress_from_profile_unordered()));
    }
}

TEST_F(CloudSaving, ASavedGameThatCannotBeOpenedSaysSoInThePlayersLanguage) {
    // The words are looked for in the localized text itself, which proves that the language did
    // change and that the message speaks of the sign-in.
    for (const auto &[language, words] : {std::pair(Localization::ENGLISH, "signed out"),
                                          std::pair(Localization::RUSSIAN, "вход")}) {
        SCOPED_TRACE(words);
        Start(Step::SignIn);
        // Saved while signed out, so the language is stored on this device and is known at the
        // next start even though the cloud cannot be opened.
        Game().GetSettings().commonSettings.language = language;
        Game().SaveAll();

        const auto told = [words] {
            return Shown(LocalizedStrings::cant_open_saved_game()) &&
                   LocalizedStrings::cant_open_saved_game().find(words) != std::string::npos;
        };

        // At start-up, and at a save later on.
        Start(Step::Open);
        EXPECT_FALSE(GPSWrapper::PlayerLoggedIn());
        EXPECT_TRUE(told());
        Start(Step::None);
        // The session started well and breaks only now, through the reference that the provider
        // holds.
        failing = Step::Open;
        // Hides what the start may have shown, so that an old message cannot pass for the new one.
        Toast::Instance()->Hide();
        Game().SaveProgress();
        app.Frames(10);
        EXPECT_FALSE(GPSWrapper::PlayerLoggedIn());
        EXPECT_TRUE(told());
    }
}

// Wherever the start fails, the game ends up signed out with the device's 10 gold and half volume.
// A save after that stays on this device, and the cloud keeps its 20.
TEST_F(CloudSaving, AFailureAtStartUpLoadsTheLocalRecords) {
    for (const Step step : {Step::SignIn, Step::Open, Step::Read}) {
        SCOPED_TRACE(static_cast<int>(step));
        Start(step);
        EXPECT_FALSE(GPSWrapper::PlayerLoggedIn());
        EXPECT_FALSE(Busy());
        EXPECT_EQ(Volume().Value(), 0.5F);
        Game().SaveProgress();
        EXPECT_EQ(LocalGold(), 10);
        EXPECT_EQ(CloudGold(), 20);
    }
}

TEST_F(CloudSaving, AFailedLoadLaterOnKeepsWhatThePlayerHas) {
    for (const Step step : {Step::Open, Step::Read}) {
        Start(Step::None);
        int answers = 0;
        const Object listener;
        // Listeners wait for this event, so a failed load must raise it too, and just once.
        Game().Progress().OnLoaded.Add(&listener, [&answers] { ++answers; });
        // Not saved anywhere, so a load that fell back to a stored copy would lose it.
        Gold().SetValue(33);
        failing = step;
        Game().DownloadSaves();
        app.Frames(10);
        EXPECT_EQ(Gold().Value(), 33);
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(Busy());
    }
}

TEST_F(CloudSaving, AFailedSaveGoesToThisDeviceInstead) {
    // Commit fails after the saved game was opened, Open before that. The amounts differ so that
    // the result of one round cannot satisfy the next.
    for (const auto &[step, gold] :
         {std::pair(Step::Open, 41.0F), std::pair(Step::Commit, 42.0F)}) {
        Start(Step::None);
        int answers = 0;
        const Object listener;
        Game().Progress().OnSaved.Add(&listener, [&answers] { ++answers; });
        Gold().SetValue(gold);
        failing = step;
        Game().SaveProgress();
        app.Frames(10);
        EXPECT_EQ(LocalGold(), gold);
        // The fallback to this device must not raise the event a second time after the failed
        // attempt in the cloud.
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(GPSWrapper::PlayerLoggedIn());
        EXPECT_FALSE(Busy());
    }
}

TEST_F(CloudSaving, FailuresNeedNoToastToTellThem) {
    for (const Step step : {Step::Commit, Step::Read}) {
        SCOPED_TRACE(static_cast<int>(step));
        Start(Step::None);
        // Without the toast's node there is nowhere to show the failure, and the game must still
        // finish the operation and keep the gold.
        Toast::Instance()->GetNode().DestroyImmediate();
        Gold().SetValue(43);
        failing = step;
        if (step == Step::Commit)
            Game().SaveProgress();
        else
            Game().DownloadSaves();
        app.Frames(10);
        EXPECT_EQ(Gold().Value(), 43);
        EXPECT_FALSE(Busy());
    }
}

TEST_F(CloudSaving, UnreadableRecordsEverywhereStillLeaveTheSoundOn) {
    // Spoils the settings in the cloud; the two writes below do the same to this device's text and
    // its backup, so no readable copy is left.
    SavedGameShelf::Version settings = Shelf().Fetch("Settings");
    settings.bytes = "{ nonsense";
    Shelf().Put(settings);
    for (int copies = 0; copies < 2; ++copies) // The text and its backup.
        ASSERT_FALSE(Preferences::Get().Write("Settings", "nonsense"));

    Start(Step::None);
    // The settings fall back to full volume, not to the silence of a zeroed value, and the
    // progress loads from the cloud unharmed.
    EXPECT_EQ(Volume().Value(), 1);
    EXPECT_EQ(Gold().Value(), 20);
    // The unreadable bytes are kept on this device exactly as they came.
    EXPECT_EQ(Preferences::Get().Read("Settings.cloud.unreadable"), settings.bytes);
    EXPECT_FALSE(app.TakeErrors().empty());
}

TEST_F(CloudSaving, ALateSignInMergesThePlayBeforeItEvenIfTheWindowClosesMeanwhile) {
    Start(Step::SignIn);
    Game().Progress().Score().silver.SetValue(7);
    // Lets the coming sign-in succeed, after the session itself began signed out.
    failing = Step::None;
    // The window is asked to close as soon as the sign-in answers, so the quit overlaps with the
    // merge of the two copies.
    GPSWrapper::LogInPlayer(false, [](bool) { Window::Get().RequestClose(); });
    ASSERT_TRUE(app.RunUntil([] { return App::Get().IsQuitting(); }));

    Start(Step::None);
    // The merge takes the cloud's 20 gold, not this device's 10, and keeps the 7 silver earned
    // before signing in.
    EXPECT_EQ(Gold().Value(), 20);
    EXPECT_EQ(Game().Progress().Score().silver.Value(), 7);
}

TEST_F(CloudSaving, QuittingSavesInBothPlacesWithoutPendingRewardsWhateverFails) {
    // Only the first round reaches the cloud, so it holds 51 to the end, while this device gets
    // 51, 52 and 53.
    for (const auto &[step, gold] : {std::pair(Step::None, 51.0F), std::pair(Step::Open, 52.0F),
                                     std::pair(Step::Commit, 53.0F)}) {
        Start(Step::None);
        Gold().SetValue(gold);
        // A pending reward, which the quit must clear before it saves.
        Game().Progress().Score().tempGold.SetValue(5);
        failing = step;
        // The second request arrives while the first is being handled and must not disturb it.
        Window::Get().RequestClose();
        Window::Get().RequestClose();
        ASSERT_TRUE(app.RunUntil([] { return App::Get().IsQuitting(); }));
        EXPECT_EQ(LocalGold(), gold);
        EXPECT_EQ(CloudGold(), 51);
        EXPECT_EQ(Game().Progress().Score().tempGold.Value(), 0);
    }
}

TEST_F(CloudSaving, OnlyTheTimeTheGameRunsCountsAsPlayed) {
    using namespace std::chrono_literals;
    const auto played = [this] { return Shelf().Fetch("PlayerProgress").game.totalTimePlayed; };
    const auto playFor = [this](float seconds) {
        Start(Step::None);
        app.Seconds(seconds);
        // Gives 111 and then 105, so each save has new content to store.
        Gold().SetValue(100 + seconds);
        Game().SaveProgress();
        app.Frames(10);
    };
    // Allows a second either way for the frames that run besides the counted time.
    const auto near = [](std::chrono::milliseconds time, std::chrono::milliseconds expected) {
        return std::chrono::abs(time - expected) < 1s;
    };

    // With no saved game the played time starts from zero, so the first total is the 11 s alone.
    Shelf().Delete("PlayerProgress");
    playFor(11);
    const auto first = played();
    EXPECT_PRED2(near, first, 11s);

    // A day with the game closed is no play.
    SavedGameShelf::Version stored = Shelf().Fetch("PlayerProgress");
    // Makes the last save look a day old. If the time since then counted as play, the total would
    // be 24 hours too long.
    stored.game.lastModified -= 24h;
    Shelf().Put(stored);
    playFor(5);
    EXPECT_PRED2(near, played(), first + 5s);
}

TEST_F(CloudSaving, AQuitThatCannotSaveTellsTheTrueCauseInThePlayersLanguage) {
    // The folder that holds the records on this device.
    const auto prefs = Preferences::Get().PathOf("PlayerProgress").parent_path();
    const struct {
        LanguageCode language;
        bool fileInTheFoldersPlace;
        const char *cause;
    } cases[]{
        {Localization::ENGLISH, false, "Your progress could not be saved: the disk is full. If"},
        {Localization::RUSSIAN, false, "Не удалось сохранить прогресс: на диске нет места. Если"},
        {Localization::ENGLISH, true, "could not be saved: something else lies in its place"},
        {Localization::RUSSIAN, true, "сохранить прогресс: на его месте лежит что-то другое"},
    };
    for (const auto &fault : cases) {
        SCOPED_TRACE(fault.cause);
        Start(Step::SignIn);
        Localization::SetLanguage(fault.language);
        // Puts an empty file where the folder was, so no record can be written below it.
        if (fault.fileInTheFoldersPlace) {
            std::filesystem::remove_all(prefs);
            ASSERT_FALSE(WriteFileSafely(prefs, ""));
        }
        {
            // The disk is full in each case, so with a file in the folder's place the dialog must
            // name that instead of the lack of space. The guard ends with this block, before the
            // cleanup.
            const test::FullDisk full;
            Window::Get().RequestClose();
            app.Frames(10);
        }
        EXPECT_EQ(test::UiDriver::TextOf("DialogTitle"), LocalizedStrings::quit_unsaved_title());
        EXPECT_THAT(test::UiDriver::TextOf("DialogText"), HasSubstr(fault.cause));
        (void)app.TakeErrors();
        // The file must go again, or the next start would find no place for its records.
        if (fault.fileInTheFoldersPlace)
            std::filesystem::remove(prefs);
    }
}

TEST_F(CloudSaving, AQuitWhoseSaveFailsSaysSoInThePlayersLanguageAndLetsThePlayerStay) {
    test::UiDriver ui(app);
    // The disk has room again when this returns, so a later attempt to save can succeed.
    const auto closeOnAFullDisk = [this](bool forced) {
        const test::FullDisk full;
        Window::Get().RequestClose(forced);
        app.Frames(10);
    };
    for (const Step signingIn : {Step::SignIn, Step::None}) {
        SCOPED_TRACE(signingIn == Step::None ? "signed in" : "signed out");
        Start(signingIn);
        Gold().SetValue(60);
        closeOnAFullDisk(false);
        EXPECT_FALSE(App::Get().IsQuitting());
        EXPECT_EQ(test::UiDriver::TextOf("DialogTitle"), LocalizedStrings::quit_unsaved_title());
        EXPECT_THAT(app.TakeErrors(),
                    testing::Contains(testing::HasSubstr("PlayerProgress was not saved")));
        // Signed in, the failed save is told by a toast besides the dialog.
        if (signingIn == Step::None) {
            EXPECT_EQ(test::UiDriver::TextOf("ToastText"), "Progress could not be saved");
        }

        // The first button stays in the game: the dialog closes, play goes on and the error counts
        // as read. The next close then finds room on the disk and saves the 60.
        ui.Click("DialogButton1");
        EXPECT_FALSE(DialogBox::Instance()->Showned());
        EXPECT_FALSE(Game().GamePaused());
        EXPECT_FALSE(Game().HasUnreadError());
        Window::Get().RequestClose();
        ASSERT_TRUE(app.RunUntil([] { return App::Get().IsQuitting(); }));
        EXPECT_EQ(LocalGold(), 60);
    }

    Start(Step::SignIn);
    closeOnAFullDisk(false);
    // The second button quits although nothing was saved.
    ui.Click("DialogButton2");
    EXPECT_TRUE(App::Get().IsQuitting());
    (void)app.TakeErrors();

    // Nobody is there to ask when the system ends the game, or the display is lost.
    Start(Step::SignIn);
    // A forced close quits within these frames, without waiting for an answer to a dialog.
    closeOnAFullDisk(true);
    EXPECT_TRUE(App::Get().IsQuitting());
    (void)app.TakeErrors();
}

TEST_F(CloudSaving, ClosingBeforeTheSavesAreLoadedWritesNothing) {
    app.Restart();
    // Set up by hand, since Start would run ten frames and finish the loading. Here the window
    // closes after two, when the game holds no loaded saves, and writing them would replace the 10
    // and 20 gold in both places.
    Services::Get().games = std::make_unique<FaultyServices>(cloud.Path(), failing);
    app.Frames(2);
    ASSERT_FALSE(Game().SavesLoaded());
    Window::Get().RequestClose();
    EXPECT_TRUE(App::Get().IsQuitting());
    app.Restart();
    EXPECT_EQ(LocalGold(), 10);
    EXPECT_EQ(CloudGold(), 20);
}

} // namespace
} // namespace lochos
