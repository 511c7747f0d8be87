# Applied to our own targets only, so third-party headers never break the build.
function(evac_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                         -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference)
  # GCC 12 at -O2 and above reports -Wrestrict and -Wnull-dereference inside libstdc++'s
  # own string and vector code (its bug 105329 and kin), never in ours; clang (the web
  # build) keeps -Wnull-dereference on.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-null-dereference)
  endif()
  if(EVAC_WEB)
    target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine)
  endif()
  if(EVAC_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
