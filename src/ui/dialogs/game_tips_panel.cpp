/*
 * Fills a tip card in three steps: the text, the pictures, then the arrangement of the two. The
 * same text and picture nodes serve both directions, and are moved into whichever layout the tip
 * asks for.
 */
#include "ui/dialogs/game_tips_panel.h"

#include "data/text/localization.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lochos {

void GameTipsPanel::OnStart() {
    if (setTipOnStart && !tips.empty())
        SetTip(Random::Shared().Pick(tips));
}

void GameTipsPanel::SetTip(const SOTip &tip) {
    tipsText->SetText(tip.isLocalisedText ? Localization::GetString(tip.tipText) : tip.tipText);
    tipsText->SetAlign(Align::Center);
    ShowPictures(tip);
    Arrange(tip.direction);
}

void GameTipsPanel::ShowPictures(const SOTip &tip) const {
    Node &place = tipsImagePlace->GetNode();
    place.DestroyChildrenImmediate();
    // Without pictures the place is switched off. An animated picture takes precedence over the
    // still ones.
    place.SetActive(tip.animatedImageOriginal || !tip.images.empty());

    const bool vertical = tip.direction == SOTip::Directions::VERTICAL;
    // Set for each tip, as the place is reused: 50 for still pictures above the text, otherwise 0.
    tipsImagePlace->SetPadding(Padding::All(vertical && !tip.animatedImageOriginal ? 50 : 0));
    if (tip.animatedImageOriginal) {
        tip.animatedImageOriginal.Instantiate(&place);
        return;
    }
    for (const Sprite sprite : tip.images) {
        if (!sprite)
            continue;
        Node &picture = place.AddChild("Picture");
        picture.Add<Image>(sprite, Image::Mode::KeepAspect);
        if (!vertical)
            picture.Add<LayoutElement>(ElementRules{.minWidth = 200, .preferredWidth = 200});
    }
}

void GameTipsPanel::Arrange(SOTip::Directions direction) const {
    const bool vertical = direction == SOTip::Directions::VERTICAL;
    LinearLayout &layout = *(vertical ? vertialLayout : horisontalLayout);
    // Each part moves to the end in turn, so the pictures come first and the text second even when
    // both were in this layout already.
    for (Node *part : {&tipsImagePlace->GetNode(), &tipsText->GetNode()}) {
        part->SetParent(&layout.GetNode(), Node::Keep::LocalPose);
        part->SetSiblingIndex(layout.GetNode().ChildCount());
    }

    LinearRules &rules = layout.EditRules();
    rules.align = Align::Center;
    rules.spacing = vertical ? 10 : 20;
    rules.expandWidth = rules.expandHeight = true;
    // The vertical layout keeps the side padding it has.
    if (!vertical)
        rules.padding.left = rules.padding.right = sidePadding;
}

} // namespace lochos
