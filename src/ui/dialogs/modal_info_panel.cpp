/*
 * Keeps a list of messages and, after each change, rebuilds the label from the whole list and
 * shows the node only while the list has entries.
 */
#include "ui/dialogs/modal_info_panel.h"

#include "engine/ui/label.h"

namespace lochos {

void ModalInfoPanel::OnAwake() {
    _instance = this;
    Refresh();
}

void ModalInfoPanel::Add(std::string message) {
    messages.push_back(std::move(message));
    Refresh();
}

void ModalInfoPanel::Remove(const std::string &message) {
    // Equal messages are separate entries, so a text added twice needs two removals.
    if (const auto found = std::ranges::find(messages, message); found != messages.end())
        messages.erase(found);
    Refresh();
}

void ModalInfoPanel::Refresh() {
    std::string lines;
    for (const std::string &message : messages)
        lines.append(message).append("\r\n");
    if (!messages.empty())
        text->SetText(lines);
    GetNode().SetActive(!messages.empty());
}

} // namespace lochos
