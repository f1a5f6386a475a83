# quorvel_embed_assets(TARGET DIR <page folder> FUNCTION <name>)
# Makes the static library TARGET, which carries every file of the page folder in its constant data
# and offers the table as `quorvel::shell::assets::AssetTableParts quorvel::generated::<name>()`.
# The table is generated again whenever a file of the folder is added, removed or changed.
function(quorvel_embed_assets target)
  cmake_parse_arguments(ARG "" "DIR;FUNCTION" "" ${ARGN})
  if(NOT ARG_DIR OR NOT ARG_FUNCTION)
    message(FATAL_ERROR "quorvel_embed_assets(${target}) needs DIR and FUNCTION")
  endif()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${ARG_DIR}/*")
  list(SORT files)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target})
  # Rewritten only when the list changes, so a removed file also makes the table again.
  file(CONFIGURE OUTPUT ${out}/inputs.txt CONTENT "${ARG_DIR}\n${files}\n")
  add_custom_command(
    OUTPUT ${out}/table.cpp ${out}/blob.bin
    COMMAND quorvel-embed-assets ${ARG_DIR} ${out}/table.cpp ${out}/blob.bin ${ARG_FUNCTION}
    DEPENDS quorvel-embed-assets ${out}/inputs.txt ${files}
    COMMENT "Embedding the page folder ${ARG_DIR}"
    VERBATIM)
  set_source_files_properties(${out}/table.cpp PROPERTIES OBJECT_DEPENDS ${out}/blob.bin)
  add_library(${target} STATIC ${out}/table.cpp)
  target_link_libraries(${target} PUBLIC quorvel_shell_assets)
  quorvel_strict(${target})
endfunction()
