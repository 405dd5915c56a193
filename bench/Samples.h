#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <vector>

// Timings of one measure; the median is what the table shows.
class Samples {
public:
    void add(double seconds) { values_.push_back(seconds); }
    double median() const {
        if (values_.empty())
            return 0;
        std::vector<double> sorted = values_;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t middle = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    }

    // Times one run of the work.
    void time(const std::function<void()>& work) {
        QElapsedTimer timer;
        timer.start();
        work();
        add(timer.nsecsElapsed() / 1e9);
    }

private:
    std::vector<double> values_;
};
