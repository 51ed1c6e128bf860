/// Audio in memory, and the mixing and levelling done to it between runs of sox.
#pragma once

#include <cstddef>
#include <vector>

namespace ragtag {

/// Full scale is 1. Mono unless a function says otherwise.
using Samples = std::vector<float>;

constexpr int sampleRate = 44100;

size_t SampleCount(double seconds);

/// Scales the samples so that their peak lies at `decibels`. Throws when they are silent.
Samples WithPeak(Samples samples, float decibels);

/// Adds `layer` to `mix` from sample `start` on, lengthening the mix as needed.
void AddAt(Samples& mix, const Samples& layer, size_t start);

Samples StereoToMono(const Samples& stereo);

/// The level in decibels of the loudest tenth of a second, with little weight on deep bass, which
/// small speakers do not give back.
float Loudness(const Samples& samples);

/// Applies a gain, and rounds off the peaks that would come near full scale.
void Amplify(Samples& samples, float decibels);

/// Cuts the inaudible tail and ends on zero.
void TrimTail(Samples& samples);

/// Blends the last `overlap` samples into the first, so that a steady sound loops without a seam.
void CrossFadeEnds(Samples& samples, size_t overlap);

/// Cuts to `length` and adds what rang on beyond it to the start, as a second pass would hear it.
void WrapTail(Samples& samples, size_t length);

}  // namespace ragtag
