/*
 * Checks JSON members and copies them into typed fields, remembering the first problem met. Reads
 * look their member up through Member, which finds nothing once a problem is recorded, so a caller
 * can list many reads in a row and test Ok once at the end. A field is written only after its
 * value has passed the checks, so a missing or refused member leaves the caller's default in
 * place. Arrays hand each element to a callback with its path, and the list readers build on that.
 */
#include "game/core/ContentReader.h"

#include <cmath>
#include <limits>

#include "game/util/JsonText.h"

namespace game {

namespace {

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::string ContentError::Message() const {
    if (field.empty())
        return file + ": " + problem;
    return file + ": field " + Quote(field) + ": " + problem;
}

void ContentReader::Fail(std::string field, std::string problem) {
    // Later calls are dropped, so the message names the problem met first and not one that
    // followed from it.
    if (_error)
        return;
    _error = ContentError{_file, std::move(field), std::move(problem)};
}

// Builds the path shown in messages: "Levels[3]" and "BotAmount" give "Levels[3].BotAmount". At
// the top of a file path is empty and the name stands alone, without a leading dot.
std::string ContentReader::Join(const std::string& path, std::string_view name) {
    if (path.empty())
        return std::string(name);
    return path + "." + std::string(name);
}

// Null means there is nothing to read: a problem is already recorded, object is not a JSON object,
// or the member is missing. None of these is reported here, so a value of the wrong kind has to be
// caught by calling Object first. The pointer leads into the caller's document and is valid only
// while that stays unchanged.
const ContentReader::Json* ContentReader::Member(const Json& object, const char* name) const {
    if (!Ok() || !object.is_object())
        return nullptr;
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

bool ContentReader::Object(const Json& value, const std::string& field,
                           std::initializer_list<std::string_view> allowed) {
    if (!Ok())
        return false;
    if (!value.is_object()) {
        Fail(field, "must be an object, found " + JsonText::TypeName(value));
        return false;
    }
    // Checks only that no foreign member is present. An allowed member that is missing is no
    // problem, as the reads then keep the default.
    for (auto it = value.begin(); it != value.end(); ++it) {
        bool known = false;
        for (std::string_view name : allowed)
            known = known || it.key() == name;
        if (!known) {
            Fail(Join(field, it.key()), "unknown field");
            return false;
        }
    }
    return true;
}

void ContentReader::Int(const Json& object, const std::string& path, const char* name, int& out, int min,
                        int max) {
    // Starts from the current value, so a missing member brings the default back unchanged. The
    // bounds passed on are ints, so a value that was read always fits the cast below.
    long long value = out;
    Long(object, path, name, value, min, max);
    if (Ok())
        out = static_cast<int>(value);
}

void ContentReader::Long(const Json& object, const std::string& path, const char* name, long long& out,
                         long long min, long long max) {
    const Json* member = Member(object, name);
    if (!member)
        return;
    const std::string field = Join(path, name);
    // Decided by how the number is written: 3.0 is a floating-point value in JSON and is refused
    // although it is whole.
    if (!member->is_number_integer())
        return Fail(field, "must be an integer, found " + JsonText::TypeName(*member));
    // Must come before the conversion to long long. A number above that type's range, such as
    // 18446744073709551615, would turn into -1 and be reported as too small.
    if (member->is_number_unsigned() && member->get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
        return Fail(field, "must be at most " + std::to_string(max) + ", found " + member->dump());
    }
    long long value = member->get<long long>();
    if (value < min)
        return Fail(field, "must be at least " + std::to_string(min) + ", found " + member->dump());
    if (value > max)
        return Fail(field, "must be at most " + std::to_string(max) + ", found " + member->dump());
    out = value;
}

void ContentReader::Float(const Json& object, const std::string& path, const char* name, float& out,
                          float min, float max) {
    const Json* member = Member(object, name);
    if (!member)
        return;
    const std::string field = Join(path, name);
    // Whole numbers pass as well, so 2 may be written for 2.0.
    if (!member->is_number())
        return Fail(field, "must be a number, found " + JsonText::TypeName(*member));
    double value = member->get<double>();
    // Tested as a double: converting one beyond the float range is undefined.
    if (!(std::abs(value) <= std::numeric_limits<float>::max()))
        return Fail(field, "is out of range, found " + member->dump());
    // Both ends are allowed. The value is still the double here and is narrowed to float only once
    // it is accepted.
    if (value < min || value > max) {
        return Fail(field, "must be within " + JsonText::Dump(JsonText::Float(min)) + " and " +
                               JsonText::Dump(JsonText::Float(max)) + ", found " + member->dump());
    }
    out = static_cast<float>(value);
}

void ContentReader::Bool(const Json& object, const std::string& path, const char* name, bool& out) {
    const Json* member = Member(object, name);
    if (!member)
        return;
    if (!member->is_boolean()) {
        return Fail(Join(path, name), "must be true or false, found " + JsonText::TypeName(*member));
    }
    out = member->get<bool>();
}

void ContentReader::String(const Json& object, const std::string& path, const char* name, std::string& out) {
    const Json* member = Member(object, name);
    if (!member)
        return;
    if (!member->is_string())
        return Fail(Join(path, name), "must be a string, found " + JsonText::TypeName(*member));
    // Taken by reference, so an overlong text is measured and refused without being copied.
    const auto& text = member->get_ref<const std::string&>();
    // Counts bytes, not characters: in UTF-8 a letter outside ASCII takes two or more of them.
    if (text.size() > kMaxTextBytes) {
        return Fail(Join(path, name), "is " + std::to_string(text.size()) + " bytes long, more than the " +
                                          std::to_string(kMaxTextBytes) + " a text may hold");
    }
    out = text;
}

void ContentReader::Color(const Json& object, const std::string& path, const char* name, game::Color& out) {
    std::string text;
    // Tells a missing member from an empty text, as text is empty in both cases. The missing one
    // keeps the default, while "" is refused below as not being a color.
    bool present = Has(object, name);
    String(object, path, name, text);
    if (!present || !Ok())
        return;
    // A text without the leading '#' is refused here without asking FromHex.
    auto color = text.starts_with('#') ? engine::Color::FromHex(text) : std::nullopt;
    if (!color)
        return Fail(Join(path, name), "must be \"#RRGGBB\" or \"#RRGGBBAA\", found " + Quote(text));
    out = *color;
}

std::size_t ContentReader::Array(const Json& object, const std::string& path, const char* name,
                                 const std::function<void(const Json&, const std::string&)>& each) {
    const Json* member = Member(object, name);
    if (!member)
        return 0;
    const std::string field = Join(path, name);
    if (!member->is_array()) {
        Fail(field, "must be an array, found " + JsonText::TypeName(*member));
        return 0;
    }
    if (member->size() > kMaxListLength) {
        Fail(field, "holds " + std::to_string(member->size()) + " entries, more than the " +
                        std::to_string(kMaxListLength) + " a list may hold");
        return 0;
    }
    // Testing Ok at each step ends the walk at the first element whose callback records a problem.
    for (std::size_t index = 0; index < member->size() && Ok(); ++index) {
        each((*member)[index], field + "[" + std::to_string(index) + "]");
    }
    // A failed read gives 0 just as an empty or missing array does, so only Ok tells them apart.
    return Ok() ? member->size() : 0;
}

void ContentReader::StringList(const Json& object, const std::string& path, const char* name,
                               std::vector<std::string>& out) {
    // Gathered apart from out, so that a bad element halfway through leaves the caller's list
    // whole and not half replaced.
    std::vector<std::string> values;
    Array(object, path, name, [&](const Json& element, const std::string& field) {
        if (!element.is_string())
            return Fail(field, "must be a string, found " + JsonText::TypeName(element));
        const auto& text = element.get_ref<const std::string&>();
        if (text.size() > kMaxTextBytes) {
            return Fail(field, "is " + std::to_string(text.size()) + " bytes long, more than the " +
                                   std::to_string(kMaxTextBytes) + " a text may hold");
        }
        values.push_back(text);
    });
    // Array returns 0 for a missing list and for an empty one, so Has decides: a list written as
    // [] empties out, a missing one keeps the default.
    if (Ok() && Has(object, name))
        out = std::move(values);
}

void ContentReader::IntList(const Json& object, const std::string& path, const char* name,
                            std::vector<int>& out, int min, int max) {
    std::vector<int> values;
    // The bounds hold for each element. With min 1 and max 9, the list [3, 12] fails at the path
    // ending in "[1]", and the 3 already gathered is discarded.
    Array(object, path, name, [&](const Json& element, const std::string& field) {
        if (!element.is_number_integer()) {
            return Fail(field, "must be an integer, found " + JsonText::TypeName(element));
        }
        long long value = element.get<long long>();
        if (value < min || value > max) {
            return Fail(field, "must be within " + std::to_string(min) + " and " + std::to_string(max) +
                                   ", found " + element.dump());
        }
        // The value lies between two ints by now, so the cast loses nothing.
        values.push_back(static_cast<int>(value));
    });
    if (Ok() && Has(object, name))
        out = std::move(values);
}

}  // namespace game
