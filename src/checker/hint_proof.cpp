#include "checker/hint_proof.hpp"

#include <algorithm>
#include <bit>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "checker/level_report.hpp"
#include "platform/handles.hpp"
#include "screens/hint_window.hpp"

namespace vexa::checker {

namespace {

using Flags = std::array<std::uint64_t, 4>;

bool has(const Flags& f, int k) {
    return (f[std::size_t(k) / 64] >> (k % 64)) & 1;
}

std::vector<int> flagList(const nlohmann::json& v, const std::string& where) {
    std::vector<int> out;
    if (v.is_null()) return out;
    if (!v.is_array()) throw DataError(where + ": expected a list of flag numbers");
    for (const auto& k : v) {
        if (!k.is_number_integer() || k.get<int>() < 0 || k.get<int>() > 255)
            throw DataError(where + ": " + k.dump() + " is not a flag number 0..255");
        out.push_back(k.get<int>());
    }
    return out;
}

// The progress graph by progress state: every step a state has, and the fewest steps from
// it to the first ending (none: unreachable).
struct Graph {
    std::vector<std::vector<std::uint32_t>> next;
    std::vector<std::optional<int>> toFirst;
};

Graph graphOf(const Exploration& e) {
    const std::size_t n = e.nodes.size();
    Graph g;
    g.next.resize(n);
    std::vector<std::vector<std::uint32_t>> back(n);
    for (std::uint32_t a = 0; a < n; ++a)
        for (const Part& p : e.nodes[a].parts)
            for (const auto& [b, entry] : p.exits)
                if (std::find(g.next[a].begin(), g.next[a].end(), b) == g.next[a].end()) {
                    g.next[a].push_back(b);
                    back[b].push_back(a);
                }
    g.toFirst.assign(n, std::nullopt);
    std::vector<std::uint32_t> work;
    for (std::uint32_t a = 0; a < n; ++a)
        if (e.nodes[a].scene == kEndingScenes[0]) {
            g.toFirst[a] = 0;
            work.push_back(a);
        }
    for (std::size_t i = 0; i < work.size(); ++i)
        for (std::uint32_t a : back[work[i]])
            if (!g.toFirst[a]) {
                g.toFirst[a] = *g.toFirst[work[i]] + 1;
                work.push_back(a);
            }
    return g;
}

bool matches(const HintStep& step, const ProgressNode& from, const ProgressNode& to) {
    if (!step.ends.empty()) return to.scene == step.ends;
    if (to.ended() || step.sets.empty()) return false;
    for (int k : step.sets)
        if (from.flag(k) || !to.flag(k)) return false;
    for (int k : step.when)
        if (!from.flag(k)) return false;
    for (int k : step.unless)
        if (from.flag(k)) return false;
    return true;
}

// The first step in the level's order that can be done in the state and leads on toward the
// first ending: to a state from which it can still be reached. Every step moves the progress
// forward, so hints followed one after another end there. -1 when none does.
int chosenStep(const Exploration& e, const Graph& g, const std::vector<HintStep>& steps,
               std::uint32_t a) {
    if (!g.toFirst[a]) return -1;
    for (std::size_t s = 0; s < steps.size(); ++s)
        for (std::uint32_t b : g.next[a])
            if (g.toFirst[b] && matches(steps[s], e.nodes[a], e.nodes[b])) return int(s);
    return -1;
}

bool opensOther(const Exploration& e, const Graph& g, std::uint32_t a) {
    return std::any_of(g.next[a].begin(), g.next[a].end(),
                       [&](std::uint32_t b) { return e.nodes[b].scene == kEndingScenes[1]; });
}

// A condition on one flag.
struct Literal {
    int flag;
    bool set;
    bool holds(const Flags& f) const { return has(f, flag) == set; }
};

std::string ruleText(const std::vector<Literal>& rule) {
    std::vector<Literal> sorted = rule;
    std::sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return a.flag < b.flag; });
    std::string out;
    for (const Literal& l : sorted) {
        if (!out.empty()) out += ' ';
        if (!l.set) out += '!';
        out += std::to_string(l.flag);
    }
    return out;
}

// Few conditions that hold in every state of `yes` and in none of `no`: each time the one
// that rules out most of the states of `no` left. False when `no` cannot all be ruled out.
bool separate(const std::vector<Flags>& yes, std::vector<Flags> no, const Flags& varying,
              std::vector<Literal>& rule) {
    std::vector<Literal> candidates;
    for (int k = 0; k < 256; ++k) {
        if (!has(varying, k) || (k >= 11 && k <= 20)) continue;
        for (bool set : {true, false})
            if (std::all_of(yes.begin(), yes.end(),
                            [&](const Flags& f) { return has(f, k) == set; }))
                candidates.push_back({k, set});
    }
    while (!no.empty()) {
        std::size_t best = 0, bestOut = 0;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            const std::size_t out = std::size_t(std::count_if(
                no.begin(), no.end(), [&](const Flags& f) { return !candidates[c].holds(f); }));
            if (out > bestOut) {
                best = c;
                bestOut = out;
            }
        }
        if (bestOut == 0) return false;
        const Literal chosen = candidates[best];
        rule.push_back(chosen);
        std::erase_if(no, [&](const Flags& f) { return !chosen.holds(f); });
    }
    return true;
}

std::string flagsText(const ProgressNode& node) {
    std::string out;
    for (int k = 0; k < 256; ++k)
        if (node.flag(k) && (k < 11 || k > 20)) {
            if (!out.empty()) out += ' ';
            out += std::to_string(k);
        }
    return out;
}

std::vector<bool> flagVector(const ProgressNode& node) {
    std::vector<bool> out(256, false);
    for (int k = 0; k < 256; ++k)
        out[std::size_t(k)] = node.flag(k);
    return out;
}

}  // namespace

std::vector<HintStep> readHintSteps(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw DataError(file.string() + ": cannot be read");
    nlohmann::json data;
    try {
        data = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(file.string() + ": " + e.what());
    }
    if (!data.contains("steps") || !data["steps"].is_array())
        throw DataError(file.string() + ": needs a list \"steps\"");
    std::vector<HintStep> out;
    for (std::size_t i = 0; i < data["steps"].size(); ++i) {
        const auto& s = data["steps"][i];
        const std::string where = file.string() + ": steps[" + std::to_string(i) + "]";
        if (!s.is_object() || !s.contains("id") || !s["id"].is_string())
            throw DataError(where + ": needs an \"id\"");
        HintStep step;
        step.id = s["id"];
        step.sets = flagList(s.value("sets", nlohmann::json()), where + " '" + step.id + "' sets");
        step.when = flagList(s.value("when", nlohmann::json()), where + " '" + step.id + "' when");
        step.unless =
            flagList(s.value("unless", nlohmann::json()), where + " '" + step.id + "' unless");
        if (s.contains("ends")) step.ends = s["ends"].get<std::string>();
        if (step.sets.empty() == step.ends.empty())
            throw DataError(where + " '" + step.id + "': needs either \"sets\" or \"ends\"");
        for (const HintStep& other : out)
            if (other.id == step.id) throw DataError(where + ": id '" + step.id + "' given twice");
        out.push_back(std::move(step));
    }
    return out;
}

bool deriveHintTable(const Exploration& e, const std::vector<HintStep>& steps, HintTable& out,
                     std::string& problem) {
    const Graph g = graphOf(e);
    std::vector<int> chosen(e.nodes.size(), -1);
    Flags varying{}, first{};
    bool any = false;
    for (std::uint32_t a = 0; a < e.nodes.size(); ++a) {
        const ProgressNode& node = e.nodes[a];
        if (node.ended() || !g.toFirst[a]) continue;
        for (std::size_t w = 0; w < 4; ++w)
            varying[w] |= any ? (node.flags[w] ^ first[w]) : 0;
        if (!any) first = node.flags;
        any = true;
        chosen[a] = chosenStep(e, g, steps, a);
        if (chosen[a] < 0) {
            problem = "no hint step leads on from the progress state with flags " +
                      flagsText(node) + ", reached by " + std::to_string(wayTo(e, a).taps.size()) +
                      " taps";
            return false;
        }
    }
    out = {};
    for (std::size_t s = 0; s < steps.size(); ++s) {
        std::vector<Flags> yes, no;
        for (std::uint32_t a = 0; a < e.nodes.size(); ++a) {
            if (chosen[a] == int(s)) yes.push_back(e.nodes[a].flags);
            if (chosen[a] > int(s)) no.push_back(e.nodes[a].flags);
        }
        if (yes.empty()) continue;
        std::vector<Literal> rule;
        if (!separate(yes, no, varying, rule)) {
            problem = "step '" + steps[s].id +
                      "' cannot be told from the later steps by the flags: split it, or order "
                      "the steps otherwise";
            return false;
        }
        out.rows.push_back(ruleText(rule));
        out.rowSteps.push_back(int(s));
    }
    std::vector<Flags> open, closed;
    for (std::uint32_t a = 0; a < e.nodes.size(); ++a)
        if (chosen[a] >= 0) (opensOther(e, g, a) ? open : closed).push_back(e.nodes[a].flags);
    std::vector<Literal> rule;
    if (!open.empty() && !separate(open, closed, varying, rule)) {
        problem = "where the second ending is open cannot be told by the flags";
        return false;
    }
    out.otherEnding = open.empty() ? "" : ruleText(rule);
    return true;
}

std::string hintTableJson(const HintTable& table, const std::vector<HintStep>& steps) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        rows.push_back(
            {{"step", steps[std::size_t(table.rowSteps[r])].id}, {"rule", table.rows[r]}});
    nlohmann::ordered_json out;
    out["about"] =
        "Generated by vexa check-level from the progress graph and assets/level/hints.json "
        "(tools/make_scenes.py renews it): the first row whose flag rule holds names the hint's "
        "step. Do not edit.";
    out["rows"] = rows;
    out["otherEnding"] = table.otherEnding;
    return out.dump(1) + "\n";
}

HintProof proveHints(const Exploration& e, const SceneBinding& scene,
                     const std::vector<HintStep>& steps, const HintsVexa& table) {
    HintProof proof;
    proof.rows = table.Rows.size();
    for (const std::string& row : table.Rows)
        proof.conditions += FlagRule::parse(row).set.size() + FlagRule::parse(row).clear.size();
    const Graph g = graphOf(e);
    auto where = [&](std::uint32_t a) { return "after " + describeTaps(scene, wayTo(e, a).taps); };
    for (std::uint32_t a = 0; a < e.nodes.size(); ++a) {
        const ProgressNode& node = e.nodes[a];
        if (node.ended() || !g.toFirst[a]) continue;
        ++proof.states;
        const std::vector<bool> flags = flagVector(node);
        const int step = table.stepFor(flags);
        const bool open = opensOther(e, g, a);
        proof.otherOpen += open;
        if (step < 0 || std::size_t(step) >= steps.size()) {
            proof.wrong.push_back("no hint at all " + where(a));
            continue;
        }
        bool leads = false, possible = false;
        for (std::uint32_t b : g.next[a])
            if (matches(steps[std::size_t(step)], node, e.nodes[b])) {
                possible = true;
                leads = leads || g.toFirst[b].has_value();
            }
        if (!leads)
            proof.wrong.push_back(
                "'" + steps[std::size_t(step)].id + "' " +
                (possible ? "leads away from the first ending" : "cannot be done") + " " +
                where(a));
        if (table.otherEndingOpen(flags) != open)
            proof.wrong.push_back(std::string(open ? "the open second ending is not said "
                                                   : "the second ending is said but not open ") +
                                  where(a));
    }
    for (int k = 0; k < 2; ++k) {
        std::optional<std::uint32_t> ending;
        for (std::uint32_t a = 0; a < e.nodes.size(); ++a)
            if (e.nodes[a].scene == kEndingScenes[k] &&
                (!ending || e.nodes[a].entries[e.nodes[a].best].taps <
                                e.nodes[*ending].entries[e.nodes[*ending].best].taps))
                ending = a;
        for (std::uint32_t b = ending.value_or(kNone); b != kNone && b != 0;) {
            const std::uint32_t a = e.nodes[b].entries[e.nodes[b].best].fromNode;
            if (a == kNone) break;
            if (std::none_of(steps.begin(), steps.end(),
                             [&](const HintStep& s) { return matches(s, e.nodes[a], e.nodes[b]); }))
                proof.unhinted.push_back("to " + std::string(kEndingScenes[k]) + ": the step " +
                                         where(b));
            b = a;
        }
    }
    return proof;
}

std::string describeProof(const HintProof& proof, bool& failed) {
    std::ostringstream out;
    out << "hints: a table of " << proof.rows << " rows (" << proof.conditions
        << " flag conditions); in each of the " << proof.states
        << " progress states reached the hint names a step that can be done there and leads on "
           "toward the first ending: "
        << (proof.wrong.empty() ? "yes" : "NO") << "; the second ending open as well in "
        << proof.otherOpen << " of them, and said there\n";
    constexpr std::size_t kShown = 5;
    for (std::size_t i = 0; i < proof.wrong.size() && i < kShown; ++i)
        out << "  " << proof.wrong[i] << "\n";
    if (proof.wrong.size() > kShown) out << "  … and " << proof.wrong.size() - kShown << " more\n";
    out << "steps on the shortest ways without a hint: "
        << (proof.unhinted.empty() ? "none" : std::to_string(proof.unhinted.size())) << "\n";
    for (std::size_t i = 0; i < proof.unhinted.size() && i < kShown; ++i)
        out << "  " << proof.unhinted[i] << "\n";
    failed = !proof.wrong.empty() || !proof.unhinted.empty();
    return out.str();
}

}  // namespace vexa::checker
