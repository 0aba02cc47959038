// The game's one window and the OpenGL ES context. Without a window, drawing goes to memory and needs no display.
#pragma once

#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace marl {

class Bitmap;

struct Window {
  // Must come before anything is drawn. Throws one clear line when there is no display or no OpenGL ES 3.
  // A window too large for the screen is made smaller, keeping its shape.
  static void Open(const std::string& title, glm::ivec2 size, bool fullscreen = false);
  // Says so in one line of the log, when it was. Opening mutes the log of a game that is not verbose.
  static void LogFitting();
  static void Close();
  static bool IsOpen();

  static glm::ivec2 PixelSize();
  static void SetFullscreen(bool fullscreen);
  static bool IsFullscreen();
  static void SetIcon(const Bitmap& icon);
  static void SwapBuffers();
  static SDL_Window* Handle();  // null without a window
};

// The size of a window asked for as `wanted` on a screen whose usable part is `usable`: the same when it fits, else
// the largest of the same shape that does.
glm::ivec2 FitWindowSize(glm::ivec2 wanted, glm::ivec2 usable);

// Makes a context on first use. Throws when the machine has no OpenGL ES 3.
void EnsureGl();
// False before the first drawing and after shutdown, when GL objects need no freeing.
bool HasGl();

}  // namespace marl
