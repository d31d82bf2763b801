/*
 * Turns the result of a level search into findings, a printed pass or fail report and tap scripts
 * that replay the endings. analyse compares the Exploration with the scene's button table and the
 * registered operations; printReport words its findings and returns 1 when a check fails. The
 * findings hold indices of nodes, parts and buttons, so the later steps must be given the same
 * Exploration and SceneBinding that analyse read. The routes come from wayTo, extended by a part's
 * or an error's own way where there is one. writeWalkthroughs also plays the moves on a session
 * and so changes its state.
 */
#include "checker/level_report.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "world/close_up_table.hpp"
#include "world/view_table.hpp"

namespace vexa::checker {

namespace {

// Joins runs of consecutive numbers, which must be in ascending order to be found. With prefix
// STAGE and width 3, {1, 2, 3, 5} gives "STAGE001–STAGE003, STAGE005". A width of 0 adds no
// padding, and an empty list gives an empty string, which printReport shows as "none".
std::string ranges(const std::vector<int>& numbers, const std::string& prefix, int width) {
    std::ostringstream out;
    auto name = [&](int n) {
        std::string digits = std::to_string(n);
        if (int(digits.size()) < width) digits.insert(0, std::size_t(width) - digits.size(), '0');
        return prefix + digits;
    };
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        if (i) out << ", ";
        out << name(numbers[i]);
        // A run of two is written as two names with a comma, because a dash would save nothing;
        // the dash starts at three.
        if (j > i) out << (j == i + 1 ? ", " : "–") << name(numbers[j]);
        i = j + 1;
    }
    return out.str();
}

std::string closeUpList(const std::vector<int>& indices) {
    std::string out;
    for (int k : indices)
        out += (out.empty() ? "" : ", ") + closeUpName(k);
    return out;
}

// "Idou01vexa" -> {"Idou", 1, "vexa"}; a close-up's name numbers by its index, so that the
// 41 of them make one run.
struct NumberedName {
    std::string head, tail;
    int number = -1;
};

// Close-up names are tried first, since they get their number from the table index and not from
// digits in the name. Other names split at their first run of digits; later digits stay in the
// tail. Without digits the number stays -1, which keeps operationList from joining the name to a
// run.
NumberedName numbered(const std::string& name) {
    for (int k = 0; k < kCloseUpCount; ++k)
        if (closeUpName(k) == name) return {"(close-up)", "", k};
    const auto first = name.find_first_of("0123456789");
    if (first == std::string::npos) return {name, "", -1};
    const auto end = name.find_first_not_of("0123456789", first);
    const std::string digits = name.substr(first, end - first);
    return {name.substr(0, first), end == std::string::npos ? "" : name.substr(end),
            std::stoi(digits)};
}

// Operation names in their declared order, runs of a numbered family joined: "Idou01vexa–
// Idou15vexa".
std::string operationList(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size();) {
        const NumberedName a = numbered(names[i]);
        std::size_t j = i;
        while (a.number >= 0 && j + 1 < names.size()) {
            const NumberedName b = numbered(names[j + 1]);
            // The next name must have the same head and tail and be exactly one higher than the
            // last one accepted. With a.number 4 and j two past i, the candidate must be number 7.
            if (b.head != a.head || b.tail != a.tail || b.number != a.number + int(j + 1 - i))
                break;
            ++j;
        }
        out += (out.empty() ? "" : " ") + names[i];
        // The original names are printed, not the split ones, so a run of close-ups shows its real
        // first and last name.
        if (j > i + 1) out += "–" + names[j];
        if (j == i + 1) out += " " + names[j];
        i = j + 1;
    }
    return out;
}

// A path as the report prints it: Canvas/PanelRooms/ left off.
std::string shortPath(const std::string& path) {
    constexpr std::string_view room = "Canvas/PanelRooms/";
    return path.rfind(room, 0) == 0 ? path.substr(room.size()) : path;
}

// Tells whether a button's calls name the operation, whether or not the search ever showed that
// button. An empty cls matches the operation on any class.
bool namesOperation(const SceneBinding& scene, std::string_view cls, std::string_view op) {
    for (const ButtonInfo& b : scene.buttons)
        for (const ButtonCall& c : b.calls)
            if (c.op == op && (cls.empty() || c.cls == cls)) return true;
    return false;
}

}  // namespace

// The taps from the new game to the part's first place: first the way to the entry the part starts
// from, which need not be the node's best one, then the walk inside the node.
std::vector<int> tapsToPart(const Exploration& e, std::uint32_t node, std::uint32_t part) {
    const Part& p = e.nodes[node].parts[part];
    std::vector<int> taps = wayTo(e, node, p.entry).taps;
    taps.insert(taps.end(), p.way.taps.begin(), p.way.taps.end());
    return taps;
}

// "View012/ArrowRight" -> view 12 and "/ArrowRight"; view 0 when the path is not on a view.
std::pair<int, std::string> onView(const std::string& shortened) {
    // Eight characters are "View", three digits and at least one more, so a bare "View012" counts
    // as not on a view. In that case the whole path comes back as the second value.
    if (shortened.size() < 8 || shortened.rfind("View", 0) != 0) return {0, shortened};
    const std::string digits = shortened.substr(4, 3);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return {0, shortened};
    return {std::stoi(digits), shortened.substr(7)};
}

// Shortens a tap list in two ways: repeats of one button become "path ×3", and a walk over
// neighbouring views becomes its first and last step with a count. Each pass of the loop uses up
// at least one tap.
std::string describeTaps(const SceneBinding& scene, const std::vector<int>& taps) {
    if (taps.empty()) return "(none: the new game itself)";
    std::ostringstream out;
    auto path = [&](std::size_t i) { return shortPath(scene.buttons[std::size_t(taps[i])].path); };
    for (std::size_t i = 0; i < taps.size();) {
        std::size_t j = i + 1;
        while (j < taps.size() && taps[j] == taps[i])
            ++j;
        if (i) out << ", ";
        if (j - i > 1) {
            out << path(i) << " ×" << (j - i);
            i = j;
            continue;
        }
        // A walk: the same arrow on one view after another.
        const auto [first, arrow] = onView(path(i));
        // The first two taps set the direction, and only a step of 1 or -1 starts a walk. From
        // View003/ArrowRight, the next taps must be View004/ArrowRight, View005/ArrowRight and so
        // on, with the same rest of the path; three of them print as "View003/ArrowRight …
        // View005/ArrowRight (3 taps)".
        const int step = i + 1 < taps.size() ? onView(path(i + 1)).first - first : 0;
        j = i + 1;
        while (first > 0 && (step == 1 || step == -1) && j < taps.size() &&
               onView(path(j)) == std::pair(first + step * int(j - i), arrow))
            ++j;
        if (j - i > 2) {
            const std::string last = path(j - 1);
            out << path(i) << " … " << last.substr(0, 7) << arrow << " (" << (j - i) << " taps)";
        } else {
            out << path(i);
            // A walk of only two is not shortened. Just the first tap is used up here, so that the
            // second can still begin a repeat or a walk of its own.
            j = i + 1;
        }
        i = j;
    }
    return out.str();
}

LevelFindings analyse(const Exploration& e, const SceneBinding& scene) {
    LevelFindings f;
    // A view that was not shown goes to one of two lists: some button names its STAGE operation,
    // so the view should be reachable, or none does, so the content is missing. The close-ups are
    // split the same way, and printReport lets only the second kind be allowed.
    for (int v = 1; v <= kViewCount; ++v)
        if (!e.viewShown[std::size_t(v)])
            (namesOperation(scene, "", stageOperationName(v)) ? f.viewsUnreachable
                                                              : f.viewsWithoutButton)
                .push_back(v);
    for (int k = 0; k < kCloseUpCount; ++k)
        if (!e.closeUpShown[std::size_t(k)])
            (namesOperation(scene, "", closeUpName(k)) ? f.closeUpsUnreachable
                                                       : f.closeUpsWithoutButton)
                .push_back(k);

    // Class and operation pairs called by the level buttons that were shown. A button that stayed
    // hidden adds nothing, so its operations count as not called unless a shown button calls them
    // too.
    std::set<std::pair<std::string, std::string>> called;
    for (std::size_t b = 0; b < scene.buttons.size(); ++b) {
        if (!scene.buttons[b].level) continue;
        if (e.buttonShown[b]) {
            for (const ButtonCall& c : scene.buttons[b].calls)
                called.emplace(c.cls, c.op);
        } else {
            const auto [view, rest] = onView(shortPath(scene.buttons[b].path));
            // The button's view was seen, but only while the game was still running a step. Such
            // buttons are listed apart from those whose view never appeared or did settle without
            // them.
            const bool inPassing =
                view > 0 && e.viewShown[std::size_t(view)] && !e.viewSettled[std::size_t(view)];
            (inPassing ? f.buttonsInPassing : f.buttonsNeverShown).push_back(int(b));
        }
    }
    // A set, so that a class named several times in the scene is checked once and the classes come
    // out in name order.
    std::set<std::string> classes;
    for (const std::string& cls : scene.classNames)
        if (isLevelClass(cls)) classes.insert(cls);
    for (const std::string& cls : classes) {
        for (const MethodInfo& m : Registry::global().find(cls)->methods) {
            if (called.count({cls, m.name})) continue;
            // The length of 8 leaves three characters after "STAGE", read below as the view
            // number: STAGE012 gives 12. A stage operation that some button does name is kept with
            // the ordinary uncalled operations instead.
            const bool stage = cls == "MovesVexa" && m.name.size() == 8 &&
                               m.name.rfind("STAGE", 0) == 0 && !namesOperation(scene, cls, m.name);
            if (stage)
                f.stagesNotNamed.push_back(std::stoi(m.name.substr(5)));
            else
                f.operationsNotCalled.push_back(cls + "." + m.name);
        }
    }
    f.errors = e.errors;

    // Taps from the new game to a node by its best entry. This local name hides the free function
    // tapsOf inside analyse.
    auto tapsOf = [&](std::uint32_t n) { return e.nodes[n].entries[e.nodes[n].best].taps; };
    for (std::uint32_t n = 0; n < e.nodes.size(); ++n) {
        const ProgressNode& node = e.nodes[n];
        // Several progress states can hold the same ending scene, because their flags differ. The
        // one with the fewest taps is kept, and on a tie the earlier node.
        for (int k = 0; k < 2; ++k)
            if (node.scene == kEndingScenes[k] &&
                (!f.ending[k] || tapsOf(n) < tapsOf(*f.ending[k])))
                f.ending[k] = n;
        // Endings are not dead ends, and a live node has no dead part to look for.
        if (node.ended() || node.live) continue;
        ++f.deadNodes;
        // A way in: the progress state before it was not one, or its part leads there.
        const Entry& in = node.entries[node.best];
        const bool enteredLive = in.fromNode == kNone || e.nodes[in.fromNode].live;
        for (std::uint32_t p = 0; p < node.parts.size(); ++p) {
            if (node.parts[p].live) continue;
            // Each dead part is counted, but it is listed as a way in only if the node's best
            // entry comes from the new game or a live state, or if the part's own entry is the new
            // game. This keeps states that follow an earlier dead one from filling the list.
            ++f.deadParts;
            if (enteredLive || node.entries[node.parts[p].entry].fromNode == kNone)
                f.deadEntries.emplace_back(n, p);
        }
    }
    auto partTaps = [&](const std::pair<std::uint32_t, std::uint32_t>& d) {
        const ProgressNode& node = e.nodes[d.first];
        const Part& p = node.parts[d.second];
        return node.entries[p.entry].taps + p.way.taps.size();
    };
    // The shortest ways in come first, since printReport shows only the start of this list.
    std::sort(f.deadEntries.begin(), f.deadEntries.end(),
              [&](const auto& a, const auto& b) { return partTaps(a) < partTaps(b); });
    return f;
}

int printReport(std::ostream& out, const Exploration& e, const LevelFindings& f,
                const SceneBinding& scene, const ReportOptions& options, const std::string& extra,
                bool extraFails) {
    bool failed = false;
    out << "vexa check-level: " << kPlayScene
        << " from a new game, story and how-to-play windows closed\n";
    // Keeps the division for taps per second away from zero when the search took no measurable
    // time.
    const double secs = std::max(e.seconds, 1e-9);
    std::size_t steps = 0;
    for (const ProgressNode& n : e.nodes)
        for (const Part& p : n.parts)
            steps += p.exits.size();
    out << "search: " << e.nodes.size() << " progress states, each walked over every place "
        << "reached without changing the progress (" << e.places << " places, " << steps
        << " steps between them); " << e.taps << " taps, " << e.movesKnown
        << " more moves answered by an earlier tap of the same kind, in " << std::fixed;
    out.precision(2);
    out << e.seconds << " s: " << std::size_t(double(e.taps) / secs) << " taps/s\n";
    out << "complete: " << (e.complete ? "yes" : "no, STOPPED at the place budget");
    if (e.reopened) out << " (" << e.reopened << " progress states entered again after their walk)";
    out << "\n";

    // Prints one finding line and marks the report as failed if the section is a failing one and
    // has content. The sections passed false only inform.
    auto section = [&](const char* title, const std::string& body, bool fails) {
        out << title << ": " << (body.empty() ? "none" : body) << "\n";
        failed = failed || (fails && !body.empty());
    };
    section("views never shown", ranges(f.viewsUnreachable, "", 0), true);
    section("views never shown, no button names their STAGE operation",
            ranges(f.viewsWithoutButton, "", 0), !options.allowMissingContent);
    section("close-ups never shown", closeUpList(f.closeUpsUnreachable), true);
    section("close-ups never shown, no button names their operation",
            closeUpList(f.closeUpsWithoutButton), !options.allowMissingContent);

    // Splits "MovesVexa.STAGE012" at the first dot to group by class. Within a class the
    // operations keep the order analyse gave them, which operationList needs to find runs.
    std::map<std::string, std::vector<std::string>> byClass;
    for (const std::string& op : f.operationsNotCalled) {
        const auto dot = op.find('.');
        byClass[op.substr(0, dot)].push_back(op.substr(dot + 1));
    }
    out << "operations no reachable button calls:" << (byClass.empty() ? " none" : "") << "\n";
    for (const auto& [cls, ops] : byClass)
        out << "  " << cls << ": " << operationList(ops) << "\n";
    section("  STAGE operations no button names (shown by handlers, or not at all)",
            ranges(f.stagesNotNamed, "STAGE", 3), false);

    std::string never;
    for (int b : f.buttonsNeverShown)
        never += (never.empty() ? "" : ", ") + shortPath(scene.buttons[std::size_t(b)].path);
    section("buttons no state shows", never, false);
    std::string passing;
    for (int b : f.buttonsInPassing)
        passing += (passing.empty() ? "" : ", ") + shortPath(scene.buttons[std::size_t(b)].path);
    section("  on views shown only while a timed step runs, never once the game waits for a tap",
            passing, false);

    out << "taps that logged an error:" << (f.errors.empty() ? " none" : "") << "\n";
    for (const ErrorTap& t : f.errors) {
        // The way ends just before the tap that logged the error; that button is printed on the
        // line above it.
        std::vector<int> taps = wayTo(e, t.node, t.entry).taps;
        taps.insert(taps.end(), t.way.taps.begin(), t.way.taps.end());
        out << "  " << shortPath(scene.buttons[std::size_t(t.button)].path) << ": " << t.line
            << "\n    after " << describeTaps(scene, taps) << "\n";
        failed = true;
    }

    // Without the first ending, no state can be told from a dead end. A search that stopped early
    // therefore gives no verdict, while a complete one means that every state is dead. Both fail.
    if (!f.ending[0] && !e.complete) {
        out << "dead ends: not judged: the search stopped before it reached the first ending\n";
        failed = true;
    } else if (!f.ending[0]) {
        out << "dead ends: the first ending is never reached: every state is one, from the new "
               "game on (no taps)\n";
        failed = true;
    } else {
        out << "dead ends: "
            << (f.deadParts ? std::to_string(f.deadNodes) + " progress states (" +
                                  std::to_string(f.deadParts) + " groups of places)"
                            : "none")
            << "\n";
    }
    constexpr std::size_t kShownEntries = 8;
    // Nothing is listed when the first ending was not reached, because the line above already
    // covers every state.
    for (std::size_t i = 0; f.ending[0] && i < f.deadEntries.size() && i < kShownEntries; ++i) {
        const std::vector<int> taps =
            tapsToPart(e, f.deadEntries[i].first, f.deadEntries[i].second);
        out << "  entered after " << taps.size() << " taps: " << describeTaps(scene, taps) << "\n";
        failed = true;
    }
    if (f.ending[0] && f.deadEntries.size() > kShownEntries)
        out << "  … and " << f.deadEntries.size() - kShownEntries << " more ways in\n";

    // An ending that is never reached does not fail the report here; only the first one does,
    // through the dead-end check above.
    for (int k = 0; k < 2; ++k) {
        out << "shortest way to " << kEndingScenes[k] << ": ";
        if (f.ending[k]) {
            const Way way = wayTo(e, *f.ending[k]);
            out << way.taps.size() << " taps: " << describeTaps(scene, way.taps) << "\n";
        } else {
            out << "never reached\n";
        }
    }
    out << extra;
    // A search cut short fails even with no findings, since what it did not visit is unknown.
    failed = failed || !e.complete || extraFails;
    out << "result: " << (failed ? "FAIL" : "pass") << "\n";
    return failed ? 1 : 0;
}

// Writes ending1.play and ending2.play, skipping an ending that was not reached. Each way is
// played on the session as it is written, so that the waits and expected states are measured and
// not guessed.
bool writeWalkthroughs(PlaySession& session, const Exploration& e, const LevelFindings& f,
                       const std::filesystem::path& dir, std::string& problem) {
    std::error_code ec;
    // The error code is not read: if the directory is missing, opening the file below fails and
    // that is reported.
    std::filesystem::create_directories(dir, ec);
    // The scripts wait for the endings' fades as a player does.
    session.shortEndings = false;
    for (int k = 0; k < 2; ++k) {
        if (!f.ending[k]) continue;
        const Way way = wayTo(e, *f.ending[k]);
        const std::vector<Move>& moves = way.moves;
        std::ostringstream script;
        script << "# The shortest way to " << kEndingScenes[k]
               << " that vexa check-level found: " << way.taps.size() << " taps from a new game.\n";
        script << "load " << kPlayScene << "\n";
        // The script begins by loading the scene, so it has to make the opening taps itself, while
        // the session is put straight into its new-game state below.
        for (int b : session.openingTaps())
            script << "tap " << session.scene().buttons[std::size_t(b)].path << "\nwait 1\n";
        session.restore(session.newGame());
        for (const Move& move : moves) {
            // The state before the move is needed twice: to work out the move's taps, and to find
            // which flags it changed.
            const PlayState from = session.capture();
            const std::vector<int> taps = tapsOf(session.scene(), from, move);
            // A copy taken before the move, so that the paths are looked up in the scene where the
            // taps were made, even if the move leads to an ending.
            const SceneBinding scene = session.scene();
            const std::vector<double> waits = perform(session, from, move, tapPoints(session));
            for (std::size_t i = 0; i < taps.size(); ++i) {
                script << "tap " << scene.buttons[std::size_t(taps[i])].path << "\n";
                // perform can return fewer waits than taps; a missing one counts as 0 and becomes
                // a single frame.
                const double wait = i < waits.size() ? waits[i] : 0;
                if (wait > 0.02)
                    script << "wait " << std::ceil(wait * 10) / 10 + 0.1 << "\n";
                else
                    script << "frames 1\n";
            }
            // View and flag checks apply only in the play scene; a move that reaches the ending is
            // covered by the scene check after the loop.
            if (session.inPlayScene()) {
                if (const int view = shownView(session.engine(), session.scene()))
                    script << "expect view " << view << "\n";
                const PlayState now = session.capture();
                // Only flags that this move changed are written, compared once the whole move is
                // done and not after each tap. Flag 0 is left out.
                for (int flag = 1; flag < 256; ++flag)
                    if (now.flag(flag) != from.flag(flag))
                        script << "expect flag " << flag << (now.flag(flag) ? " true" : " false")
                               << "\n";
            }
        }
        script << "expect scene " << kEndingScenes[k] << "\n";
        const auto file = dir / (std::string("ending") + std::to_string(k + 1) + ".play");
        // Binary mode keeps the line ends as written on every platform.
        std::ofstream outFile(file, std::ios::binary);
        outFile << script.str();
        if (!outFile) {
            problem = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

}  // namespace vexa::checker
