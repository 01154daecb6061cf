#include "ui/layout/small_components.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace lochos {

void UISameSizeAs::OnStart() {
    Canvas::UpdateAll();
    SetSize();
}

void UISameSizeAs::SetSize() {
    GetNode().SetLocalScale(sameSizeAs->GetNode().LocalScale());
    GetRect().SetSize(sameSizeAs->Size());
    if (forceSetPivot)
        GetRect().SetPivot(pivot);
}

void ToggleDoubleCheckmarks::OnStart() {
    auto &toggle = GetNode().Require<Toggle>();
    toggle.OnShow.Add(this, &ToggleDoubleCheckmarks::ShowMarks);
    ShowMarks(toggle.IsOn());
}

void ToggleDoubleCheckmarks::ShowMarks(bool on) {
    markToggleOn->GetNode().SetActive(on);
    markToggleOff->GetNode().SetActive(!on);
}

void ToggleGroupAllowSwitchOffReverse::AllowSwitchOffReverce(bool allow) {
    GetNode().Require<ToggleGroup>().allowSwitchOff = !allow;
}

} // namespace lochos
