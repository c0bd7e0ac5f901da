/*
 * Plays a short tone through ALSA: the samples are computed in full, then written in blocking mode
 * until the device has taken them. Failures end the sound without a report.
 */
#include "ui/beep.h"

#include <alsa/asoundlib.h>
#include <cmath>
#include <numbers>
#include <vector>

namespace bexil::ui {
namespace {

constexpr unsigned kRate = 44100;

void quiet(const char*, int, const char*, int, const char*, ...) {}

// Opens the default playback device without waiting for it; nullptr when there is none.
snd_pcm_t* openDevice()
{
    // ALSA prints its errors to stderr by default; the empty handler suppresses that.
    snd_lib_error_set_handler(quiet);
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return nullptr;
    // Non-blocking mode is for the opening only; switching it off makes the writes wait for buffer
    // space.
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1, 50000) < 0
        || snd_pcm_nonblock(pcm, 0) < 0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return pcm;
}

std::vector<short> sineTone(int freqHz, int ms)
{
    // 200 ms gives 8820 frames, with fades of 220 frames, about 5 ms, at each end.
    const size_t frames = size_t(kRate) * size_t(ms) / 1000;
    std::vector<short> samples(frames);
    const double step = 2.0 * std::numbers::pi * freqHz / kRate;
    // Short fades at both ends keep the tone free of clicks.
    const size_t fade = std::min<size_t>(frames / 2, kRate / 200);
    for (size_t i = 0; i < frames; ++i) {
        double gain = 0.3;
        if (i < fade)
            gain *= double(i) / fade;
        else if (frames - i < fade)
            gain *= double(frames - i) / fade;
        samples[i] = static_cast<short>(32767 * gain * std::sin(step * double(i)));
    }
    return samples;
}

}  // namespace

void beep(int freqHz, int ms)
{
    if (freqHz <= 0 || ms <= 0)
        return;
    snd_pcm_t* pcm = openDevice();
    if (!pcm)
        return;
    const std::vector<short> samples = sineTone(freqHz, ms);
    size_t done = 0;
    while (done < samples.size()) {
        snd_pcm_sframes_t n = snd_pcm_writei(pcm, samples.data() + done, samples.size() - done);
        if (n < 0)
            n = snd_pcm_recover(pcm, static_cast<int>(n), 1);
        if (n < 0)
            break;
        // A write may take only part of the samples. After a successful recovery n is 0, so the
        // same samples are offered again.
        done += static_cast<size_t>(n);
    }
    snd_pcm_drain(pcm);
    snd_pcm_close(pcm);
}

}  // namespace bexil::ui
