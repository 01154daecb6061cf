/*
 * Sends a record's save and load requests to the current saving manager and waits for the answer
 * that bears its name. Save and Load show a modal text, subscribe to the manager's event, and only
 * then make the request, since the answer may come before the call returns. The handler retires
 * its own subscription, applies what was loaded, removes the text and raises the record's event.
 */
#include "data/saving/saved_record.h"

#include "data/saving/modal_text.h"
#include "data/saving/saving_manager.h"
#include "data/text/localized_strings.h"
#include "engine/core/log.h"
#include "level/flow/game_manager.h"

#include <fmt/core.h>

#include <stdexcept>

namespace lochos {
namespace {

/// Owns the handler of one request. A manager that replaces another is given copies of its
/// handlers, and retiring their owner silences them all at once.
struct Request : Object {
    using Object::Retire;
};

/// Shared, because an answer may make the game manager take another.
std::shared_ptr<ISavingManager> CurrentManager() {
    auto manager = Ref(GameManager::Instance())->SavingManager();
    // Save and Load call this first, so the throw comes before a text is shown or a handler added.
    if (!manager)
        throw std::logic_error("There is no saving manager yet");
    return manager;
}

std::string_view Word(bool success) { return success ? "True" : "False"; }

} // namespace

void SavedRecord::Save() {
    const auto manager = CurrentManager();
    LogStep("data saving...");
    const ModalText modalText(GetMessages().saving);

    const auto request = std::make_shared<Request>();
    manager->OnDataSaved.Add(
        request.get(), [self = Ref(this), request, modalText](const std::string &name, bool ok) {
            if (!self)
                return;
            // The manager raises this event for whichever record was saved, so an answer under
            // another name leaves the handler subscribed.
            if (name == self->RecordName()) {
                // Retired before OnSaved is raised, so that a listener that saves again does not
                // wake this handler a second time.
                request->Retire();
                modalText.Remove();
                self->OnSaved.Raise();
            }
            self->LogStep(fmt::format("data saved: {}", Word(ok)));
        });
    manager->SaveData(RecordName(), *this);
}

void SavedRecord::Load() {
    const auto manager = CurrentManager();
    LogStep("data loading");
    const ModalText modalText(GetMessages().loading);

    const auto request = std::make_shared<Request>();
    manager->OnDataLoaded.Add(
        request.get(),
        [self = Ref(this), request, modalText](const std::string &name,
                                               const std::shared_ptr<SavedRecord> &data, bool ok) {
            if (!self)
                return;
            if (name == self->RecordName()) {
                request->Retire();
                // Success without a record still goes to TakeOver, as null, and brings the
                // defaults. A failure skips it.
                if (ok)
                    self->TakeOver(data.get());
                // Runs after a failure too. Settings takes its snapshot here, so listeners of
                // OnLoaded find it already matching the values.
                self->FinishLoad();
                modalText.Remove();
                self->OnLoaded.Raise();
            }
            self->LogStep(fmt::format("data loaded: {}", Word(ok)));
        });
    manager->LoadData(RecordName(), Type());
}

std::shared_ptr<SavedRecord> SavedRecord::FromText(RecordType type, std::string_view text) {
    // Reads into a fresh record, so a text that throws halfway leaves no existing record half
    // changed.
    std::shared_ptr<SavedRecord> record = type();
    record->ReadText(text);
    return record;
}

void SavedRecord::LogStep(std::string_view step) const {
    Log::Info(fmt::format("------------{} {}", RecordName(), step));
}

void SavedRecord::TakeOver(const SavedRecord *data) {
    LogStep("saved data was read");
    try {
        ApplyLoaded(data);
    } catch (const std::exception &error) {
        // The exception ends here, so that the load handler still goes on to FinishLoad, the
        // removal of the text and OnLoaded.
        Log::Warning(fmt::format("------------{} {}\r\n{}", RecordName(),
                                 GetMessages().applyingFailed, error.what()));
        Log::Error(fmt::format("{}: {}.", RecordName(), LocalizedStrings::load_not_applied()));
    }
}

} // namespace lochos
