// Connects each folder's upcalls to the folders above it, and names the scenes.
#pragma once

namespace marl {

void WireDataStore();
void WireGameState();
void WireInterface();
void WireTrade();
void WireContent();

void RegisterScenes();

}  // namespace marl
