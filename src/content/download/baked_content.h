// The short cut past the loading scene, for tests and tools.
#pragma once

namespace marl {

// Leaves the data folder as a full download would: every baked bundle copied, decoded and registered, and the
// player's adornments switched on. Calling it again only refreshes the adornments and the landscape.
void InstallBakedContent();

}  // namespace marl
