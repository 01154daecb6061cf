#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lochos {

class Image;
class Label;

/// A modal question. The setters fill the content of the next dialog, and chain; Show puts it on
/// the screen. A button's action does not hide the dialog by itself.
class IDialogBox {
public:
    void Show(const Object *owner) { Show({}, owner); }
    virtual void Show(Vec2 positionOnScreen, const Object *owner) = 0;
    virtual void Hide() = 0;
    /// The size beyond that of the dialog's anchors.
    virtual IDialogBox &SetSize(std::optional<float> width, std::optional<float> height) = 0;
    virtual IDialogBox &SetTitle(std::string title) = 0;
    virtual IDialogBox &SetTitleColor(Color color) = 0;
    virtual IDialogBox &SetText(std::string text, bool isScrolable) = 0;
    virtual IDialogBox &SetTextColor(Color color) = 0;
    virtual IDialogBox &AddButton(std::string text, std::function<void()> action) = 0;
    /// The last button, whenever it is added. It hides the dialog.
    virtual IDialogBox &AddCancelButton(std::string text) = 0;
    virtual IDialogBox &SetPrefButtonHeight(float prefHeight) = 0;
    virtual IDialogBox &SetIcon(Sprite sprite) = 0;

protected:
    ~IDialogBox() = default;
};

/// The scene's one dialog. It sounds as it comes onto the screen and as it leaves it. Its buttons
/// are the nodes "DialogButton1", "DialogButton2" and so on, and "DialogCancel".
class DialogBox final : public Component, public IDialogBox {
public:
    static constexpr std::string_view TEMPLATE_PATH = "Prefabs\\DialogBox";

    /// Made on the dialogs canvas at its first use in a scene.
    static DialogBox *Instance();

    /// A button whose first child has the label.
    Template originalButton;
    Ref<Label> title;
    Ref<Node> iconContent;
    Ref<Image> icon;
    Ref<Node> scrolableTextContent;
    Ref<Label> scrolableText;
    Ref<Node> unscrolableTextContent;
    Ref<Label> unscrolableText;
    Ref<Node> buttonsPanel;
    std::string defaultTitle = "Title";
    std::string defaultText = "Text";
    Color defaultTitleColor;
    Color defaultTextColor;

    bool Showned() const { return _shown; }
    /// Who showed it last, even after it has been hidden.
    const Object *Owner() const { return _owner; }

    using IDialogBox::Show;
    void Show(Vec2 positionOnScreen, const Object *owner) override;
    void Hide() override;
    IDialogBox &SetSize(std::optional<float> width, std::optional<float> height) override;
    IDialogBox &SetTitle(std::string text) override;
    IDialogBox &SetTitleColor(Color color) override;
    IDialogBox &SetText(std::string text, bool isScrolable) override;
    IDialogBox &SetTextColor(Color color) override;
    IDialogBox &AddButton(std::string text, std::function<void()> action) override;
    IDialogBox &AddCancelButton(std::string text) override;
    IDialogBox &SetPrefButtonHeight(float prefHeight) override;
    IDialogBox &SetIcon(Sprite sprite) override;

    void OnAwake() override;

private:
    struct ButtonData {
        std::string Text;
        std::function<void()> Action;
    };
    struct DialogData {
        /// Leaves the colours and sizes as they are.
        void Reset();

        Sprite Icon;
        std::optional<std::string> Title;
        std::optional<std::string> Text;
        bool IsTextScrolable = false;
        std::vector<ButtonData> ButtonsData;
        std::optional<ButtonData> CancelButtonData;
        std::optional<Color> TitleColor;
        std::optional<Color> TextColor;
        std::optional<float> PrefButtonHeight;
        std::optional<float> Wifth;
        std::optional<float> Height;
    };

    void ShowText();
    void ShowButton(const ButtonData &data, std::string name);

    static inline Ref<DialogBox> instance;

    DialogData dialogData;
    Vec2 startPosition;
    Ref<const Object> _owner;
    bool _shown = false;
};

} // namespace lochos
