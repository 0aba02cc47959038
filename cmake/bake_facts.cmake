# Run with -P, SOURCE, BUILD and OUT: writes the definitions of tools/bake/build_facts.h.
function(digest_files result)
  set(digests "")
  foreach(file ${ARGN})
    file(SHA256 ${file} digest)
    string(APPEND digests ${digest})
  endforeach()
  string(SHA256 digest "${digests}")
  set(${result} ${digest} PARENT_SCOPE)
endfunction()

set(tool ${SOURCE}/tools/bake)
set(helpers ${tool}/job.cpp ${tool}/archive.cpp ${tool}/table_file.cpp ${tool}/editions.h)
file(GLOB stages RELATIVE ${tool} ${tool}/*)
set(cases "")
foreach(stage ${stages})
  if(IS_DIRECTORY ${tool}/${stage})
    file(GLOB_RECURSE sources ${tool}/${stage}/*.cpp ${tool}/${stage}/*.h)
    digest_files(digest ${helpers} ${sources})
    string(APPEND cases "  if (stage == \"${stage}\") return \"${digest}\";\n")
  endif()
endforeach()

# Folders are found from the program's own place, so that a checkout can be moved.
file(RELATIVE_PATH assets ${BUILD} ${SOURCE}/assets)
file(WRITE ${OUT} "#include \"tools/bake/build_facts.h\"

marl::bake::BakeFolders marl::bake::DefaultFolders() {
  const auto build = std::filesystem::read_symlink(\"/proc/self/exe\").parent_path().parent_path();
  return {(build / R\"(${assets})\").lexically_normal(), build / \"share/marl\", build / \"bake-cache\"};
}

std::string_view marl::bake::CodeDigest(std::string_view stage) {
${cases}  throw std::logic_error(\"no such stage\");
}
")
