#pragma once

#include "battle/layers.h"
#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "data/text/localization.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "level/flow/game_manager.h"
#include "level/tutorial/tutorial_panel.h"
#include "screens/inventory/drag_kinds.h"
#include "support/commander.h"
#include "support/level_driver.h"
#include "support/whole_game.h"
#include "ui/dialogs/game_tips_panel.h"

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace lochos::test {

/// What a trainee does for one order of the cards, by the order's text key. Each call is one bout
/// of a few seconds; it is called again for as long as the order stands.
using Orders = std::vector<std::pair<std::string_view, std::function<void()>>>;

/// Goes through a training level by pointer, doing what the current order on the screen says.
class Trainee {
public:
    explicit Trainee(WholeGame &game) : _game(game), _hand(game) {}

    static bool CardOpen() {
        const auto *panel = Scene::Get().FindComponent<TutorialPanel>();
        return panel && panel->IsShown();
    }

    /// Closes the cards that come one after another, and says how many there were.
    int Read() {
        int cards = 0;
        while (_game.RunUntil(CardOpen, 2)) {
            if (onCard)
                onCard(Scene::Get().FindComponent<TutorialPanel>()->tipsPanel->tipsText->Text());
            _game.ui.Click("TutorialPanel/Ok");
            _game.Frames(2);
            ++cards;
        }
        return cards;
    }

    /// Follows the orders until the level is left for `next`, or `until` holds, and says how many
    /// cards it read.
    int Follow(const Orders &orders, SceneIndex next) {
        const SceneIndex level = GameManager::ActiveScene();
        const auto gone = [level] { return GameManager::ActiveScene() != level; };
        int cards = 0;
        for (int bout = 0; bout < 600 && !gone(); ++bout) {
            cards += Read();
            if (until && until())
                return cards;
            if (gone())
                continue;
            if (!Squad::playerSquadInstance) {
                // Fallen: the level is offered again.
                _game.ui.ClickWhenReady("TryAgain");
                if (!_game.RunUntil([&] { return gone(); }))
                    throw std::runtime_error("Try again led nowhere");
                _game.WaitForScene(level);
                ++falls;
                continue;
            }
            const Node *shown = Scene::Get().Find("CurrentOrder");
            if (gone() || !shown || !shown->IsActiveInHierarchy())
                continue;
            const std::string order = UiDriver::TextOf("CurrentOrder");
            const auto known = std::ranges::find_if(orders, [&](const auto &entry) {
                return order.find(Localization::GetString(entry.first)) != std::string::npos;
            });
            if (known == orders.end())
                throw std::runtime_error("The trainee cannot follow the order: " + order);
            known->second();
            std::ignore = _game.RunUntil([&] { return CardOpen() || gone(); }, 3);
        }
        if (!gone()) {
            Node *shown = Scene::Get().Find("CurrentOrder");
            int strays = 0;
            for (const Unit *unit : Scene::Get().FindComponents<Unit>())
                strays += unit->GetNode().GetLayer() == Layers::NEUTRAL;
            const Squad *squad = Squad::playerSquadInstance;
            throw std::runtime_error(fmt::format("Still in the level, with {} strays about, {} "
                                                 "men, {} in a fight, and the order: {}",
                                                 strays, squad ? squad->UnitCount() : 0,
                                                 squad && squad->InFight() ? "" : "not",
                                                 shown ? UiDriver::TextOf(*shown) : std::string()));
        }
        _game.WaitForScene(next);
        return cards;
    }

    /// Presses the spot if it is in view, else on the minimap, and before the minimap is shown the
    /// ground on the way to it.
    void OrderTo(Vec2 spot) {
        const Camera &camera = *Camera::Main();
        const Node *there = Canvas::HitTest(camera.WorldToScreenPoint(spot));
        if ((!there || there->Name() != "PlaySurface") && UiDriver::CanReach("Minimap")) {
            _game.ui.ClickAt(MinimapPointOf(spot));
            return;
        }
        if (there && there->Name() == "PlaySurface") {
            // In view: a press on it, which marks what stands there.
            _game.ui.ClickAt(camera.WorldToScreenPoint(spot));
            return;
        }
        const Vec2 middle = Screen::Size() / 2;
        const Vec2 offset = camera.WorldToScreenPoint(spot) - middle;
        Vec2 point = middle + offset;
        for (float share = 1; share > 0.05F; share *= 0.8F) {
            point = middle + offset * std::min(share, 0.7F * middle.y / offset.Length());
            const Node *hit = Canvas::HitTest(point);
            if (hit && hit->Name() == "PlaySurface")
                break;
        }
        _game.ui.ClickAt(point);
    }
    void MarchTo(std::string_view marker) { OrderTo(Spot(marker)); }

    void OpenBag(bool open) {
        if (UiDriver::CanReach("BagWindow") != open)
            _game.ui.Click("Bag");
    }
    /// Walks up to a heap that the level laid at a marker, and drags it onto a worn slot.
    void Equip(std::string_view marker, std::string_view piece, const char *slot) {
        OpenBag(true);
        if (DragEquipment *heap = OnGround(piece))
            _game.ui.Drag(*heap, slot);
        else
            MarchTo(marker);
    }
    /// Puts a worn piece back on the ground.
    void Drop(const char *slot) {
        OpenBag(true);
        _game.ui.Drag(slot, "Loot");
    }

    void Form(FormationStats::Formations formation) {
        if (Squad::playerSquadInstance->CurrentFormation() != formation)
            _hand.Form(formation);
    }
    /// In a phalanx, presses where the squad stands and drags towards the enemy squad, to face it.
    void Face(std::string_view marker) {
        const Squad *enemy = Enemy(marker);
        const Squad &own = *Squad::playerSquadInstance;
        if (!enemy || own.CurrentFormation() != FormationStats::Formations::PHALANX)
            return;
        const Vec2 center = Center();
        const float bearing = Bearing(center, enemy->CenterSquad());
        if (std::abs(DeltaAngle(own.PositionsTransform().Rotation(), bearing)) < 20)
            return;
        const Camera &camera = *Camera::Main();
        _game.ui.DragBetween(camera.WorldToScreenPoint(center),
                             camera.WorldToScreenPoint(center + DirectionOf(bearing) * 4));
    }
    /// Presses on a man of the squad where the ground shows, not its panel, to mark those around
    /// him and close in; or marches towards the squad while it is out of view.
    void Beat(std::string_view marker) {
        Squad *enemy = Enemy(marker);
        if (!enemy)
            return;
        std::vector<Ref<Unit>> men = enemy->Units();
        std::ranges::sort(men, {}, [](const Ref<Unit> &man) {
            return Distance(man->GetNode().Position(), Center());
        });
        for (const Ref<Unit> &man : men) {
            const Vec2 point = Camera::Main()->WorldToScreenPoint(man->GetNode().Position());
            const Node *hit = Canvas::HitTest(point);
            if (hit && hit->Name() == "PlaySurface") {
                _game.ui.ClickAt(point);
                return;
            }
        }
        OrderTo(enemy->CenterSquad());
    }
    void Use(const char *action, std::string_view marker) {
        if (Squad *enemy = Enemy(marker); enemy && UiDriver::CanReach(action))
            _hand.Use(action, enemy->CenterSquad());
    }
    /// Presses on the nearest stray soldier, to mark him and come up to him in ranks, as the card
    /// says: only a squad in ranks takes him in.
    void Recruit() {
        Form(FormationStats::Formations::RANKS);
        const Unit *nearest = nullptr;
        for (const Unit *unit : Scene::Get().FindComponents<Unit>())
            if (unit->GetNode().GetLayer() == Layers::NEUTRAL &&
                (!nearest || Distance(unit->GetNode().Position(), Center()) <
                                 Distance(nearest->GetNode().Position(), Center())))
                nearest = unit;
        if (nearest)
            OrderTo(nearest->GetNode().Position());
    }

    static Vec2 Center() { return Squad::playerSquadInstance->CenterSquad(); }
    static Vec2 Spot(std::string_view marker) {
        const Node *node = Scene::Get().Find(marker);
        if (!node)
            throw std::runtime_error("No marker " + std::string(marker));
        return node->Position();
    }
    static Squad *Enemy(std::string_view marker) {
        Node *node = Scene::Get().Find("Squad of " + std::string(marker));
        return node ? node->Get<Squad>() : nullptr;
    }
    static bool Wears(EquipmentStats::TypeOfEquipment slot) {
        return !Squad::playerSquadInstance->GetInventory().Worn(slot)->equipmentStats.empty;
    }
    static DragEquipment *OnGround(std::string_view piece) {
        if (!UiDriver::CanReach("Loot"))
            return nullptr;
        for (DragEquipment *item : UiDriver::Find("Loot").GetAllInChildren<DragEquipment>())
            if (Resources::NameOf(item->EquipStack().equipmentMainProperties.pathToPrefab) == piece)
                return item;
        return nullptr;
    }

    WholeGame &Game() { return _game; }
    /// How often the squad has fallen in Follow.
    int falls = 0;
    /// Told the text of each card before it is closed.
    std::function<void(const std::string &)> onCard;
    /// Asked after each round of cards: Follow stops in the level once it holds.
    std::function<bool()> until;
    Commander &Hand() { return _hand; }

private:
    WholeGame &_game;
    Commander _hand;
};

/// What the cards of each training level ask, done by pointer.
Orders YardOrders(Trainee &t);
Orders FieldOrders(Trainee &t);
Orders LandOrders(Trainee &t);

/// From the start screen, a new game whose offer of training is taken: the first training level.
void AcceptTheOffer(WholeGame &game);

/// Takes the offer and follows all three training levels to the main menu.
void TakeTheTraining(WholeGame &game);

} // namespace lochos::test
