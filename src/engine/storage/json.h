#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lochos {

/// A JSON text that is malformed or holds something else than was asked for. The message names the
/// text and the key.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a parsed JSON text, which knows where it stands. Every getter throws JsonError
/// when the value is of another type. Most code never sees it: look at fields.h and tuning.h.
class JsonReader {
public:
    enum class Dialect {
        /// Written by the game: enumerations are numbers, and unknown keys are ignored.
        Saved,
        /// Written by hand: enumerations are names, and unknown or repeated keys are errors.
        Tuning,
    };

    /// `source` names the text in errors. A text far longer or deeper than any of ours is refused.
    static JsonReader Parse(std::string_view text, std::string source, Dialect dialect);

    bool IsTuning() const { return _dialect == Dialect::Tuning; }

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;

    bool Bool() const;
    float Float() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    const std::string &Text() const;
    /// The elements of an array.
    std::vector<JsonReader> Items() const;
    /// The keys of an object, in the order written.
    std::vector<std::string> Keys() const;
    /// A member of an object.
    std::optional<JsonReader> Find(std::string_view key) const;

    /// Throws a JsonError that says where this value stands.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    using Json = nlohmann::ordered_json;

    JsonReader() = default;
    JsonReader Child(const Json &value, std::string path) const;
    void Expect(bool holds, std::string_view kind) const;

    /// Keeps the whole document alive.
    std::shared_ptr<const Json> _value;
    std::string _source;
    std::string _path;
    Dialect _dialect = Dialect::Saved;
};

/// The place of one value in a JSON text that is being written. Keys keep the order they are given.
class JsonWriter {
public:
    /// The top of a new text.
    JsonWriter();

    void SetBool(bool value);
    void SetFloat(float value);
    void SetInteger(std::int64_t value);
    void SetText(std::string_view value);
    void SetEmptyArray();
    /// A new member or element. It must be filled before the next one is added.
    JsonWriter AddMember(std::string_view key);
    JsonWriter AddItem();

    /// The value as one line of ASCII.
    std::string ToString() const;

private:
    using Json = nlohmann::ordered_json;

    explicit JsonWriter(std::shared_ptr<Json> value) : _value(std::move(value)) {}

    std::shared_ptr<Json> _value;
};

} // namespace lochos
