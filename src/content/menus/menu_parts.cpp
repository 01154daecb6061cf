#include "content/menus/menu_parts.h"

#include "data/text/localized_strings.h"
#include "engine/core/random.h"
#include "ui/effects/fade_screen.h"

namespace lochos {
namespace {

using namespace kit;

class QuickOpening : public Component {
public:
    explicit QuickOpening(float seconds) : _seconds(seconds) {}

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
    return AddBox(backdrop, "Painting", backdrop.GetSprite().Size()).Add<CoverParent>().GetNode();
}

Label &AddRandomTip(Widget parent) {
    std::vector<std::string_view> tips;
    for (const std::string_view key : LocalizedStrings::Keys())
        if (key.starts_with("tip_"))
            tips.push_back(key);
    return AddLabel(parent, "Tip", kit::Key(std::string(Random::Shared().Pick(tips))),
                    Body().Sized(23).Centered().Outlined());
}

} // namespace lochos
