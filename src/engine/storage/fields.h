#pragma once

#include "engine/storage/enum_names.h"
#include "engine/storage/json.h"

#include <concepts>
#include <limits>
#include <span>
#include <utility>

// A record names its fields once, and can then be saved, loaded, tuned and upgraded by name:
//
//     struct Damage {
//         float baseDamage = 0;
//         float armourDamage = 0;
//
//         static void Fields(auto &self, auto &field) {
//             field("baseDamage", self.baseDamage);
//             field("armourDamage", self.armourDamage);
//         }
//     };
//
// A key that a text lacks leaves its field as it was. A record may also have `void AfterRead()`,
// to repair what was read or to refuse it with Check; the reader adds where the record stands.
//
// A field may be a bool, number, string, NamedEnum, Vec2, Color, Curve, Sprite, Template, another
// record, or a vector, array, optional, shared_ptr or Named of those. Any other type joins by
// overloading ReadValue and WriteValue.

namespace lochos {

struct Color;
class Curve;
class Sprite;
class Template;
struct Vec2;

namespace detail {
struct AnyField {
    void operator()(std::string_view, const auto &) const {}
};
void RefuseUnknownKeys(const JsonReader &json, std::span<const std::string_view> known);
[[noreturn]] void RefuseName(const JsonReader &json, std::span<const std::string_view> known);
} // namespace detail

template <class T>
concept Record = requires(T &record, detail::AnyField &field) {
    T::Fields(record, field);
};

/// A JSON object whose keys are the author's own, in the order written.
template <class T> using Named = std::vector<std::pair<std::string, T>>;

/// For AfterRead: refuses the record unless the condition holds.
inline void Check(bool holds, std::string_view problem) {
    if (!holds)
        throw std::runtime_error(std::string(problem));
}

// Reading

void ReadValue(const JsonReader &json, bool &value);
void ReadValue(const JsonReader &json, float &value);
void ReadValue(const JsonReader &json, std::string &value);
/// `[x, y]`.
void ReadValue(const JsonReader &json, Vec2 &value);
/// Tuned as "#RRGGBB" or "#RRGGBBAA", saved as the bytes `r`, `g`, `b` and `a`.
void ReadValue(const JsonReader &json, Color &value);
/// `[[time, value], ...]`, or one number for a constant.
void ReadValue(const JsonReader &json, Curve &value);
/// Tuned by its key, with "" for none. A saved one is not read back.
void ReadValue(const JsonReader &json, Sprite &value);
/// By its resource path, which must be registered by then; "" for none.
void ReadValue(const JsonReader &json, Template &value);

template <std::integral T> void ReadValue(const JsonReader &json, T &value) {
    using Limits = std::numeric_limits<T>;
    constexpr auto WIDEST = std::numeric_limits<std::int64_t>::max();
    constexpr auto MAX =
        std::cmp_less(Limits::max(), WIDEST) ? static_cast<std::int64_t>(Limits::max()) : WIDEST;
    value = static_cast<T>(json.Integer(Limits::min(), MAX));
}

template <NamedEnum E> void ReadValue(const JsonReader &json, E &value) {
    if (!json.IsTuning()) {
        std::underlying_type_t<E> number{};
        ReadValue(json, number);
        if (NameOf(static_cast<E>(number)).empty())
            json.Fail("the number stands for nothing");
        value = static_cast<E>(number);
    } else if (const auto named = ParseEnum<E>(json.Text())) {
        value = *named;
    } else {
        std::vector<std::string_view> names;
        for (const auto &entry : EnumNames(value))
            names.push_back(entry.name);
        detail::RefuseName(json, names);
    }
}

template <class T> void ReadValue(const JsonReader &json, std::vector<T> &values) {
    values.clear();
    for (const JsonReader &item : json.Items()) {
        T value{};
        ReadValue(item, value);
        values.push_back(std::move(value));
    }
}

template <class T, std::size_t N> void ReadValue(const JsonReader &json, std::array<T, N> &values) {
    const auto items = json.Items();
    if (items.size() != N)
        json.Fail("expected " + std::to_string(N) + " elements");
    for (std::size_t i = 0; i < N; ++i)
        ReadValue(items[i], values[i]);
}

template <class T> void ReadValue(const JsonReader &json, Named<T> &values) {
    values.clear();
    for (const std::string &key : json.Keys())
        ReadValue(*json.Find(key), values.emplace_back(key, T{}).second);
}

template <class T> void ReadValue(const JsonReader &json, std::optional<T> &value) {
    value.reset();
    if (!json.IsNull())
        ReadValue(json, value.emplace());
}

template <class T> void ReadValue(const JsonReader &json, std::shared_ptr<T> &value) {
    value = std::make_shared<T>();
    ReadValue(json, *value);
}

template <Record T> void ReadValue(const JsonReader &json, T &record) {
    std::vector<std::string_view> known;
    const auto read = [&](std::string_view name, auto &value) {
        known.push_back(name);
        if (const auto member = json.Find(name))
            ReadValue(*member, value);
    };
    T::Fields(record, read);
    if (json.IsTuning())
        detail::RefuseUnknownKeys(json, known);

    if constexpr (requires { record.AfterRead(); }) {
        try {
            record.AfterRead();
        } catch (const std::exception &error) {
            json.Fail(error.what());
        }
    }
}

// Writing

void WriteValue(JsonWriter json, bool value);
void WriteValue(JsonWriter json, float value);
void WriteValue(JsonWriter json, const std::string &value);
void WriteValue(JsonWriter json, const Color &value);
void WriteValue(JsonWriter json, const Sprite &value);

template <class T>
requires std::integral<T> || std::is_enum_v<T>
void WriteValue(JsonWriter json, T value) { json.SetInteger(static_cast<std::int64_t>(value)); }

template <class T> void WriteValue(JsonWriter json, const std::vector<T> &values) {
    json.SetEmptyArray();
    for (const T &value : values)
        WriteValue(json.AddItem(), value);
}

/// An absent record is written as its defaults.
template <class T> void WriteValue(const JsonWriter &json, const std::shared_ptr<T> &value) {
    if (value)
        WriteValue(json, *value);
    else
        WriteValue(json, T{});
}

template <Record T> void WriteValue(JsonWriter json, const T &record) {
    const auto write = [&json](std::string_view name, const auto &value) {
        WriteValue(json.AddMember(name), value);
    };
    T::Fields(record, write);
}

/// The saved form of a record: its fields in the order listed.
template <class T> std::string ToJson(const T &record) {
    const JsonWriter json;
    WriteValue(json, record);
    return json.ToString();
}

/// Reads a saved form into `record`, which is of no use after a JsonError.
template <class T> void FromJson(std::string_view text, std::string source, T &record) {
    ReadValue(JsonReader::Parse(text, std::move(source), JsonReader::Dialect::Saved), record);
}

/// Calls `visit` with the field of that name. False when the record has none.
template <Record T> bool VisitField(T &record, std::string_view name, auto &&visit) {
    bool found = false;
    const auto match = [&](std::string_view fieldName, auto &value) {
        if (fieldName == name) {
            found = true;
            visit(value);
        }
    };
    T::Fields(record, match);
    return found;
}

} // namespace lochos
