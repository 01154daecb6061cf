#include "content/common/common_scene.h"
#include "content/menus/menu_parts.h"
#include "content/menus/menu_scenes.h"
#include "level/flow/loading_screen_manager.h"
#include "ui/dialogs/progress_indicator.h"

namespace lochos {
namespace {

using namespace kit;

void BuildLoadingScene(Node &root) {
    const CommonScene scene = AddCommonScene(root);
    OpenSceneWithin(root, 0.25F);
    AddBackdrop(scene.screen, "backdrops/loading");
    // On a wide screen the painting reaches lower, and the tip would sit on its frieze.
    Dock(AddImage(scene.screen, "Shade", "skin/shade", GLAZE), Align::Bottom, 280);
    Place(AddRandomTip(scene.screen), Align::Bottom, {0, 100}, {1200, 84});
    Place(AddProgressBar(scene.screen), Align::Bottom, {0, 28});
    root.AddChild("LoadingScreenManager").Add<LoadingScreenManager>();
}

} // namespace

SceneDefinition LoadingScene() { return {"Loading screen", BuildLoadingScene}; }

} // namespace lochos
