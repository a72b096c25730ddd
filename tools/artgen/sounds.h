// The sound effects, synthesised.
#pragma once

#include <vector>

namespace plendor::artgen {

// One effect: its sample rate, its samples (-1..1) and what it is for.
struct Effect {
    int rate;
    std::vector<double> samples;
    const char* name;
};

// Effect k (0..6): win fanfare, loss phrase, turn swish, miss buzz, wooden click, refusal
// boing, figure chime. Each starts and ends at silence and peaks well below full scale.
Effect synthesiseEffect(int k);

constexpr int kEffectCount = 7;

}  // namespace plendor::artgen
