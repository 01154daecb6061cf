/*
 * Keeps a set of debug labels up to date. OnAwake lets one instance live on and, if `update` is
 * set, calls Init, which starts the Refresh routines. Each routine calls a plain function for its
 * text, so the values are read anew from the game manager, time or screen in every period.
 */
#include "ui/settings/debug_cunvas.h"

#include "data/saving/saving_manager.h"
#include "data/text/string_formats.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_info.h"

#include <fmt/core.h>

namespace lochos {
namespace {

using StringFormats::floatNumber;
using StringFormats::intNumber;

const LevelInfo &Level() { return GameManager::Instance()->CurrentLevel(); }

std::string SavingManagerName() {
    const ISavingManager *manager = GameManager::Instance()->SavingManager().get();
    // typeid of the dereferenced pointer names the object's own class, not the interface. Without
    // a manager, the empty text makes Refresh leave the label as it is.
    return manager ? TypeName(typeid(*manager)) : "";
}

std::string SceneLine() {
    const SceneIndex index = GameManager::ActiveScene();
    return NameOf(index).empty() ? fmt::format("scene: {}", static_cast<int>(index))
                                 : fmt::format("scene: {}", NameOf(index));
}

} // namespace

void DebugCunvas::OnAwake() {
    if (instance)
        return GetNode().DestroyImmediate();
    instance = this;
    GetNode().KeepAcrossScenes();
    if (update)
        Init();
}

// Call it once: another call would start a second set of routines on the same labels.
void DebugCunvas::Init() {
    const auto show = [this](Label *label, float period, std::string (*line)()) {
        StartRoutine(Refresh(label, period, line));
    };
    // A frame of 0.02 real seconds shows as 50. The lambdas capture nothing, so that they convert
    // to function pointers.
    show(fpsText, 0.5F, [] { return "fps: " + FormatNumber(1 / Time::RealDelta(), floatNumber); });
    show(fpsScaledText, 0.1F,
         [] { return fmt::format("ground:    {}", NameOf(Level().groundType)); });
    show(levelText, 1, [] { return "level:    " + FormatNumber(Level().level, intNumber); });
    if (savingManagerText)
        show(wholeLevelText, 1,
             [] { return "whole level:    " + FormatNumber(Level().wholeLevel, intNumber); });
    show(savingManagerText, 1, SavingManagerName);
    show(timescaleText, 0.1F,
         [] { return "timescale:    " + FormatNumber(Time::Scale(), floatNumber); });
    show(text, 0.1F, [] { return fmt::format("dpi: {}", Screen::Dpi()); });
    show(scene, 1, SceneLine);
}

Routine DebugCunvas::Refresh(Ref<Label> label, float period, std::string (*line)(),
                             ClockType clock) {
    while (label) {
        if (const std::string next = line(); !next.empty())
            label->SetText(next);
        // Real time, the default, keeps the labels going while the time scale is 0.
        co_await Wait{clock == ClockType::REAL_TIME ? Wait::Kind::RealTime : Wait::Kind::GameTime,
                      period};
    }
}

} // namespace lochos
