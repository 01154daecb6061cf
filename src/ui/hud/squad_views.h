#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <vector>

namespace lochos {

class Image;
class Label;
class Squad;
class StatsIcon;

/// A cell of a view, which is handed what it is to show.
class IPresenter {
public:
    /// No sprite empties the cell.
    virtual void Present(Sprite sprite) = 0;

protected:
    ~IPresenter() = default;
};

/// An icon cell. Its node needs a CanvasGroup, and a first child with an Image.
class SquadInfoCellPresenter final : public Component, public IPresenter {
public:
    void Present(Sprite sprite) override;
};

/// A part of a squad's info panel. It redraws on the squad's events, unless nobody can see it.
class SquadView : public Component {
public:
    /// The player's squad when not set.
    Ref<Squad> squad;

    bool Active() const { return active; }
    /// Switching it on redraws it.
    void SetActive(bool value);
    void Present();

    void OnStart() override;

protected:
    bool CanDraw() const;

private:
    virtual void Subscribe() = 0;
    virtual void Draw() = 0;

    bool active = true;
};

/// The squad's weapon and formation, and then its skills and consumables, packed to the left.
class MainStatesPanel final : public SquadView {
public:
    static constexpr std::size_t CELL_COUNT = 6;

    /// With any other number than CELL_COUNT, nothing is drawn.
    std::vector<Ref<SquadInfoCellPresenter>> cells;

private:
    void Subscribe() override;
    void Draw() override;
};

/// Five stats of the squad's soldiers, each as a number and as one to three icons.
class MainStatsPanel final : public SquadView {
public:
    Ref<StatsIcon> attackIco;
    Ref<StatsIcon> defenceIco;
    Ref<StatsIcon> missileIco;
    Ref<StatsIcon> damageIco;
    Ref<StatsIcon> armourIco;

private:
    void Subscribe() override;
    void Draw() override;
};

/// The squad's health against that of a full squad, and the number of its soldiers.
class HealthBar final : public SquadView {
public:
    Ref<Image> hpBar;
    /// Either may be absent.
    Ref<Label> textHp;
    Ref<Label> textCount;

    void DrawHpBar(float squadHealth);
    /// Also while the view is not Active.
    void DrawCountUnits(int newCount);

    void OnEnable() override { Present(); }

private:
    void Subscribe() override;
    void Draw() override;
};

} // namespace lochos
