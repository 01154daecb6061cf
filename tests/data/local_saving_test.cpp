/*
 * Checks with files on disk how a PlayerProgress is saved, loaded, replaced by its backup when
 * damaged or missing, dated, and kept as a spare copy. Each Save or Load helper call builds a new
 * LocalSavingManager, so whatever one call leaves for the next is in the files or in state that
 * the managers share. Tests spoil files by hand or through Preferences, then compare the answer,
 * the file texts and the messages taken from the app. The order of steps matters, because a load
 * can itself write: it may store defaults, restore a backup or set a damaged file aside.
 */
#include "data/saving/local_saving_manager.h"
#include "data/text/localization.h"
#include "data/text/localized_strings.h"
#include "data/veteran.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/text_store.h"
#include "support/test_app.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

#include <sys/stat.h>

namespace lochos {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

class LocalSaving : public testing::Test {
protected:
    static constexpr const char *NAME = "PlayerProgress";

    static bool Save(const PlayerProgress &progress) {
        LocalSavingManager manager;
        // The handler fills this local, so the answer has to arrive before SaveData returns.
        // Counting the answers catches a missing one as well as a doubled one.
        std::vector<bool> answers;
        manager.OnDataSaved.Add(nullptr, [&](const auto &, bool ok) { answers.push_back(ok); });
        manager.SaveData(NAME, progress);
        EXPECT_EQ(answers.size(), 1U);
        // at throws on an empty vector, so a save that gave no answer fails the test here instead
        // of reading past the end.
        return answers.at(0);
    }

    /// The stored record applied to a new one, as at start-up; null after a failure.
    static std::unique_ptr<PlayerProgress> Load() {
        LocalSavingManager manager;
        std::unique_ptr<PlayerProgress> live;
        int answers = 0;
        manager.OnDataLoaded.Add(nullptr, [&](const auto &, const auto &data, bool ok) {
            ++answers;
            if (ok) {
                // The record handed to the handler is applied to a default one rather than
                // returned, so tests see the result of ApplyLoadedData too. The cast to a
                // reference throws if the record is of another type.
                live = std::make_unique<PlayerProgress>();
                live->ApplyLoadedData(&dynamic_cast<PlayerProgress &>(*data));
            }
        });
        manager.LoadData(NAME, MakeRecord<PlayerProgress>);
        EXPECT_EQ(answers, 1);
        return live;
    }

    // Returns the text that the file should now hold, so tests can compare it with file contents
    // or with a later load.
    static std::string SaveVeteran() {
        PlayerProgress progress;
        test::MakeVeteran(progress);
        EXPECT_TRUE(Save(progress));
        return progress.ToText();
    }

    // The suffix is appended to the file name without a separator, so File(".bak") is the save's
    // path followed by .bak, a sibling of the save and not a child.
    static fs::path File(std::string_view suffix = "") {
        return Preferences::Get().PathOf(NAME) += suffix;
    }

    // GoogleTest makes a new fixture object for each test, so each test starts with an app of its
    // own.
    test::TestApp app{test::ItemStage()};
};

TEST_F(LocalSaving, TheFirstStartStoresTheDefaults) {
    EXPECT_TRUE(Load());
    // A load with nothing stored succeeds and also writes the defaults. Later tests must allow for
    // the file that such a load leaves behind.
    EXPECT_EQ(ReadFile(File()), PlayerProgress().ToText());
}

TEST_F(LocalSaving, SlotsStayFilledAndEmptiedAcrossRestarts) {
    const std::string first = SaveVeteran();
    app.Restart();
    Save(*Load());
    app.Restart();
    auto progress = Load();
    EXPECT_EQ(progress->ToText(), first);
    // Equal texts alone would also pass if both slots had been empty from the start, so the filled
    // slots are checked by themselves.
    ASSERT_TRUE(progress->Skills().firstSkill->GetSkill());
    ASSERT_TRUE(progress->GetSquad().SecondConsumable()->GetConsumable());

    // A null skill empties the slot. The emptied state needs its own round trip, as the one above
    // covers only filled slots.
    progress->Skills().firstSkill->SetSkill(nullptr);
    Save(*progress);
    app.Restart();
    EXPECT_FALSE(Load()->Skills().firstSkill->GetSkill());
}

TEST_F(LocalSaving, AFailedWriteIsReportedAndChangesNothing) {
    const std::string stored = SaveVeteran();
    // Lasts to the end of the test, so the save below meets a full disk; it is made after
    // SaveVeteran, which needs room to write.
    const test::FullDisk full;
    EXPECT_FALSE(Save(PlayerProgress()));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("was not saved")));
    EXPECT_EQ(ReadFile(File()), stored);
}

TEST_F(LocalSaving, ADamagedSaveIsKeptAndItsBackupUsed) {
    const std::string good = SaveVeteran();
    // The cut leaves the JSON unfinished, and the byte 0xFF occurs nowhere in valid UTF-8. Should
    // the text be shorter than 900 bytes, substr returns all of it and the last byte still spoils
    // it.
    const std::string damaged = good.substr(0, 900) + '\xFF';
    // Write gives back a failure, so false means success. It goes past the manager's own saving,
    // and the text stored before becomes the backup.
    ASSERT_FALSE(Preferences::Get().Write(NAME, damaged));

    EXPECT_EQ(Load()->ToText(), good);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("is damaged")));
    EXPECT_EQ(ReadFile(File(".unreadable.1")), damaged);
    // The damaged file has already gone aside, so a second load must find the good text without
    // its help.
    EXPECT_EQ(Load()->ToText(), good);
}

TEST_F(LocalSaving, WithoutAGoodBackupBothAreKeptAndPlayGoesOn) {
    // The first text becomes the backup when the second is written, which leaves neither copy
    // readable as a record.
    ASSERT_FALSE(Preferences::Get().Write(NAME, "older"));
    ASSERT_FALSE(Preferences::Get().Write(NAME, "newer"));
    EXPECT_FALSE(Load());
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("is damaged")));

    // Two saves fill both the save and its backup with good text, so the damaged texts can survive
    // only in the numbered files. The newer one gets number 1 and the older one number 2.
    SaveVeteran();
    SaveVeteran();
    EXPECT_EQ(ReadFile(File(".unreadable.1")), "newer");
    EXPECT_EQ(ReadFile(File(".unreadable.2")), "older");
}

TEST_F(LocalSaving, ASaveThatWasOutOfReachIsNotOverwritten) {
    const std::string good = SaveVeteran();
    // One save leaves no backup, so with a folder in the file's place the load has nothing to fall
    // back on and must fail.
    fs::rename(File(), File(".away"));
    fs::create_directory(File());
    EXPECT_FALSE(Load());
    fs::remove(File());
    fs::rename(File(".away"), File());

    // The last load never saw the file that is back in place, so saving now would destroy progress
    // nobody has read. The refusal comes from a new manager, so it rests on state that outlives
    // the one that failed to load.
    EXPECT_FALSE(Save(PlayerProgress()));
    // One message for the failed load and one for the refused save.
    EXPECT_EQ(app.TakeErrors().size(), 2U);
    const auto progress = Load();
    EXPECT_EQ(progress->ToText(), good);
    // A load that succeeded lifts the refusal, and the same name can be saved again.
    EXPECT_TRUE(Save(*progress));
}

TEST_F(LocalSaving, ASaveThatCannotBeReadIsReportedAndAFolderInItsPlaceGoesAsideAtTheNextSave) {
    const std::string older = SaveVeteran();
    // Pushes the veteran's text into the backup, which is what the load below has to answer with.
    ASSERT_TRUE(Save(PlayerProgress()));
    fs::remove(File());
    fs::create_directory(File());
    const auto loaded = Load();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("could not be read")));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ToText(), older);

    // A folder is no save that could be lost, and is kept as a damaged one would be.
    EXPECT_TRUE(Save(*loaded));
    EXPECT_TRUE(fs::is_directory(File(".unreadable.1")));
    EXPECT_EQ(Load()->ToText(), older);
    // This save must turn the regular file written above into the backup again, now that the
    // folder is out of the way.
    EXPECT_TRUE(Save(PlayerProgress()));
    EXPECT_EQ(ReadFile(File(".bak")), older);
}

TEST_F(LocalSaving, AFailedSaveSaysWhyInThePlayersLanguage) {
    const auto prefs = Preferences::Get().PathOf(NAME).parent_path();
    const struct {
        const char *what;
        std::function<void()> spoil, mend;
        const char *english, *russian;
    } cases[]{
        {"a full disk", [] {}, [] {}, "the disk is full", "на диске нет места"},
        {"a file in the folder's place",
         [&prefs] {
             fs::rename(prefs, prefs.string() + ".away");
             ASSERT_FALSE(WriteFileSafely(prefs, ""));
         },
         [&prefs] {
             fs::remove(prefs);
             fs::rename(prefs.string() + ".away", prefs);
         },
         "something else lies in its place", "на его месте лежит что-то другое"},
    };
    SaveVeteran();
    for (const bool russian : {false, true}) {
        Localization::SetLanguage(russian ? Localization::RUSSIAN : Localization::ENGLISH);
        for (const auto &fault : cases) {
            SCOPED_TRACE(fault.what);
            const std::string cause = russian ? fault.russian : fault.english;
            // Runs before the disk is made full, because the second case has to write a file
            // itself. With both faults present, the message must name the thing in the way and not
            // the full disk.
            fault.spoil();
            {
                const test::FullDisk full;
                EXPECT_FALSE(Save(PlayerProgress()));
            }
            fault.mend();
            // TakeErrors also empties the list, which is why each pass can expect exactly one
            // message. The assertion on the size guards the index used below.
            const auto errors = app.TakeErrors();
            ASSERT_EQ(errors.size(), 1U);
            EXPECT_THAT(errors[0], HasSubstr((russian ? "PlayerProgress не сохранён: "
                                                      : "PlayerProgress was not saved: ") +
                                             cause));
            // FailureOf is asked by name without a manager, so the cause is remembered after the
            // manager that met it is gone. The successful save after the loops must clear it.
            EXPECT_THAT(LocalSavingManager::FailureOf(NAME), HasSubstr(cause));
        }
    }
    EXPECT_TRUE(Save(PlayerProgress()));
    EXPECT_EQ(LocalSavingManager::FailureOf(NAME), "");
}

TEST_F(LocalSaving, AMissingSaveWithADamagedBackupIsReported) {
    ASSERT_FALSE(Preferences::Get().Write(NAME, "older"));
    ASSERT_FALSE(Preferences::Get().Write(NAME, "newer"));
    fs::remove(File());
    // Unlike a damaged save with a damaged backup, where the load fails, a missing save with a
    // damaged backup is answered with defaults. The backup is still set aside.
    const auto loaded = Load();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("is missing")));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ToText(), PlayerProgress().ToText());
    EXPECT_EQ(ReadFile(File(".unreadable.1")), "older");
}

TEST_F(LocalSaving, EveryFailedLoadIsToldInThePlayersLanguage) {
    const std::string folder = Preferences::Get().PathOf(NAME).parent_path().string();
    const auto write = [](const char *text) { ASSERT_FALSE(Preferences::Get().Write(NAME, text)); };
    // The first call only creates the save, and the second turns that into the backup. One call
    // would leave nothing to fall back on once the file is removed.
    const auto goodBackup = [] {
        SaveVeteran();
        SaveVeteran();
    };
    // Each case expects one whole message, so wording and folder are compared exactly. In the case
    // with a pipe, a plain open for reading would wait for a writer, so the load has to notice
    // what lies there without blocking.
    const struct {
        const char *what;
        std::function<void()> spoil;
        // Putting the backup back needs space, so a full disk makes a load fail even though a good
        // copy exists.
        bool fullDisk;
        std::string english, russian;
    } cases[]{
        {"damaged, with a good save before it",
         [&] {
             goodBackup();
             write("{");
         },
         false,
         "PlayerProgress is damaged. The save before it is used instead. The damaged file is kept "
         "in " +
             folder + ".",
         "PlayerProgress повреждён. Вместо него взято предыдущее сохранение. Повреждённый файл "
         "сохранён в папке " +
             folder + "."},
        {"damaged, and so is the save before it",
         [&] {
             write("older");
             write("{");
         },
         false,
         "PlayerProgress is damaged. There is no earlier save to use instead. The damaged file is "
         "kept in " +
             folder + ".",
         "PlayerProgress повреждён. Более раннего сохранения на замену нет. Повреждённый файл "
         "сохранён в папке " +
             folder + "."},
        {"missing, with a good save before it",
         [&] {
             goodBackup();
             fs::remove(File());
         },
         false, "PlayerProgress was missing. The save before it is used instead.",
         "PlayerProgress отсутствовал. Вместо него взято предыдущее сохранение."},
        {"missing, and the save before it damaged",
         [&] {
             write("older");
             write("newer");
             fs::remove(File());
         },
         false,
         "PlayerProgress is missing, and the save before it is damaged. The defaults are used "
         "instead. The damaged file is kept in " +
             folder + ".",
         "PlayerProgress отсутствует, а предыдущее сохранение повреждено. Вместо них взяты "
         "начальные значения. Повреждённый файл сохранён в папке " +
             folder + "."},
        {"a folder in its place",
         [&] {
             goodBackup();
             fs::remove(File());
             fs::create_directory(File());
         },
         false,
         "PlayerProgress could not be read: something that is not a file lies in its place. The "
         "save before it is used instead.",
         "PlayerProgress не прочитан: на его месте лежит не файл. Вместо него взято предыдущее "
         "сохранение."},
        {"a pipe in its place, and nothing before it",
         [&] { ASSERT_EQ(mkfifo(File().c_str(), 0600), 0); }, false,
         "PlayerProgress could not be read: something that is not a file lies in its place. There "
         "is no earlier save to use instead.",
         "PlayerProgress не прочитан: на его месте лежит не файл. Более раннего сохранения на "
         "замену нет."},
        {"damaged, and the disk full as the save before it is put back",
         [&] {
             goodBackup();
             write("{");
         },
         true, "PlayerProgress could not be loaded: the disk is full.",
         "PlayerProgress не загружен: на диске нет места."},
    };
    for (const bool russian : {false, true}) {
        for (const auto &fault : cases) {
            SCOPED_TRACE(fault.what);
            // Clears saves, backups and numbered files of the case before, so that none of them
            // changes the next answer. The folder is made again because some cases create things
            // directly in it.
            fs::remove_all(folder);
            fs::create_directories(folder);
            fault.spoil();
            Localization::SetLanguage(russian ? Localization::RUSSIAN : Localization::ENGLISH);
            {
                // Filled after spoil, which needs to write, and only for the case that asks for
                // it. The inner block ends the full disk before the next case starts.
                std::optional<test::FullDisk> full;
                if (fault.fullDisk)
                    full.emplace();
                Load();
            }
            EXPECT_THAT(app.TakeErrors(), ElementsAre(russian ? fault.russian : fault.english));
        }
    }
}

/// When the game saved the copy that a load answers with, as the start-up's choice of copies sees
/// it; nothing for a copy that holds no date of play.
std::optional<StoredAt> LoadedDate() {
    LocalSavingManager manager;
    // No handler is added, as only the date is wanted. It is asked of the same manager that did
    // the load, and the load has its usual effects on the files.
    manager.LoadData("PlayerProgress", MakeRecord<PlayerProgress>);
    return manager.LoadedCopyStoredAt();
}

TEST_F(LocalSaving, ACopyIsDatedByTheGamesOwnSaveAndNothingElseCountsAsPlay) {
    using namespace std::chrono_literals;
    // An absent date is never near. The tolerance of under one second either way covers the time
    // between taking the expected value and the save, and the loss of fractions of a millisecond.
    const auto near = [](std::optional<StoredAt> date, StoredAt expected) {
        return date && std::chrono::abs(*date - expected) < 1s;
    };
    EXPECT_FALSE(LoadedDate()) << "defaults that the first start stored";
    EXPECT_FALSE(LoadedDate()) << "the same defaults at the next start";

    const StoredAt played = StoredAt::clock::now() - 1h;
    SaveVeteran();
    // As if that save had been an hour ago.
    ASSERT_FALSE(Preferences::Get().Write("PlayerProgress.date", [&] {
        // Only savedMs is replaced, and whatever else the date record holds stays as the game
        // wrote it.
        auto date = nlohmann::json::parse(Preferences::Get().Read("PlayerProgress.date").value());
        date["savedMs"] =
            std::chrono::duration_cast<std::chrono::milliseconds>(played.time_since_epoch())
                .count();
        return date.dump();
    }()));
    const std::string veteran = Preferences::Get().Read(NAME).value();
    // Four years ahead, 35040 hours. With a date record present, the file's own time must have no
    // say.
    fs::last_write_time(File(), fs::file_time_type::clock::now() + 24h * 365 * 4);
    EXPECT_PRED2(near, LoadedDate(), played) << "a file touched into the future";
    fs::last_write_time(File(".date"), fs::file_time_type::clock::now() + 24h * 365 * 4);
    EXPECT_PRED2(near, LoadedDate(), played) << "its date touched into the future";

    // Saving without any change is no play, so the date must not move to the present.
    Save(*Load());
    EXPECT_PRED2(near, LoadedDate(), played) << "saved again unchanged";

    // Changed gold is play, so this save gets the current time, and the veteran's text moves to
    // the backup together with its older date.
    PlayerProgress later;
    later.Score().gold.SetValue(3);
    Save(later);
    EXPECT_PRED2(near, LoadedDate(), StoredAt::clock::now());
    fs::remove(File());
    EXPECT_PRED2(near, LoadedDate(), played) << "a restored backup keeps the date of its copy";
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("was missing")));
    EXPECT_EQ(ReadFile(File()), veteran);

    // The added space keeps the JSON valid but makes the text differ from what the game stored, so
    // no date may be claimed for it.
    ASSERT_FALSE(Preferences::Get().Write(NAME, later.ToText() + " "));
    EXPECT_FALSE(LoadedDate()) << "a text that the game did not save so";
    // As the version before left its saves: records and backups, and no date records at all.
    const auto undated = [] {
        for (const char *date : {".date", ".date.bak"})
            fs::remove(File(date));
    };
    // Removed before the save so that it finds no dates to go by, and again after it because the
    // save may write a new one. fs::remove does not mind a file that is absent.
    undated();
    Save(later);
    undated();
    // Sets the save's file time and returns it on the clock of StoredAt. A negative age gives a
    // time in the future.
    const auto fileTime = [](std::chrono::hours ago) {
        const auto time = fs::file_time_type::clock::now() - ago;
        fs::last_write_time(File(), time);
        return std::chrono::time_point_cast<StoredAt::duration>(
            std::chrono::file_clock::to_sys(time));
    };
    StoredAt written = fileTime(2h);
    EXPECT_PRED2(near, LoadedDate(), written) << "a save from before copies were dated";
    Save(*Load());
    EXPECT_PRED2(near, LoadedDate(), written) << "such a save saved again unchanged";
    // One year ahead. Without a date record the file's time stands in for it, but a time still to
    // come cannot be when the game saved.
    fileTime(-24h * 365);
    EXPECT_FALSE(LoadedDate()) << "such a save touched into the future";

    written = fileTime(3h);
    // Moves the later record into the backup. That backup is then given an age of three hours, to
    // match the value in written.
    ASSERT_FALSE(Preferences::Get().Write(NAME, veteran));
    undated();
    fs::last_write_time(File(".bak"), fs::file_time_type::clock::now() - 3h);
    fs::remove(File());
    EXPECT_PRED2(near, LoadedDate(), written) << "its backup, restored";
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("was missing")));
    // The restored file was put in place just now, yet the second load must still report the age
    // of the backup.
    EXPECT_PRED2(near, LoadedDate(), written) << "its backup, once restored";

    // The file is new and its time is plausible, but a record equal to the defaults shows no play,
    // so it gets no date.
    ASSERT_FALSE(Preferences::Get().Write(NAME, PlayerProgress().ToText()));
    undated();
    EXPECT_FALSE(LoadedDate()) << "defaults, undated";
}

TEST_F(LocalSaving, ACopyThatAStartDidNotTakeIsKeptAmongTheNewestFewAndNothingElseGoes) {
    const fs::path kept = File().parent_path() / "kept";
    // Not the game's: a file of the player's, and a folder and a link under names like its own.
    ASSERT_FALSE(WriteFileSafely(kept / "notes.txt", "the player's own"));
    // These names are older than the 2001 copies, so removal by name alone would take them first.
    // The folder, the link and the name without a time must all stay.
    fs::create_directory(kept / "PlayerProgress.device.2000-01-01.00-00-00");
    fs::create_symlink(kept / "notes.txt", kept / "PlayerProgress.device.2000-01-01.00-00-01");
    ASSERT_FALSE(WriteFileSafely(kept / "PlayerProgress.device.2000-01-01", "not dated so"));
    // The single digit after the 0 in the name allows for at most nine copies.
    for (int day = 1; day <= LocalSavingManager::KEPT_COPIES; ++day)
        ASSERT_FALSE(WriteFileSafely(
            kept / fmt::format("PlayerProgress.profile.2001-01-0{}.00-00-00", day), "older"));

    const LocalSavingManager::Kept first = LocalSavingManager::Keep(NAME, "newer", "device");
    ASSERT_FALSE(first.failure);
    EXPECT_EQ(first.path.parent_path(), kept);
    EXPECT_THAT(first.path.filename().string(), testing::StartsWith("PlayerProgress.device.20"));
    EXPECT_EQ(ReadFile(first.path), "newer");
    EXPECT_EQ(LocalSavingManager::Keep(NAME, "newer", "device").path, first.path)
        << "the same copy again";
    // The text and the label both differ from the first copy's. Even within the same second, the
    // label keeps the two names apart.
    const LocalSavingManager::Kept second = LocalSavingManager::Keep(NAME, "newest", "profile");
    EXPECT_NE(second.path, first.path);

    std::vector<std::string> left;
    for (const fs::directory_entry &entry : fs::directory_iterator(kept))
        left.push_back(entry.path().filename().string());
    // Five copies dated 01 to 05 plus two new ones make seven, so 01 and 02 go and five remain.
    // Old profile copies make room for a device copy, so the labels share one limit. The order of
    // directory_iterator is unspecified, hence the unordered match.
    EXPECT_THAT(left, testing::UnorderedElementsAre("notes.txt", "PlayerProgress.device.2000-01-01",
                                                    "PlayerProgress.device.2000-01-01.00-00-00",
                                                    "PlayerProgress.device.2000-01-01.00-00-01",
                                                    "PlayerProgress.profile.2001-01-03.00-00-00",
                                                    "PlayerProgress.profile.2001-01-04.00-00-00",
                                                    "PlayerProgress.profile.2001-01-05.00-00-00",
                                                    first.path.filename().string(),
                                                    second.path.filename().string()));
    EXPECT_EQ(ReadFile(kept / "notes.txt"), "the player's own");

    fs::remove_all(kept);
    ASSERT_FALSE(WriteFileSafely(kept, "a file where the folder goes"));
    const LocalSavingManager::Kept refused = LocalSavingManager::Keep(NAME, "newer", "device");
    EXPECT_TRUE(refused.failure);
    // Compared with the localized string itself, so the check does not depend on the language in
    // use.
    EXPECT_EQ(LocalSavingManager::CauseOfFailure(refused.failure),
              LocalizedStrings::save_cause_in_the_way());
}

/// What the game goes on to do with a loaded record must work on any that was accepted.
void ExpectPlayable(PlayerProgress &progress) {
    EXPECT_TRUE(std::isfinite(progress.Level().WholeLevelT()));
    // Changes the record, so the caller has to finish comparing or storing its text before calling
    // this function.
    progress.Level().NextLevel();
    EXPECT_TRUE(progress.Score().EnoughtMoney(0, Currency::SILVER));
    progress.Skills().UpgradedStats(Item::Load<Skill>("drill"));

    const DSPlayerSquad &squad = progress.GetSquad();
    // With no squad there is no equipment or health to check, and the remaining steps are skipped.
    if (squad.IsEmpty())
        return;
    EXPECT_EQ(std::ssize(squad.Health()), squad.Count());
    Inventory inventory;
    inventory.SetHelmet(squad.Helmet());
    inventory.SetBody(squad.Body());
    inventory.SetShield(squad.Shield());
    inventory.SetWeapon(squad.Weapon());
    // The bound comes from a new Inventory while the cells come from the squad, so a squad with
    // fewer cells makes at throw and fails the test. Empty cells are skipped.
    for (int cell = 0; cell < inventory.Length(); ++cell) {
        if (const auto &stack = squad.GetInventory().at(static_cast<std::size_t>(cell))) {
            EXPECT_GE(stack->GetDescription().cost.value().costAll, 0);
        }
    }
    const UnitStats stats = UnitStats::CalcStats(UnitStats::RewriteStats({}, progress.Stats()),
                                                 inventory.WornStats(), FormationStats::Ranks());
    // Infinity is not below the limit and NaN compares false with everything, so both fail here,
    // as does any absurdly large sum.
    EXPECT_LT(std::abs(stats.speed) + stats.equipmentMass + stats.attackDistance, 1e4F);
}

/// Cuts and flipped bytes at random places, and each value in turn swapped for a hostile one.
std::vector<std::string> DamagedCopies(const std::string &text) {
    // 2147483647 is the largest 32-bit signed integer, so adding one overflows it. 3e38 still fits
    // a float, but doubling it gives infinity.
    constexpr std::array HOSTILE{"-1", "0",    "2147483647", "3e38", "null",
                                 "[]", "true", "\"../x\"",   "{}"};
    // The fixed seed gives the same copies for the same text on each run, so a failure can be
    // repeated.
    Random random(5);
    std::vector<std::string> copies;
    for (int i = 0; i < 150; ++i) {
        // Range has to leave out its upper bound, as this index must stay inside the text and the
        // bit number below must stay under 8.
        const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size())));
        copies.push_back(text);
        // Flips one bit. With bit 0, the digit 1 (0x31) becomes 0 (0x30) and the JSON stays valid,
        // while a quote (0x22) becomes # (0x23) and breaks it.
        copies.back()[at] ^= static_cast<char>(1 << random.Range(0, 8));
        // Every fifth round adds a cut as well, 30 in all, so this loop yields 180 copies. A
        // position of 0 gives an empty text.
        if (i % 5 == 0)
            copies.push_back(text.substr(0, at));
    }
    // Makes three copies per colon. For example, {"a":5} with -1 becomes {"a":-1,"old":5}, which
    // still parses, so the bad value reaches the checks on the record itself.
    for (auto colon = text.find(':'); colon != std::string::npos;
         colon = text.find(':', colon + 1)) {
        // The old value stays behind under a key that nothing knows.
        for (int i = 0; i < 3; ++i)
            copies.push_back(text.substr(0, colon + 1) +
                             HOSTILE.at(static_cast<std::size_t>(random.Range(0, HOSTILE.size()))) +
                             ",\"old\"" + text.substr(colon));
    }
    return copies;
}

TEST_F(LocalSaving, AnyDamageIsRefusedOrLeavesAPlayableRecord) {
    int refused = 0;
    int accepted = 0;
    for (const std::string &text : DamagedCopies(SaveVeteran())) {
        SCOPED_TRACE(text);
        std::shared_ptr<SavedRecord> read;
        // Only JsonError counts as a refusal. Any other exception leaves the test body and fails
        // it.
        try {
            read = SavedRecord::FromText(MakeRecord<PlayerProgress>, text);
        } catch (const JsonError &) {
            ++refused;
            continue;
        }
        ++accepted;
        PlayerProgress live;
        live.ApplyLoadedData(&dynamic_cast<PlayerProgress &>(*read));
        // An accepted record must also survive its own next save, or the player would lose it one
        // start later.
        EXPECT_NO_THROW(SavedRecord::FromText(MakeRecord<PlayerProgress>, live.ToText()));
        ExpectPlayable(live);
    }
    // Both counts must be large, since a reader that refused or accepted nearly everything would
    // leave one half of the promise untested.
    EXPECT_GT(refused, 100);
    EXPECT_GT(accepted, 100);
}

} // namespace
} // namespace lochos
