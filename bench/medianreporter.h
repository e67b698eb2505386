// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The console output of a run that also keeps the time of every repetition of each case, so that
// a program can end with a table of medians and their ratios.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

class MedianReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                FTimes[run.run_name.function_name].push_back(run.real_accumulated_time
                                                             / double(run.iterations));
    }

protected:
    // The median wall time of a case's repetitions, in seconds; NaN for a case that did not run.
    double Time(const std::string& name) const
    {
        const auto it = FTimes.find(name);
        if (it == FTimes.end())
            return std::nan("");
        std::vector<double> times = it->second;
        std::sort(times.begin(), times.end());
        const size_t n = times.size();
        return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    }

private:
    // By the name the case was registered with, without what the library adds ("/real_time").
    std::map<std::string, std::vector<double>> FTimes;
};
