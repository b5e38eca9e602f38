#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace GRVN::Utils {

// Random choice, shuffling and extreme search over lists. Empty lists give the element
// type's default value (empty, zero) instead of failing.
class ListExtensions {
public:
    // An element at a random index drawn from `random`.
    template <typename T>
    static T TakeRandom(const std::vector<T>& source, engine::Random& random) {
        if (source.empty()) {
            return T{};
        }
        return source[static_cast<std::size_t>(GetRandomIndex(source, random))];
    }

    // Like TakeRandom, and removes that element, keeping the order of the others.
    template <typename T>
    static T CutRandom(std::vector<T>& source, engine::Random& random) {
        if (source.empty()) {
            return T{};
        }
        const auto index = static_cast<std::ptrdiff_t>(GetRandomIndex(source, random));
        T element = std::move(source[static_cast<std::size_t>(index)]);
        source.erase(source.begin() + index);
        return element;
    }

    // A random index from 0 to count - 1; 0 for an empty list.
    template <typename T>
    static int32_t GetRandomIndex(const std::vector<T>& source, engine::Random& random) {
        return random.Range(0, static_cast<int32_t>(source.size()));
    }

    // Fisher-Yates shuffle in place with the class's own generator, seeded once per run.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        std::mt19937& rnd = Rnd();
        std::size_t n = list.size();
        while (n > 1) {
            const std::size_t j = std::uniform_int_distribution<std::size_t>(0, n - 1)(rnd);
            --n;
            using std::swap;
            swap(list[j], list[n]);
        }
    }

    // The element with the smallest metric value; ties go to the later element. The metric
    // is called once per element.
    template <typename T, typename Metric>
    static T FindMin(const std::vector<T>& source, Metric&& metric) {
        return FindBest(source, metric, [](float value, float best) { return value <= best; });
    }

    // The element with the largest metric value; ties go to the later element. The metric
    // is called once per element.
    template <typename T, typename Metric>
    static T FindMax(const std::vector<T>& source, Metric&& metric) {
        return FindBest(source, metric, [](float value, float best) { return value >= best; });
    }

private:
    template <typename T, typename Metric, typename Takes>
    static T FindBest(const std::vector<T>& source, Metric& metric, Takes takes) {
        if (source.empty()) {
            return T{};
        }
        std::size_t bestIndex = 0;
        float best = static_cast<float>(metric(source[0]));
        for (std::size_t i = 1; i < source.size(); ++i) {
            const float value = static_cast<float>(metric(source[i]));
            if (takes(value, best)) {
                best = value;
                bestIndex = i;
            }
        }
        return source[bestIndex];
    }

    // The shuffle generator, created on first use with the standard library's default
    // nondeterministic seed.
    static std::mt19937& Rnd();
};

}  // namespace GRVN::Utils
