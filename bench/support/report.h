// Timing for the benchmarks, and the line that each prints: "name: ours, reference, ratio, target, met".
// The scratch machine is the tests' own.
#pragma once

#include "platform/clock.h"
#include "tests/support/machine.h"

#include <functional>
#include <string_view>

namespace zelto::bench {

using platform::Seconds;

// The host's time for one run of the work: the median of several.
Seconds Time(const std::function<void()>& work, int runs = 5);

// The target is that ours takes at most `ratio` times as long as the reference.
void ReportRatio(std::string_view name, Seconds ours, Seconds reference, double ratio);

// The target is that ours takes at most `margin` longer than the reference.
void ReportMargin(std::string_view name, Seconds ours, Seconds reference, Seconds margin);

// For a figure that has a limit and no reference.
void ReportLimit(std::string_view name, double ours, double limit, std::string_view unit);

} // namespace zelto::bench
