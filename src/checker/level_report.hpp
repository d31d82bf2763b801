#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "checker/level_explorer.hpp"

namespace vexa::checker {

inline constexpr const char* kEndingScenes[] = {"vexaending1", "vexaending2"};

// What the search found, sorted into the report's sections.
struct LevelFindings {
    // Never shown, split by whether some button of the scene names the operation that shows
    // it: without one, the level lacks the content; with one, the button is out of reach.
    std::vector<int> viewsUnreachable, viewsWithoutButton;
    std::vector<int> closeUpsUnreachable, closeUpsWithoutButton;
    std::vector<std::string> operationsNotCalled;  // "Class.operation"
    std::vector<int> stagesNotNamed;               // STAGE operations no button names
    std::vector<int> buttonsNeverShown;
    // On views shown only while something runs (a timed sequence): no tap can reach them.
    std::vector<int> buttonsInPassing;
    std::vector<ErrorTap> errors;
    // Places from which the first ending cannot be reached, by progress state and part;
    // the ways in are those whose progress state before was not one.
    std::size_t deadNodes = 0, deadParts = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> deadEntries;  // fewest taps first
    std::optional<std::uint32_t> ending[2];                            // the ending's node
};

LevelFindings analyse(const Exploration& e, const SceneBinding& scene);

// The taps from the new game to a part of a node.
std::vector<int> tapsToPart(const Exploration& e, std::uint32_t node, std::uint32_t part);

struct ReportOptions {
    // Views and close-ups that no button names do not fail the check.
    bool allowMissingContent = false;
};

// The short report; returns the exit code: 1 on a dead end, a view or close-up never
// shown, an error line, a first ending never reached or a search stopped short; 0
// otherwise. `extra` is printed before the result and fails it when it says so.
int printReport(std::ostream& out, const Exploration& e, const LevelFindings& f,
                const SceneBinding& scene, const ReportOptions& options,
                const std::string& extra = {}, bool extraFails = false);

// The taps of a path as the report prints them: runs of the same button counted.
std::string describeTaps(const SceneBinding& scene, const std::vector<int>& taps);

// Replays the shortest way to each ending reached and writes it as a play script
// (ending1.play, ending2.play) that `vexa --script` passes. False with the reason when a
// file cannot be written.
bool writeWalkthroughs(PlaySession& session, const Exploration& e, const LevelFindings& f,
                       const std::filesystem::path& dir, std::string& problem);

}  // namespace vexa::checker
