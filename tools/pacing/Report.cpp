/*
 * Prints one table per run, with a row for each level and a column for each seed, then a summary
 * that holds each figure against its bound, and last the faults. The result is true only if no
 * figure misses its bound and no diary holds a fault. Levels count from 1 throughout. A game that
 * did not get far enough for a figure leaves its cell blank and does not miss the bound.
 */
#include "pacing/Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <ranges>

#include "platform/engine/Math.h"

namespace scrapline {
namespace {

constexpr double Minute = 60.0;
constexpr double Hour = 60.0 * Minute;
constexpr double Unbounded = std::numeric_limits<double>::infinity();
constexpr double MostOfTheTimeAfterAReset = 2.0 / 3.0;

// Nothing, for a game that did not get that far.
using Figure = std::optional<double>;

// A row of the summary.
struct Measure {
    std::string name;
    std::function<Figure(const Diary&)> of;
    std::function<std::string(double)> show;
    // Both ends belong to the bound. A measure that sets neither accepts every figure from 0 up.
    double least = 0.0;
    double most = Unbounded;
};

// Two hours is where the unit changes: 5400 seconds show as 90.0 min and 9000 as 2.5 h.
std::string AsDuration(double seconds) {
    return seconds < 2.0 * Hour ? fmt::format("{:.1f} min", seconds / Minute) : fmt::format("{:.1f} h", seconds / Hour);
}

std::string AsClock(double seconds) {
    const int whole = ToInt(seconds);
    // For example, 3725 seconds give 1:02:05.
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string AsShare(double share) {
    return fmt::format("{:.2f}", share);
}

std::string AsCount(double count) {
    return fmt::format("{:.0f}", count);
}

// The level is counted from 1.
const Stay* StayOn(const Diary& diary, std::size_t run, std::size_t level) {
    // The level must be at least 1, as only the upper end is tested before 1 is taken off. The
    // pointer leads into the diary and lasts only as long as its runs are left unchanged.
    return run < diary.runs.size() && level <= diary.runs[run].size() ? &diary.runs[run][level - 1] : nullptr;
}

Figure FirstOpening(const Diary& diary, std::size_t level) {
    // Runs are in order of time, so the first one that holds the level has its earliest opening.
    // The figure counts from the start of the game, not of that run.
    for (std::size_t run = 0; run < diary.runs.size(); ++run) {
        if (const Stay* stay = StayOn(diary, run, level)) {
            return stay->began;
        }
    }
    return std::nullopt;
}

Figure LongestStay(const Diary& diary) {
    Figure longest;
    for (const Climb& run : diary.runs) {
        for (std::size_t next = 1; next < run.size(); ++next) {
            // A stay ends when the next level opens, so the last stay of each run is not measured.
            // An empty figure compares as less than any number, so the first difference always
            // replaces it.
            longest = std::max(longest, Figure(run[next].began - run[next - 1].began));
        }
    }
    return longest;
}

Figure Defeats(const Diary& diary) {
    double defeats = 0.0;
    for (const Stay& stay : std::views::join(diary.runs)) {
        defeats += stay.defeats;
    }
    return defeats;
}

// The time to the level in the run after a reset, as a share of that in the run before.
Figure ShareAfterReset(const Diary& diary, std::size_t runBefore, std::size_t level) {
    const Stay* before = StayOn(diary, runBefore, level);
    const Stay* after = StayOn(diary, runBefore + 1, level);
    if (before == nullptr || after == nullptr) {
        return std::nullopt;
    }
    // Each time is measured from the start of its own run. If the level opened 6000 seconds into
    // the run before and 3000 into the run after, the share is 0.50.
    return (after->began - diary.runs[runBefore + 1].front().began) /
           (before->began - diary.runs[runBefore].front().began);
}

Measure Milestone(std::size_t level, double least, double most) {
    return {fmt::format("level {}", level), [level](const Diary& diary) { return FirstOpening(diary, level); },
            AsDuration, least, most};
}

std::vector<Measure> Measures(const Plan& plan) {
    // The pointer to tutorialOver works as a function here, because std::function can call a
    // pointer to a data member with the object to read it from.
    std::vector<Measure> measures{{"tutorial over", &Diary::tutorialOver, AsDuration, 0.0, 4.0 * Minute},
                                  Milestone(5, 0.0, 20.0 * Minute),
                                  Milestone(10, 0.0, Hour),
                                  Milestone(45, 8.0 * Hour, 25.0 * Hour),
                                  {"longest stay on one level", LongestStay, AsDuration, 0.0, 75.0 * Minute}};
    // The reset with this index ended the run with the same index. Resets at 20 and 30 therefore
    // compare level 20 in the first and second runs, and level 30 in the second and third.
    for (std::size_t run = 0; run < plan.resets.size(); ++run) {
        const auto level = static_cast<std::size_t>(plan.resets[run]);
        measures.push_back({fmt::format("level {} again, share of the time", level),
                            [run, level](const Diary& diary) { return ShareAfterReset(diary, run, level); }, AsShare,
                            0.0, MostOfTheTimeAfterAReset});
    }
    measures.push_back({"defeats", Defeats, AsCount});
    return measures;
}

std::string BoundOf(const Measure& measure) {
    if (measure.most == Unbounded) {
        return "";
    }
    // This gives texts such as "8.0 h to 25.0 h", or "at most 4.0 min" when the lower end is 0.
    return (measure.least > 0.0 ? measure.show(measure.least) + " to " : "at most ") + measure.show(measure.most);
}

void PrintRow(const std::vector<std::string>& cells) {
    fmt::print("| {} |\n", fmt::join(cells, " | "));
}

void PrintHeader(std::string first, const Diaries& diaries, const std::vector<std::string>& last) {
    std::vector<std::string> cells{std::move(first)};
    // The rows go through the same diaries in the same order, which keeps each game under its
    // seed.
    for (const std::uint64_t seed : std::views::keys(diaries)) {
        cells.push_back(fmt::format("seed {}", seed));
    }
    cells.insert(cells.end(), last.begin(), last.end());
    fmt::print("\n");
    PrintRow(cells);
    // The row of dashes under the heading is what makes this a Markdown table.
    PrintRow(std::vector<std::string>(cells.size(), "---"));
}

// Says whether any game got that far.
bool PrintLevel(const Diaries& diaries, std::size_t run, std::size_t level) {
    std::vector<std::string> cells{std::to_string(level)};
    Stay total;
    bool reached = false;
    for (const Diary& diary : std::views::values(diaries)) {
        const Stay* stay = StayOn(diary, run, level);
        cells.push_back(stay != nullptr ? AsClock(stay->began) : "");
        if (stay != nullptr) {
            reached = true;
            total.kills += stay->kills;
            total.hits += stay->hits;
            total.defeats += stay->defeats;
        }
    }
    // This is a mean over all kills, not over games. If one game has 10 kills with 30 hits and
    // another 30 kills with 50, the cell shows 80 / 40 = 2. Without kills it stays blank.
    cells.push_back(total.kills > 0 ? AsCount(total.hits / total.kills) : "");
    cells.push_back(AsCount(total.defeats));
    // A level that no game reached prints nothing, and the false result ends the loop in PrintRun.
    if (reached) {
        PrintRow(cells);
    }
    return reached;
}

void PrintRun(const Diaries& diaries, std::size_t run) {
    PrintHeader(fmt::format("level, run {}", run + 1), diaries, {"hits to a kill", "defeats in all"});
    // A run has no gaps between its levels, so the first level that nobody reached is the end of
    // the table. A run that no game began prints only its heading.
    for (std::size_t level = 1; PrintLevel(diaries, run, level);) {
        ++level;
    }
}

// Says whether every game is within the bound.
bool PrintMeasure(const Measure& measure, const Diaries& diaries) {
    std::vector<std::string> cells{measure.name};
    bool allWithin = true;
    for (const Diary& diary : std::views::values(diaries)) {
        const Figure figure = measure.of(diary);
        // A missing figure passes, so a game that stopped early is caught by its faults and not
        // here.
        const bool within = !figure || (*figure >= measure.least && *figure <= measure.most);
        cells.push_back(figure ? measure.show(*figure) + (within ? "" : " MISSED") : "");
        allWithin &= within;
    }
    cells.push_back(BoundOf(measure));
    PrintRow(cells);
    return allWithin;
}

}  // namespace

bool PrintReport(const Plan& plan, const Diaries& diaries) {
    // One more run than there are resets, since the last reset is followed by a run too.
    for (std::size_t run = 0; run <= plan.resets.size(); ++run) {
        PrintRun(diaries, run);
    }
    bool sound = true;
    PrintHeader("", diaries, {"bound"});
    for (const Measure& measure : Measures(plan)) {
        // The operator &= calls PrintMeasure even after a miss, so every row is printed. With &&
        // the rows after the first miss would be left out.
        sound &= PrintMeasure(measure, diaries);
    }
    for (const auto& [seed, diary] : diaries) {
        // One fault fails the report even if every figure is within its bound.
        for (const std::string& fault : diary.faults) {
            fmt::print("\nSeed {}: {}\n", seed, fault);
            sound = false;
        }
    }
    return sound;
}

}  // namespace scrapline
