# The browser build (emcmake, see scripts/web): the game reads its resources at fixed
# virtual paths packed into one data file, and the saves live in the page's storage.
set(RB_CONTENT_RUNTIME_DIR "/content")
set(RB_GENERATED_RUNTIME_DIR "/generated")
# Wasm exceptions keep the module far smaller than the JavaScript emulation.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fwasm-exceptions> -sUSE_SDL=0)
add_link_options(-fwasm-exceptions -sUSE_SDL=0)

# The static builds of these name only their -static targets.
foreach(lib SDL2_image SDL2_mixer SDL2_ttf)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()

# The page (web/index.html) mounts the save folder and starts main itself.
function(rb_web_program target)
  # SDL's audio needs these from the JavaScript library; a file spares them the shell's "$".
  file(WRITE "${CMAKE_BINARY_DIR}/web_library_funcs.json" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS "${RB_CONTENT_DIR}/*")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=callMain,ccall,FS,IDBFS,UTF8ToString,addRunDependency,removeRunDependency"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web_library_funcs.json"
    "SHELL:--preload-file ${RB_CONTENT_DIR}@/content"
    "SHELL:--preload-file ${RB_GENERATED_DIR}@/generated")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${packed})
endfunction()

# The audio synthesiser runs under node at build time and writes to the real disk.
function(rb_web_tools)
  if(TARGET audio_synth)
    target_link_options(audio_synth PRIVATE -sNODERAWFS=1)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL rb_web_tools)
