/*
 * Makes parts for the menu scenes: an opening fade of a chosen length, a painting that covers its
 * parent together with what is placed on it, and a box of tips with their pictures.
 */
#include "content/menus/menu_parts.h"

#include "content/common/tip_widgets.h"
#include "engine/storage/tuning.h"
#include "ui/dialogs/game_tips_panel.h"
#include "ui/effects/fade_screen.h"

namespace lochos {
namespace {

using namespace kit;

class QuickOpening : public Component {
public:
    explicit QuickOpening(float seconds) : _seconds(seconds) {}

    // Awake comes before start, so the usual fade is switched off by the time OnStart asks for one
    // of its own length.
    void OnAwake() override { FadeScreen::Instance()->FadeOnStartScene = false; }
    void OnStart() override { FadeScreen::Instance()->FadeOff(_seconds); }

private:
    float _seconds;
};

/// Scales its rectangle until it covers its parent's.
class CoverParent : public UiComponent {
public:
    void OnLateFrame() override {
        const Vec2 room = GetNode().Parent()->Require<UiRect>().Size();
        // The larger ratio leaves no gap: a picture of 1600 by 900 in a room of 2000 by 900 is
        // scaled by 1.25, and its height runs over at 1125.
        const float scale = std::max(room.x / GetRect().Width(), room.y / GetRect().Height());
        GetNode().SetLocalScale({scale, scale});
    }
};

} // namespace

void OpenSceneWithin(Node &root, float seconds) {
    root.AddChild("Opening").Add<QuickOpening>(seconds);
}

Node &AddPainting(Widget parent, std::string_view sprite) {
    const Image &backdrop = AddBackdrop(parent, sprite);
    // The box is as large as the sprite, so children are placed in the picture's own units and
    // scale with it.
    return AddBox(backdrop, "Painting", backdrop.GetSprite().Size()).Add<CoverParent>().GetNode();
}

Node &AddRandomTip(Widget parent) {
    Node &box = AddBox(parent, "RandomTip");
    auto tips = LoadTuning<std::vector<SOTip>>("tips");
    for (SOTip &tip : tips) {
        std::vector<std::string_view> keys;
        for (const Sprite picture : tip.images)
            keys.push_back(picture.Key());
        // As on the training's cards, though smaller: a tip is a line at the foot of the screen.
        constexpr float DISC = 80;
        tip.animatedImageOriginal = Medallions(keys, DISC);
    }
    AddGameTipsPanel(box, Body().Sized(23)).tips = std::move(tips);
    return box;
}

} // namespace lochos
