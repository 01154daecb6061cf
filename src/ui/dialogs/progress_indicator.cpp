/*
 * Keeps no copy of the value or the name: both are read back from the image and the label that
 * show them.
 */
#include "ui/dialogs/progress_indicator.h"

#include "engine/core/number_pattern.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lochos {

float ProgressIndicator::Value() const { return image->FillAmount(); }

void ProgressIndicator::SetValue(float value) {
    image->SetFillAmount(value);
    valueText->SetText(FormatNumber(value, "0.%"));
}

const std::string &ProgressIndicator::Name() const { return nameText->Text(); }

void ProgressIndicator::SetName(std::string_view name) { nameText->SetText(name); }

} // namespace lochos
