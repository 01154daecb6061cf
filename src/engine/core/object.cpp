#include "engine/core/object.h"

#include "engine/core/log.h"

#include <stdexcept>
#include <vector>

namespace lochos {
namespace {

// A default id has generation 0, so slot 0 must never have it.
constinit std::uint32_t emptySlotGeneration = 1;

struct SlotTable {
    std::vector<std::uint32_t> generations{emptySlotGeneration};
    std::vector<std::uint32_t> free;
};

SlotTable &Slots() {
    // Never freed: static objects may be made and retired before and after main.
    static auto *table = new SlotTable;
    return *table;
}

} // namespace

constinit std::uint32_t *detail::objectGenerations = &emptySlotGeneration;

void detail::ThrowEmptyRef(const std::type_info &type) {
    throw std::logic_error("Use of an empty reference: " + TypeName(type));
}

Object::Object() {
    SlotTable &table = Slots();
    if (table.free.empty()) {
        _id.slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(1);
        detail::objectGenerations = table.generations.data();
    } else {
        _id.slot = table.free.back();
        table.free.pop_back();
    }
    _id.generation = table.generations[_id.slot];
}

void Object::Retire() {
    if (!Exists())
        return;
    SlotTable &table = Slots();
    ++table.generations[_id.slot];
    table.free.push_back(_id.slot);
}

} // namespace lochos
