#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/ConfigTypes.h"
#include "game/util/ContentPaths.h"

namespace game {

// What is wrong with a content file: the file, the field (a path such as
// "Levels[3].BotAmount"; empty for the whole file) and the problem.
struct ContentError {
    std::string file;
    std::string field;
    std::string problem;

    // "config/Levels.json: field \"Levels[3].BotAmount\": must be at least 1, found 0"
    std::string Message() const;
};

// Reads the members of one content file into typed fields, keeping the first
// problem found. Missing members keep their defaults; members the game does
// not know are refused, so a misspelt field never passes silently.
class ContentReader {
public:
    using Json = nlohmann::json;

    explicit ContentReader(std::string file) : _file(std::move(file)) {}

    bool Ok() const { return !_error; }
    const std::optional<ContentError>& error() const { return _error; }
    const std::string& file() const { return _file; }

    // Records a problem (only the first one is kept).
    void Fail(std::string field, std::string problem);

    // True when value is an object holding only the allowed members.
    bool Object(const Json& value, const std::string& field, std::initializer_list<std::string_view> allowed);

    void Int(const Json& object, const std::string& path, const char* name, int& out, int min, int max);
    void Long(const Json& object, const std::string& path, const char* name, long long& out, long long min,
              long long max);
    void Float(const Json& object, const std::string& path, const char* name, float& out, float min,
               float max);
    void Bool(const Json& object, const std::string& path, const char* name, bool& out);
    // A text of at most kMaxTextBytes.
    void String(const Json& object, const std::string& path, const char* name, std::string& out);
    // "#RRGGBB" or "#RRGGBBAA".
    void Color(const Json& object, const std::string& path, const char* name, game::Color& out);
    // An enumeration written as its constant's name.
    template <typename Enum>
    void EnumName(const Json& object, const std::string& path, const char* name, Enum& out,
                  std::type_identity_t<std::optional<Enum> (*)(std::string_view)> fromName) {
        std::string text;
        bool present = Has(object, name);
        String(object, path, name, text);
        if (!present || !Ok())
            return;
        if (auto value = fromName(text)) {
            out = *value;
        } else {
            Fail(Join(path, name), "\"" + text + "\" is not a known name");
        }
    }
    // Calls each(element, elementField) for every element of an array member
    // of at most kMaxListLength elements; returns the element count (0 when
    // missing or wrong).
    std::size_t Array(const Json& object, const std::string& path, const char* name,
                      const std::function<void(const Json&, const std::string&)>& each);
    void StringList(const Json& object, const std::string& path, const char* name,
                    std::vector<std::string>& out);
    void IntList(const Json& object, const std::string& path, const char* name, std::vector<int>& out,
                 int min, int max);

    // The longest text and list any content field holds: authored content
    // stays far below them, and a runaway file (a name of a megabyte) would
    // make the game crawl at every frame it is drawn or walked.
    static constexpr std::size_t kMaxTextBytes = 1024;
    static constexpr std::size_t kMaxListLength = 4096;

    static bool Has(const Json& object, const char* name) {
        return object.is_object() && object.contains(name);
    }
    static std::string Join(const std::string& path, std::string_view name);

private:
    const Json* Member(const Json& object, const char* name) const;

    std::string _file;
    std::optional<ContentError> _error;
};

// Reads one shipped content file (ContentPaths, at most maxBytes) and gives
// its text to parse. A missing, unreadable or too large file is the file's
// error. Result is a content type's read result: {config, error}.
template <typename Result>
Result LoadContentFile(const char* file, std::size_t maxBytes, Result (*parse)(std::string_view)) {
    std::string problem;
    auto text = ContentPaths::ReadText(file, maxBytes, &problem);
    if (!text)
        return {std::nullopt, ContentError{file, "", problem}};
    return parse(*text);
}

}  // namespace game
