find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

macro(marl_package name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${ARGN})
endmacro()
marl_package(brotli libbrotlidec libbrotlienc)
marl_package(bullet bullet)
marl_package(crypto libcrypto)
marl_package(curl libcurl)
marl_package(gles glesv2 egl)
marl_package(httplib cpp-httplib)
marl_package(icu icu-uc icu-i18n)
marl_package(rsvg librsvg-2.0)
marl_package(sdl sdl2 SDL2_mixer)
marl_package(spdlog spdlog)
marl_package(sqlcipher sqlcipher)
marl_package(stb stb)
marl_package(synth fluidsynth vorbisenc vorbis ogg)
marl_package(text freetype2 harfbuzz)
marl_package(x11 x11)

# Feature-test macros inherited from a terminal library would clash with the precompiled header.
set_property(TARGET PkgConfig::sdl PkgConfig::synth PROPERTY INTERFACE_COMPILE_OPTIONS "")

add_library(recast INTERFACE)
target_link_libraries(recast INTERFACE Recast Detour DetourCrowd)

# Packages that ask for -pthread would make their users' flags differ from the precompiled header's.
add_compile_options(-pthread)
add_link_options(-pthread)
