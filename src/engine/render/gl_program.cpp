/*
 * Compiles a vertex and fragment shader pair at the first Use and caches uniform locations by
 * name. The constructor merely keeps the sources, so a program can be made before there is a GL
 * context. Use must come before Set: the glUniform calls go to whichever program is in use, while
 * Location looks names up in this one.
 */
#include "engine/render/gl_program.h"

#include <GLES3/gl3.h>

#include "engine/platform/window.h"

namespace marl {

GlProgram::GlProgram(std::string vertex, std::string fragment, std::string prelude)
    : vertex_(std::move(vertex)), fragment_(std::move(fragment)), prelude_(std::move(prelude)) {}

GlProgram::~GlProgram() {
  if (handle_ && HasGl()) glDeleteProgram(handle_);
}

void GlProgram::Link() {
  EnsureGl();
  const GLuint program = glCreateProgram();
  std::string messages;
  std::array<char, 2048> log{};
  for (const auto& [type, body] : {std::pair{GL_VERTEX_SHADER, &vertex_}, {GL_FRAGMENT_SHADER, &fragment_}}) {
    // Lower precision is no faster on desktops, and the software renderer emulates it slowly.
    const char* parts[] = {"#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n", prelude_.c_str(),
                           "\n", body->c_str()};
    const GLuint shader = glCreateShader(type);
    // The #version line has to be first in the source, so the prelude is the second part.
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    messages += log.data();
    glAttachShader(program, shader);
    // Attached shaders are just flagged here and go away with the program.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // A failed compile also fails the link, so this one check covers both.
  if (!linked) {
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    glDeleteProgram(program);
    throw std::runtime_error("a shader does not compile: " + messages + log.data());
  }
  // Set on success alone, so a failed program is linked again, and throws again, at the next Use.
  handle_ = program;
}

void GlProgram::Use() {
  if (!handle_) Link();
  glUseProgram(handle_);
}

int GlProgram::Location(std::string_view name) {
  if (const auto known = locations_.find(name); known != locations_.end()) return known->second;
  const std::string key(name);
  // A missing name is cached as -1 too, which the glUniform calls ignore.
  return locations_[key] = glGetUniformLocation(handle_, key.c_str());
}

void GlProgram::Set(std::string_view name, int value) { glUniform1i(Location(name), value); }
void GlProgram::Set(std::string_view name, float value) { glUniform1f(Location(name), value); }
void GlProgram::Set(std::string_view name, Vec2 value) { glUniform2fv(Location(name), 1, &value.x); }
void GlProgram::Set(std::string_view name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
void GlProgram::Set(std::string_view name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }

void GlProgram::Set(std::string_view name, const Mat4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void GlProgram::Set(std::string_view name, std::span<const Vec4> values) {
  if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

}  // namespace marl
