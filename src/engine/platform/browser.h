// Opens web addresses in the player's own browser.
#pragma once

#include <functional>
#include <string>

namespace marl {

// Does nothing and returns false unless the address is http or https. No shell is involved.
bool OpenInBrowser(const std::string& url);

// Takes the place of the desktop's browser (tests, the play driver); an empty function brings it back.
void SetBrowser(std::function<void(const std::string& url)> browser);

}  // namespace marl
