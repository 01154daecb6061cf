/*
 * Finds the label on its own node when none is set, keeps it, and gives it the key's present text;
 * without a label it does nothing.
 */
#include "data/text/localization_by_editor.h"

#include "data/text/localization.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace lochos {

void LocalizationByEditor::ReloadText() {
    if (!text)
        text = GetNode().Get<Label>();
    if (text)
        text->SetText(Localization::GetString(stringResourceName));
}

} // namespace lochos
