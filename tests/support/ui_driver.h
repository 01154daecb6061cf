#pragma once

#include "engine/scene/node.h"
#include "support/test_app.h"

#include <string>
#include <string_view>
#include <vector>

namespace lochos::test {

/// Works the interface as a player does: it posts real input and runs the frames that deliver it.
/// Whatever cannot be done (no such control, or one that is covered or off the screen) throws,
/// which fails the test.
///
/// A target is a node or a path: the name of an active node, or names joined by slashes, each
/// anywhere below the one before ("Dialog/Yes"). Of several that match, the one in reach is taken.
class UiDriver {
public:
    enum class Device { Mouse, Finger, SecondFinger };

    class Target {
    public:
        Target(const char *path) : _path(path) {}
        Target(std::string path) : _path(std::move(path)) {}
        Target(Node &node) : _node(&node) {}
        Target(const Component &component) : _node(&component.GetNode()) {}

    private:
        friend class UiDriver;

        std::string _path;
        Node *_node = nullptr;
    };

    /// Two drivers with different fingers can press at once.
    explicit UiDriver(TestApp &app, Device device = Device::Mouse) : _app(app), _device(device) {}

    static Node &Find(const Target &target);
    /// It exists, and a press would land on it or on one of its children.
    static bool CanReach(const Target &target);
    /// The screen point at which to press it.
    static Vec2 PointOf(const Target &target);
    /// The text of the first label on or below it.
    static std::string TextOf(const Target &target);
    /// The texts of all labels that are drawn, and the paths of those that do not fit their box.
    static std::vector<std::string> VisibleTexts();
    static std::vector<std::string> OverflowingLabels();

    /// Reads the market's help of this visit, if one is open, and closes it.
    void CloseMarketHelp();

    /// Scrolls it into view if need be, and clicks it.
    void Click(const Target &target);
    /// Runs frames until it can be reached, and clicks it.
    void ClickWhenReady(const Target &target, float realSeconds = 30);
    void Drag(const Target &from, const Target &to);
    /// Drags a slider to a fraction of its range.
    void Slide(const Target &slider, float fraction);
    /// Opens a drop-down and picks an option.
    void Choose(const Target &dropdown, int index);
    /// Presses a text field and types.
    void Type(const Target &field, std::string text);
    void Wheel(const Target &target, float notches);

    // The same at screen points, and in single steps.
    void ClickAt(Vec2 point);
    void DragBetween(Vec2 from, Vec2 to);
    void Press(Vec2 point);
    /// In several steps, as a hand would; pressed or not.
    void MoveTo(Vec2 point);
    void Release();

private:
    static Node *Search(const Target &target);
    static void Reveal(const Target &target);

    TestApp &_app;
    Device _device;
    Vec2 _position;
};

} // namespace lochos::test
