/*
 * Runs work several times to get a median, and turns the figures into one line with a verdict. The
 * three report functions differ in how they state the target and test it, and all of them count a
 * figure exactly at the target as met. A miss is only printed: nothing is thrown or returned.
 */
#include "bench/support/report.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace zelto::bench {

namespace {

std::string Figure(double value, std::string_view unit = {})
{
    std::ostringstream text;
    // Small figures keep a third decimal: 0.0456 gives 0.046, while 1.5 gives 1.50.
    text.precision(value < 1 ? 3 : 2);
    text << std::fixed << value << (unit.empty() ? "" : " ") << unit;
    return text.str();
}

std::string Milliseconds(Seconds time)
{
    return Figure(time.count() * 1000, "ms");
}

std::string Comparison(Seconds ours, Seconds reference)
{
    return Milliseconds(ours) + ", reference " + Milliseconds(reference) + ", ratio " +
           Figure(ours / reference);
}

void Report(std::string_view name, const std::string& figures, const std::string& target, bool met)
{
    std::cout << name << ": " << figures << ", target " << target << (met ? ", met" : ", MISSED")
              << std::endl;
}

} // namespace

Seconds Time(const std::function<void()>& work, int runs)
{
    std::vector<Seconds> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.emplace_back(std::chrono::steady_clock::now() - start);
    }
    std::ranges::sort(times);
    // Five runs give index 2, the middle one, and a single run gives index 0. The count must be at
    // least 1, as there is no median of nothing.
    return times[times.size() / 2];
}

void ReportRatio(std::string_view name, Seconds ours, Seconds reference, double ratio)
{
    Report(name, Comparison(ours, reference), Figure(ratio), ours <= reference * ratio);
}

void ReportMargin(std::string_view name, Seconds ours, Seconds reference, Seconds margin)
{
    Report(name, Comparison(ours, reference), '+' + Milliseconds(margin), ours <= reference + margin);
}

void ReportLimit(std::string_view name, double ours, double limit, std::string_view unit)
{
    Report(name, Figure(ours, unit), Figure(limit, unit), ours <= limit);
}

} // namespace zelto::bench
