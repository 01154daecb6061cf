#pragma once

#include "data/text/localization.h"
#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <string_view>

namespace lochos {

class Image;
class Label;
class Toggle;

/// The name of a language in English.
constexpr std::string_view LanguageName(LanguageCode language) {
    return language == Localization::RUSSIAN ? "Russian" : "English";
}

/// Marks the panel that asks for the language at the very first start. It hides until the game
/// manager shows it.
class SelectLanguageFirstTime : public Component {
public:
    static SelectLanguageFirstTime *Instance() { return _instance; }

    void OnAwake() override;

private:
    static inline Ref<SelectLanguageFirstTime> _instance;
};

/// The pictures of a language, and the images that show them. Either image may be missing.
class LanguageEmblem : public Component {
public:
    Sprite ico;
    Sprite maskImage;
    Ref<Image> image;
    Ref<Image> mask;

protected:
    void ShowPictures() const;
};

/// Makes the button on its node switch the running game to one language. It leaves the settings
/// as they are.
class SetLanguageButton : public LanguageEmblem {
public:
    LanguageCode language = Localization::ENGLISH;
    /// Shows the language's name; may be missing.
    Ref<Label> txtMesh;

    void Init() const;
    void OnClick() const;

    void OnStart() override;
};

/// One entry of a list of languages: passes on the changes of the toggle on its node.
class LanguageToggleGUI : public LanguageEmblem {
public:
    /// The caption; may be missing.
    Ref<Label> text;

    Event<Toggle &, bool> OnValCh;

    Toggle &GetToggle() const;
    void SetIco(Sprite sprite);
    void SetText(std::string_view caption) const;
    void Init() const { ShowPictures(); }
    void ValChanged(bool value) const { OnValCh.Raise(GetToggle(), value); }

    void OnEnable() override;
    void OnStart() override { Init(); }
    void OnDisable() override;
};

} // namespace lochos
