#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"
#include "game/core/ContentReader.h"

namespace game {

// The challenge's obstacle course as authored in content/config/ChallengeCourse.json:
// a start pad, sections of platforms in the order they are crossed, the
// checkpoints and the finish. Positions are the centres of platform tops,
// so a top's height is its position's y. The course runs along +Z.
struct ChallengeCourse {
    enum class Kind { Static, Moving, Rotating };

    struct Piece {
        Kind kind = Kind::Static;
        engine::Vec3 position{0, 0, 0};      // the top's centre at rest
        engine::Vec3 size{4, 0.8f, 4};       // width (x), thickness, depth (z) at rest
        engine::Vec3 to{0, 0, 0};            // moving: offset; rotating: Euler degrees
        float moveTime = 2;                  // seconds per leg (moving and rotating)
        float waitTime = 1;                  // seconds of rest at each end
        std::optional<engine::Color> color;  // none: the section's color
    };

    struct CheckPoint {
        engine::Vec3 position{0, 0, 0};  // on a static top; the respawn point
    };

    struct Section {
        std::string name;
        engine::Color color = engine::Color::FromBytes(0x7F, 0xD1, 0xAE);
        std::vector<Piece> pieces;
        std::optional<CheckPoint> checkpoint;  // at the end of the section
    };

    engine::Vec3 playerSpawn{0, 0, 0};
    std::vector<Section> sections;  // the first holds the start pad
    engine::Vec3 finish{0, 0, 0};   // centre of the finish line, on the last section's last top

    // The pieces of every section, in the order they are crossed.
    std::vector<const Piece*> Path() const;
    // The checkpoints in course order.
    std::vector<CheckPoint> CheckPoints() const;

    struct ReadResult;
    // Reads and checks the file's text (see docs/challenge.md): every field
    // in range, then the course itself (CourseCheck).
    static ReadResult Parse(std::string_view text);
    // Parse of the shipped file (ContentPaths); a missing file is an error.
    static ReadResult Load();

    // The course the scene builds: the installed one, else the shipped file
    // read on first use (a bad file is logged once and leaves no course).
    static const ChallengeCourse* Current();
    static void Install(ChallengeCourse course);

    static constexpr const char* kFile = "config/ChallengeCourse.json";
};

struct ChallengeCourse::ReadResult {
    std::optional<ChallengeCourse> course;
    std::optional<ContentError> error;
};

}  // namespace game
