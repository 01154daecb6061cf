#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace lochos {

class Label;

/// Covers the screen with a line for each long operation that is under way, for as long as there
/// is one.
class ModalInfoPanel final : public Component {
public:
    static ModalInfoPanel *Instance() { return _instance; }

    Ref<Label> text;

    void Add(std::string message);
    /// Removes the first such line, if there is one.
    void Remove(const std::string &message);
    const std::vector<std::string> &Messages() const { return messages; }

    void OnAwake() override;

private:
    void Refresh();

    static inline Ref<ModalInfoPanel> _instance;

    std::vector<std::string> messages;
};

} // namespace lochos
