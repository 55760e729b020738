/*
 * Turns the course's JSON text into a checked ChallengeCourse and holds the one in use. Parse runs
 * the text through JsonText, fills the course from the root down to its pieces, and hands it to
 * CourseCheck once the fields have been read without error. One ContentReader goes through the
 * readers and carries the error, which is why steps test read.Ok() before they go on. Load feeds
 * Parse from the content file; Current keeps a good result in Installed() and returns it from then
 * on, while Install puts a course there directly.
 */
#include "game/challenge/ChallengeCourse.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/challenge/CourseCheck.h"
#include "game/util/ContentPaths.h"
#include "game/util/JsonText.h"

namespace game {

namespace {

constexpr std::size_t kMaxFileBytes = 256 * 1024;
constexpr float kMaxCoordinate = 2000;
constexpr float kMinSide = 1.5f;  // narrower tops are a tightrope, not a platform
constexpr float kMaxSide = 60;
constexpr float kMinThickness = 0.2f;
constexpr float kMaxThickness = 4;
constexpr float kMaxOffset = 40;
constexpr float kMaxTurn = 170;  // beyond it "the shorter way" turns the other way round
constexpr float kMinMoveTime = 0.3f;
constexpr float kMaxTime = 30;

using Json = nlohmann::json;

// A function-local static is built on first use, so the registration below and other static
// initialisers can reach it whatever order they run in.
std::optional<ChallengeCourse>& Installed() {
    static std::optional<ChallengeCourse> installed;
    return installed;
}

[[maybe_unused]] const bool kInstalledReset = engine::ProcessState::Register([] { Installed().reset(); });

// An absent field is no error here: out keeps its default and Require decides what must be
// present. The limits apply to the three axes alike, and components are stored as they pass, so a
// failure on the second leaves the first already written; Parse then drops the course.
void ReadVector(const Json& object, const std::string& path, const char* name, engine::Vec3& out,
                ContentReader& read, float min, float max) {
    if (!ContentReader::Has(object, name))
        return;
    const Json& value = object.at(name);
    const std::string field = ContentReader::Join(path, name);
    if (!value.is_array() || value.size() != 3) {
        read.Fail(field, "must be an array of 3 numbers");
        return;
    }
    for (int axis = 0; axis < 3; ++axis) {
        const Json& number = value[axis];
        if (!number.is_number()) {
            read.Fail(field + "[" + std::to_string(axis) + "]", "must be a number");
            return;
        }
        // Checked as a double before narrowing, so 1e300 is refused instead of overflowing the
        // float. The finite test is needed for NaN, which would slip through both comparisons.
        const double component = number.get<double>();
        if (!std::isfinite(component) || component < min || component > max) {
            read.Fail(field + "[" + std::to_string(axis) + "]",
                      "must lie in " + std::to_string(min) + "..." + std::to_string(max));
            return;
        }
        out[axis] = static_cast<float>(component);
    }
}

void Require(const Json& object, const std::string& path, std::initializer_list<const char*> members,
             ContentReader& read) {
    for (const char* member : members) {
        if (read.Ok() && !ContentReader::Has(object, member))
            read.Fail(ContentReader::Join(path, member), "missing");
    }
}

std::optional<ChallengeCourse::Kind> KindFromName(std::string_view name) {
    if (name == "static")
        return ChallengeCourse::Kind::Static;
    if (name == "moving")
        return ChallengeCourse::Kind::Moving;
    if (name == "rotating")
        return ChallengeCourse::Kind::Rotating;
    return std::nullopt;
}

// The kind is read first because it decides which members are allowed and how far "to" may reach.
// A piece is returned even after a failure, half filled, so the caller must look at read.Ok()
// before using it.
ChallengeCourse::Piece ReadPiece(const Json& element, const std::string& field, ContentReader& read) {
    ChallengeCourse::Piece piece;
    if (!read.Object(element, field, {"kind", "position", "size", "to", "moveTime", "waitTime", "color"}))
        return piece;
    Require(element, field, {"kind", "position", "size"}, read);
    std::string kind;
    read.String(element, field, "kind", kind);
    if (!read.Ok())
        return piece;
    if (auto known = KindFromName(kind)) {
        piece.kind = *known;
    } else {
        read.Fail(ContentReader::Join(field, "kind"),
                  "must be \"static\", \"moving\" or \"rotating\", found \"" + kind + "\"");
        return piece;
    }
    ReadVector(element, field, "position", piece.position, read, -kMaxCoordinate, kMaxCoordinate);
    // One range serves three axes here, so the tighter limits follow: {1, 0.8, 4} passes this call
    // and fails on its width, {4, 5, 4} on its thickness.
    ReadVector(element, field, "size", piece.size, read, 0, kMaxSide);
    if (read.Ok() && (piece.size.x < kMinSide || piece.size.z < kMinSide))
        read.Fail(ContentReader::Join(field, "size"), "width and depth must be at least 1.5");
    if (read.Ok() && (piece.size.y < kMinThickness || piece.size.y > kMaxThickness))
        read.Fail(ContentReader::Join(field, "size"), "thickness must lie in 0.2...4");
    if (ContentReader::Has(element, "color")) {
        piece.color.emplace();
        read.Color(element, field, "color", *piece.color);
    }
    const bool animated = piece.kind != ChallengeCourse::Kind::Static;
    // A static piece with one of these is refused, so a wrong kind shows up instead of being
    // played as a platform that stands still.
    for (const char* member : {"to", "moveTime", "waitTime"}) {
        if (read.Ok() && !animated && ContentReader::Has(element, member))
            read.Fail(ContentReader::Join(field, member), "only moving and rotating platforms have it");
    }
    if (!animated || !read.Ok())
        return piece;
    Require(element, field, {"to", "moveTime", "waitTime"}, read);
    const bool rotating = piece.kind == ChallengeCourse::Kind::Rotating;
    // The same member holds degrees or an offset: {0, 90, 0} is accepted for a rotating piece and
    // refused for a moving one, whose limit is 40.
    ReadVector(element, field, "to", piece.to, read, rotating ? -kMaxTurn : -kMaxOffset,
               rotating ? kMaxTurn : kMaxOffset);
    if (read.Ok() && rotating && (piece.to.x != 0 || piece.to.z != 0))
        read.Fail(ContentReader::Join(field, "to"), "a rotating platform turns about the vertical axis only");
    read.Float(element, field, "moveTime", piece.moveTime, kMinMoveTime, kMaxTime);
    read.Float(element, field, "waitTime", piece.waitTime, 0, kMaxTime);
    return piece;
}

ChallengeCourse::Section ReadSection(const Json& element, const std::string& field, ContentReader& read) {
    ChallengeCourse::Section section;
    if (!read.Object(element, field, {"name", "color", "pieces", "checkpoint"}))
        return section;
    Require(element, field, {"name", "pieces"}, read);
    read.String(element, field, "name", section.name);
    read.Color(element, field, "color", section.color);
    const std::size_t count =
        read.Array(element, field, "pieces", [&](const Json& piece, const std::string& at) {
            if (read.Ok())
                section.pieces.push_back(ReadPiece(piece, at, read));
        });
    if (read.Ok() && count == 0)
        read.Fail(ContentReader::Join(field, "pieces"), "a section needs at least one platform");
    if (read.Ok() && ContentReader::Has(element, "checkpoint")) {
        const Json& checkpoint = element.at("checkpoint");
        const std::string at = ContentReader::Join(field, "checkpoint");
        if (read.Object(checkpoint, at, {"position"})) {
            Require(checkpoint, at, {"position"}, read);
            ChallengeCourse::CheckPoint point;
            ReadVector(checkpoint, at, "position", point.position, read, -kMaxCoordinate, kMaxCoordinate);
            section.checkpoint = point;
        }
    }
    return section;
}

}  // namespace

// The pointers lead into this course's vectors: they hold while the course lives and its sections
// and pieces are left unchanged.
std::vector<const ChallengeCourse::Piece*> ChallengeCourse::Path() const {
    std::vector<const Piece*> path;
    for (const Section& section : sections) {
        for (const Piece& piece : section.pieces)
            path.push_back(&piece);
    }
    return path;
}

// Sections without a checkpoint leave no gap: with checkpoints in sections 0 and 2, the second has
// index 1 here, not 2.
std::vector<ChallengeCourse::CheckPoint> ChallengeCourse::CheckPoints() const {
    std::vector<CheckPoint> points;
    for (const Section& section : sections) {
        if (section.checkpoint)
            points.push_back(*section.checkpoint);
    }
    return points;
}

ChallengeCourse::ReadResult ChallengeCourse::Parse(std::string_view text) {
    ContentReader read(kFile);
    auto parsed = JsonText::Parse(text, JsonLimits{kMaxFileBytes, 8});
    if (!parsed) {
        read.Fail("", parsed.problem);
        return {std::nullopt, read.error()};
    }
    const Json& root = *parsed.value;
    ChallengeCourse course;
    if (read.Object(root, "", {"playerSpawn", "finish", "sections"})) {
        Require(root, "", {"playerSpawn", "finish", "sections"}, read);
        ReadVector(root, "", "playerSpawn", course.playerSpawn, read, -kMaxCoordinate, kMaxCoordinate);
        ReadVector(root, "", "finish", course.finish, read, -kMaxCoordinate, kMaxCoordinate);
        read.Array(root, "", "sections", [&](const Json& section, const std::string& field) {
            if (read.Ok())
                course.sections.push_back(ReadSection(section, field, read));
        });
    }
    // The course check runs on a fully read course, so it can count on required fields and ranges.
    if (read.Ok()) {
        if (auto problem = CourseCheck::Check(course))
            read.Fail(problem->field, problem->problem);
    }
    if (!read.Ok())
        return {std::nullopt, read.error()};
    return {std::move(course), std::nullopt};
}

ChallengeCourse::ReadResult ChallengeCourse::Load() {
    std::string problem;
    auto text = ContentPaths::ReadText(kFile, kMaxFileBytes, &problem);
    if (!text)
        return {std::nullopt, ContentError{kFile, "", problem}};
    return Parse(*text);
}

// A failed load is not kept: the next call reads the file again, and reported merely stops a
// second log line. The returned pointer leads into the holder, so what was read through it is no
// longer valid after Install or the reset.
const ChallengeCourse* ChallengeCourse::Current() {
    static bool reported = false;
    if (!Installed()) {
        ReadResult result = Load();
        if (!result.course) {
            if (!reported)
                engine::Log::Error("Challenge: " + result.error->Message());
            reported = true;
            return nullptr;
        }
        Installed() = std::move(result.course);
    }
    return &*Installed();
}

// None of Parse's checks run here; the course is taken as given and replaces the one before.
void ChallengeCourse::Install(ChallengeCourse course) {
    Installed() = std::move(course);
}

}  // namespace game
