# Applied to our own targets only, so third-party headers never break the build.
function(evac_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                         -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference)
  if(EVAC_WEB)
    target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine)
  endif()
  if(EVAC_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
