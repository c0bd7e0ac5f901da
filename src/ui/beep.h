#pragma once

namespace bexil::ui {

// Sounds a sine tone of freqHz for ms milliseconds and returns when it has played.
// Returns at once, silently, when there is no sound device.
void beep(int freqHz, int ms);

}  // namespace bexil::ui
