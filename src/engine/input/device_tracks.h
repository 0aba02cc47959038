// What the input keeps of the devices it has heard from, for tests that hold it to its bounds: nothing in the game
// asks, so it stays out of devices.h.
#pragma once

namespace marl::input {

// How many devices it keeps track of: one for each that is held or has reports queued. A device is forgotten once it
// is neither, whatever its last report was.
int TrackedDevices();

// Forgets what the mouse and the touch screen have shown of their pace, as when the game starts.
void ForgetPaces();

}  // namespace marl::input
