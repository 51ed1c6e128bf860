/// One measurement for each frame, and its statistics.
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace ragtag {

class Samples {
public:
    /// Reserved ahead, so that measuring allocates nothing.
    explicit Samples(size_t expected) { values.reserve(expected); }

    void Add(double value) { values.push_back(value); }
    size_t Count() const { return values.size(); }
    double Mean() const { return std::reduce(values.begin(), values.end()) / static_cast<double>(Count()); }
    double Percentile(double percent) const {
        std::vector<double> sorted = values;
        std::ranges::sort(sorted);
        return sorted.at(static_cast<size_t>(percent / 100 * static_cast<double>(Count() - 1)));
    }
    double Median() const { return Percentile(50); }
    double Max() const { return Percentile(100); }

private:
    std::vector<double> values;
};

}  // namespace ragtag
