/*
 * Holds the window and its OpenGL ES context in file-level variables, and offers a context without
 * a window for drawing to memory. Window::Open sets up SDL, fits the size to the screen and makes
 * the context; EnsureGl uses EGL directly, and only when no context exists yet. Both end in
 * MarkGlReady, which is why Open refuses to run after EnsureGl has succeeded.
 */
#include "engine/platform/window.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/render/bitmap.h"

namespace marl {
namespace {

constexpr glm::ivec2 kSmallestWindow{640, 360};

SDL_Window* window = nullptr;
SDL_GLContext window_context = nullptr;
// True for either kind of context, so it can be set while `window_context` is null.
bool has_gl = false;
std::string fitted_note;

void MarkGlReady() {
  has_gl = true;
  // Cached assets are destroyed after the driver has begun to unload.
  std::atexit([] { has_gl = false; });
}

[[noreturn]] void FailToOpen(std::string_view what) {
  // Copied before Close, whose SDL calls may replace the error text.
  const std::string reason = SDL_GetError();
  Window::Close();
  throw std::runtime_error(fmt::format("{} ({})", what, reason));
}

// SDL falls back on drivers that show nothing; a player would be left waiting for a window that never comes.
bool FellBackOnInvisibleDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named in SDL_VIDEODRIVER was asked for, so it is accepted even if it shows nothing.
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// The part of the screen that panels and docks leave free, less the window's own frame.
glm::ivec2 UsableArea(SDL_Window* window) {
  SDL_Rect usable;
  const int display = window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return {0, 0};
  int top = 0, left = 0, bottom = 0, right = 0;
  if (window) SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
  return {usable.w - left - right, usable.h - top - bottom};
}

}  // namespace

glm::ivec2 FitWindowSize(glm::ivec2 wanted, glm::ivec2 usable) {
  if (usable.x <= 0 || usable.y <= 0 || (wanted.x <= usable.x && wanted.y <= usable.y)) return wanted;
  // The tighter side sets the scale: 1920x1080 in 1600x1000 gives min(0.833, 0.926), so 1600x900.
  // The cap below keeps rounding from going past the usable area.
  const double scale = std::min(double(usable.x) / wanted.x, double(usable.y) / wanted.y);
  return {std::min(int(wanted.x * scale + 0.5), usable.x), std::min(int(wanted.y * scale + 0.5), usable.y)};
}

void Window::Open(const std::string& title, glm::ivec2 size, bool fullscreen) {
  if (has_gl) throw std::logic_error("the window must be opened before anything is drawn");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen("no display to open a window on");
  if (FellBackOnInvisibleDriver()) {
    SDL_SetError("neither X11 nor Wayland answers");
    FailToOpen("no display to open a window on");
  }
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the window only receives finished pictures
  glm::ivec2 fitted = fullscreen ? size : FitWindowSize(size, UsableArea(nullptr));
  window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fitted.x, fitted.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (window) window_context = SDL_GL_CreateContext(window);
  // The context stays null when the window failed as well, so one test covers both.
  if (!window_context) FailToOpen("cannot open a window with OpenGL ES 3.0");
  SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
  // The window system's own messages carry the times of the input events (see input/window_times.h).
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  // Its frame is known only now.
  if (const glm::ivec2 framed = FitWindowSize(fitted, UsableArea(window)); !fullscreen && framed != fitted) {
    fitted = framed;
    SDL_SetWindowSize(window, fitted.x, fitted.y);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  fitted_note = fitted == size ? ""
                               : fmt::format("the window is {}x{}, to fit the screen, in place of {}x{}", fitted.x,
                                             fitted.y, size.x, size.y);
  // -1 asks for adaptive sync, which not every driver offers; 1 is plain vertical sync.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  MarkGlReady();
}

// Also cleans up after a half-finished Open, and a second call finds nothing left to destroy.
// `has_gl` drops before the context goes, so that HasGl never reports a deleted context. A context
// from EnsureGl is left alone.
void Window::Close() {
  if (window_context) {
    has_gl = false;
    SDL_GL_DeleteContext(std::exchange(window_context, nullptr));
  }
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::LogFitting() {
  if (!fitted_note.empty()) LogWarning("{}", fitted_note);
}

bool Window::IsOpen() { return window != nullptr; }

// Measured in pixels, which on a high-density screen can be more than the window's nominal size;
// zero without a window.
glm::ivec2 Window::PixelSize() {
  glm::ivec2 size{0};
  if (window) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

void Window::SetFullscreen(bool fullscreen) {
  if (window) SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// The desktop fullscreen flag includes this bit, so the test also holds for the mode set above.
bool Window::IsFullscreen() { return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN); }

void Window::SetIcon(const Bitmap& icon) {
  if (!window) return;
  // SDL wants writable pixels and the surface only borrows them, so this copy must outlive it.
  // RGBA32 names the byte order in memory, which matches Bitmap on any machine.
  Bitmap pixels = icon;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.Data(), icon.Width(), icon.Height(), 32,
                                                            icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void Window::SwapBuffers() {
  if (window) SDL_GL_SwapWindow(window);
}

SDL_Window* Window::Handle() { return window; }

void EnsureGl() {
  if (has_gl) return;
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  // No surface is ever attached, so the context needs no framebuffer configuration, and drawing
  // must go to framebuffer objects. eglBindAPI comes first because eglCreateContext makes a
  // context for the bound API.
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLContext context = eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)
                           ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes)
                           : EGL_NO_CONTEXT;
  if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    throw std::runtime_error("OpenGL ES 3.0 is not available (is Mesa installed?)");
  }
  MarkGlReady();
}

bool HasGl() { return has_gl; }

}  // namespace marl
