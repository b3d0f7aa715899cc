#pragma once
// The short tick that the value buttons, the cell pads and the Undo and Redo buttons play when the
// pointer moves onto them. Where no sound can be played (no Qt Multimedia in the build, no audio
// device, the offscreen platform of the tests) it stays silent.

#include <functional>

class QWidget;

// Plays the tick whenever the pointer enters widget and `when` (if given) says yes at that moment.
void PlaySoundOnHover(QWidget* widget, std::function<bool()> when = {});
// Plays the tick once, without waiting for it to end.
void PlayHoverSound();
// How many ticks the pointer has asked for on widget (played or not): what tests can see.
int HoverSoundRequests(const QWidget* widget);
