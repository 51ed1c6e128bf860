/*
 * Works on audio held as plain vectors of floats: it mixes layers, measures and sets levels, and
 * shapes the end of a clip or the seam of a loop. Loudness and Amplify belong together: a caller
 * subtracts the measured level from the wanted one and applies the difference as a gain.
 */
#include "bake/sound/Samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace ragtag {
namespace {

constexpr float silence = 1e-6f;
constexpr float tailDecibels = -48;
constexpr double endFadeSeconds = 0.005;
constexpr double loudnessSeconds = 0.1;
constexpr float bassHertz = 150;
constexpr float knee = 0.5f;
constexpr float ceiling = 0.85f;

float Gain(float decibels) { return std::pow(10.f, decibels / 20); }

float Peak(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace

size_t SampleCount(double seconds) { return static_cast<size_t>(std::llround(seconds * sampleRate)); }

Samples WithPeak(Samples samples, float decibels) {
    const float peak = Peak(samples);
    // Refused before the division below, where a peak near zero would give an enormous gain.
    if (peak < silence) throw std::runtime_error("it is silent");
    const float gain = Gain(decibels) / peak;
    for (float& sample : samples) sample *= gain;
    return samples;
}

void AddAt(Samples& mix, const Samples& layer, size_t start) {
    mix.resize(std::max(mix.size(), start + layer.size()));
    for (size_t i = 0; i < layer.size(); ++i) mix[start + i] += layer[i];
}

Samples StereoToMono(const Samples& stereo) {
    Samples mono(stereo.size() / 2);
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    return mono;
}

float Loudness(const Samples& samples) {
    constexpr float follow = 2 * std::numbers::pi_v<float> * bassHertz / sampleRate;
    const size_t window = SampleCount(loudnessSeconds);
    Samples energy(samples.size());
    float bass = 0;
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Follows the slow part of the wave; taking it away leaves mainly what lies above
        // bassHertz to be measured.
        bass += (samples[i] - bass) * follow;
        energy[i] = (samples[i] - bass) * (samples[i] - bass);
        // Running sum of the last 4410 energies. It is divided by the full window even for a
        // shorter clip, which therefore measures quieter.
        sum += energy[i] - (i >= window ? energy[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window)));
}

void Amplify(Samples& samples, float decibels) {
    const float gain = Gain(decibels);
    for (float& sample : samples) {
        sample *= gain;
        const float over = std::abs(sample) - knee;
        // Samples up to the knee pass unchanged; beyond it they bend smoothly towards the ceiling,
        // so 1.0 becomes about 0.81.
        if (over > 0)
            sample = std::copysign(knee + (ceiling - knee) * std::tanh(over / (ceiling - knee)), sample);
    }
}

void TrimTail(Samples& samples) {
    const float audible = Peak(samples) * Gain(tailDecibels);
    while (!samples.empty() && std::abs(samples.back()) < audible) samples.pop_back();
    const size_t fade = std::min(samples.size(), SampleCount(endFadeSeconds));
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void CrossFadeEnds(Samples& samples, size_t overlap) {
    if (2 * overlap > samples.size()) throw std::runtime_error("it is too short for its loop's overlap");
    const size_t length = samples.size() - overlap;
    for (size_t i = 0; i < overlap; ++i) {
        // Sample 0 becomes the old sample at length, which follows the new last one without a
        // jump. The square roots keep the power of two unrelated signals even: halfway, both are
        // about 0.71.
        const float share = static_cast<float>(i) / overlap;
        samples[i] = samples[i] * std::sqrt(share) + samples[length + i] * std::sqrt(1 - share);
    }
    samples.resize(length);
}

void WrapTail(Samples& samples, size_t length) {
    // The remainder lets a tail longer than the loop wrap more than once, so length must not be 0.
    // For stereo it must be even, or the channels would swap.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

}  // namespace ragtag
