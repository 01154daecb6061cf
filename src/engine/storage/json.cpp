/*
 * Parses JSON text into readers that check the type of a value when it is asked for, and builds
 * JSON text through writers that each point at one place in a shared document. Parse makes the
 * root reader; Find and Items derive children that share its document and carry a longer path, so
 * an error deep inside still names its place. Broken syntax, wrong types and numbers out of range
 * all end in Fail, which throws JsonError. A new writer holds null and takes its kind from the
 * calls made on it.
 */
#include "engine/storage/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

namespace lochos {
namespace {

// Both are many times what the game writes, and bound the time and stack that a damaged text takes.
constexpr std::size_t MAX_LENGTH = std::size_t{256} * 1024;
// Counts the arrays and objects around a value: a number inside 32 nested arrays passes, one
// inside 33 is refused.
constexpr int MAX_DEPTH = 32;

} // namespace

JsonReader JsonReader::Parse(std::string_view text, std::string source, Dialect dialect) {
    JsonReader root;
    root._source = std::move(source);
    root._dialect = dialect;
    // Fail needs only the source and the path, so it works here and in the callback, before there
    // is a value.
    if (text.size() > MAX_LENGTH)
        root.Fail("the text is too long");

    // One set for each object still open, so a key may return at another level: in
    // {"a":{"b":1},"b":2} the inner set is gone when the second b arrives.
    std::vector<std::set<std::string>> keysByLevel;
    const auto watch = [&](int depth, Json::parse_event_t event, const Json &value) {
        if (depth > MAX_DEPTH)
            root.Fail("the text is nested too deeply");
        if (event == Json::parse_event_t::object_start)
            keysByLevel.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            keysByLevel.pop_back();
        else if (event == Json::parse_event_t::key && root.IsTuning() &&
                 !keysByLevel.back().insert(value.get<std::string>()).second)
            root.Fail(fmt::format("the key {} is given twice", value.dump()));
        // False would make the parser drop the value.
        return true;
    };
    // A JsonError thrown by the callback is no Json::exception, so it passes the handler with its
    // message unchanged.
    try {
        root._value = std::make_shared<const Json>(Json::parse(text, watch));
    } catch (const Json::exception &error) {
        // The message quotes the bytes at fault, which need not be valid text.
        std::string message = error.what();
        // Where the marker is missing, find gives npos and the whole message stays.
        root.Fail(message.substr(0, message.find("; last read")));
    }
    return root;
}

bool JsonReader::IsNull() const { return _value->is_null(); }
bool JsonReader::IsNumber() const { return _value->is_number(); }
bool JsonReader::IsText() const { return _value->is_string(); }

bool JsonReader::Bool() const {
    // Without this check a mismatch would leave as the library's exception instead of a JsonError.
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

float JsonReader::Float() const {
    Expect(IsNumber(), "a number");
    const auto number = _value->get<double>();
    // Compared as a double, because converting a value such as 1e39 to float first would be
    // undefined.
    if (std::abs(number) > std::numeric_limits<float>::max())
        Fail("the number is too large");
    return static_cast<float>(number);
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
    // The parser stores 3.0 and 1e3 as floating point, so they are refused even though their
    // values are whole.
    Expect(_value->is_number_integer(), "a whole number");
    // The parser keeps numbers without a minus sign as unsigned. Without this test
    // 18446744073709551615 would turn into -1 below and could pass the range.
    const bool fits = !_value->is_number_unsigned() ||
                      _value->get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max();
    const auto number = _value->get<std::int64_t>();
    if (!fits || number < min || number > max)
        Fail(fmt::format("the number must lie between {} and {}", min, max));
    return number;
}

const std::string &JsonReader::Text() const {
    Expect(IsText(), "a string");
    // The reference points into the shared document and lasts as long as some reader of it does.
    return _value->get_ref<const std::string &>();
}

std::vector<JsonReader> JsonReader::Items() const {
    Expect(_value->is_array(), "an array");
    std::vector<JsonReader> items;
    for (const Json &item : *_value)
        items.push_back(Child(item, fmt::format("{}[{}]", _path, items.size())));
    return items;
}

std::vector<std::string> JsonReader::Keys() const {
    Expect(_value->is_object(), "an object");
    std::vector<std::string> keys;
    for (const auto &member : _value->items())
        keys.push_back(member.key());
    return keys;
}

std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
    Expect(_value->is_object(), "an object");
    // The key is matched whole, dots included. A member that is present but null still gives a
    // reader.
    const auto found = _value->find(std::string(key));
    if (found == _value->end())
        return std::nullopt;
    return Child(*found, fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", key));
}

void JsonReader::Fail(std::string_view problem) const {
    throw JsonError(fmt::format("{}: {}{}{}", _source, _path, _path.empty() ? "" : ": ", problem));
}

JsonReader JsonReader::Child(const Json &value, std::string path) const {
    JsonReader child = *this;
    // Shares ownership of the whole document while pointing at one value in it, so nothing is
    // copied and a child may outlive its parent.
    child._value = {_value, &value};
    child._path = std::move(path);
    return child;
}

void JsonReader::Expect(bool holds, std::string_view kind) const {
    if (!holds)
        Fail(fmt::format("expected {}, found {}", kind, _value->type_name()));
}

JsonWriter::JsonWriter() : _value(std::make_shared<Json>()) {}

void JsonWriter::SetBool(bool value) { *_value = value; }

void JsonWriter::SetFloat(float value) {
    // JSON numbers are doubles: going through the shortest digits writes 0.4, not 0.4000000059.
    double widened = 0;
    // JSON has no infinity or NaN, so these are written as 0.
    if (std::isfinite(value)) {
        const std::string digits = fmt::format("{}", value);
        std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    }
    *_value = widened;
}

void JsonWriter::SetInteger(std::int64_t value) { *_value = value; }
void JsonWriter::SetText(std::string_view value) { *_value = value; }
// AddItem turns null into an array by itself, but a list without items would be written as null if
// this were not called.
void JsonWriter::SetEmptyArray() { *_value = Json::array(); }

JsonWriter JsonWriter::AddMember(std::string_view key) {
    // Turns a null value into an object first. Members lie in a vector, so adding another may move
    // them and leave an earlier writer pointing at freed memory.
    return JsonWriter({_value, &(*_value)[std::string(key)]});
}

JsonWriter JsonWriter::AddItem() { return JsonWriter({_value, &_value->emplace_back()}); }

std::string JsonWriter::ToString() const {
    // Bytes that are not valid UTF-8 become the replacement character instead of making dump
    // throw.
    return _value->dump(-1, ' ', true, Json::error_handler_t::replace);
}

} // namespace lochos
