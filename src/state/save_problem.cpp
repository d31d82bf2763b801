#include "state/save_problem.hpp"

#include <array>

namespace vexa {

namespace {

// In the order they are tried: a cause may name more than one ("cannot be opened: … (the
// disk may be full)"), and the first that fits is the one a player can act on.
struct Sign {
    std::string_view fragment;
    SaveProblem problem;
};
constexpr auto kSigns = std::to_array<Sign>({
    {"the browser does not keep it", SaveProblem::BrowserRefuses},
    {"browser does not allow", SaveProblem::BrowserRefuses},
    {"QuotaExceeded", SaveProblem::DiskFull},
    {"disk is full", SaveProblem::DiskFull},
    {"disk may be full", SaveProblem::DiskFull},
    {"is too long", SaveProblem::PathTooLong},
    {"cannot be written", SaveProblem::FolderNotWritable},
    {"cannot create the data folder", SaveProblem::FolderNotWritable},
    {"read-only", SaveProblem::FolderNotWritable},
    {"not a regular file", SaveProblem::FolderNotWritable},
});

constexpr auto kNames = std::to_array<const char*>(
    {"DiskFull", "FolderNotWritable", "PathTooLong", "BrowserRefuses", "Other"});

}  // namespace

SaveProblem saveProblemOf(std::string_view cause) {
    for (const Sign& s : kSigns)
        if (cause.find(s.fragment) != std::string_view::npos) return s.problem;
    return SaveProblem::Other;
}

const char* saveProblemName(SaveProblem problem) {
    return kNames.at(std::size_t(problem));
}

}  // namespace vexa
