# The `content` target: assets/ baked into share/marl/ beside the programs. It runs at every build,
# because marl-bake itself knows best, and quickly, what is out of date.
file(GLOB_RECURSE bake_sources CONFIGURE_DEPENDS tools/bake/*.cpp tools/bake/*.h)
set(bake_facts ${CMAKE_BINARY_DIR}/bake_facts.cpp)
add_custom_command(OUTPUT ${bake_facts}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DBUILD=${CMAKE_BINARY_DIR} -DOUT=${bake_facts}
          -P ${CMAKE_CURRENT_LIST_DIR}/bake_facts.cmake
  DEPENDS ${bake_sources} ${CMAKE_CURRENT_LIST_DIR}/bake_facts.cmake VERBATIM)
target_sources(marl_bake PRIVATE ${bake_facts})

add_custom_target(content ALL
  COMMAND ${CMAKE_COMMAND} -E env LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/leaks.supp $<TARGET_FILE:marl-bake>
  COMMENT "Baking the content" VERBATIM)

# Tests need the settings even when nothing has been baked.
configure_file(assets/settings.ini share/marl/settings.ini COPYONLY)
